/*
 * Checks how a question file is written, read and refused, by comparing the single line of "@"
 * fields on disk with the fields and parts made from it. The fixture tests put a line into one
 * file or let QuestionFile::write make it, then take it back through readFields and parts; read
 * and current go through the shared state instead. The tests at the end need no folder: they split
 * and join the score, variable, option and attachment formats as strings. Failures are told apart
 * by number, 5 for parts that cannot be written and 13 for text that cannot be read.
 */
#include "core/bracketedexpressions.h"
#include "core/questionfile.h"
#include "core/scramble.h"
#include "core/state.h"
#include "platform/errors/error.h"
#include "platform/files/filesystem.h"
#include "platform/rich/rtfreader.h"
#include "platform/text/codepage.h"

#include "support/programfixture.h"

#include <QRegularExpression>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

// GoogleTest finds this printer by argument-dependent lookup, which would not look inside the
// unnamed namespace below, so it has to stay out here. The short labels are the tag letters the
// fields have in the file, and the question text is cut to 60 characters because some tests use
// thousands.
void PrintTo(const QuestionFields& f, std::ostream* out) {
    *out << "{t \"" << f.QText.left(60).toStdString() << "\", w \"" << f.QType.toStdString()
         << "\", v \"" << f.QOptions.toStdString() << "\", r \"" << f.QRight.toStdString()
         << "\", o \"" << f.QTitle.toStdString() << "\", e \"" << f.QVars.toStdString()
         << "\", k \"" << f.QScore.toStdString() << "\", a \"" << f.QAttach.toStdString()
         << "\", file \"" << f.QFile.toStdString() << "\"}";
}

namespace {

using platform::Error;

// The second argument forces scrambling whatever the shared state says. The result holds random
// digits, so two calls on one text differ: compare such values only after unscrambling them.
QString S(const QString& text) { return ScrambleText(text, true); }

// Returns 0 when the step throws nothing, so a missing refusal shows up as 0 against the expected
// number. Exceptions of other types are not caught here and fail the test by themselves.
int errorNumber(const std::function<void()>& step, QString* message = nullptr) {
    try {
        step();
    } catch (const Error& error) {
        // Written only on failure; after a step that succeeds the caller's string is as it was.
        if (message)
            *message = error.message();
        return error.number();
    }
    return 0;
}

// The text a rich-text box shows for a question text.
QString shownText(const QString& rtf) {
    // The reader takes bytes in the code page, not a QString, hence the encoding first. Comparing
    // what is shown lets two differently spelled RTF texts count as equal.
    QTextDocument document;
    platform::rich::RtfReader::read(platform::text::CodePage::encode(rtf), document);
    return document.toPlainText();
}

// RTF of exactly length characters whose one expression is 2+3 once scrambled.
QString rtfOfLength(qsizetype length) {
    // The expression grows from 3 characters to 12 when scrambled, so 9 are held back here, and 1
    // for the closing brace. For 4999 the head has 18 characters, 4971 fillers follow, and the
    // text is 4990 long before its expression grows to give 4999. Lengths under 28 would make the
    // filler count negative.
    const QString head = QStringLiteral("{\\rtf1\\ansi [2+3] ");
    return head + QString(length - head.size() - 9 - 1, u'x') + QLatin1Char('}');
}

// The tests built on this fixture share one file name, Data/Test/q.txt below the fixture's folder.
// A test with several cases reuses that file, so each case has to write its own line before it
// reads.
class QuestionFileTest : public LanguageFixture {
protected:
    // The tests hand QuestionFile::write a path in this folder without making the folder
    // themselves.
    void SetUp() override { platform::files::FileSystem::makeFolders(folder.file(QStringLiteral("Data/Test"))); }
    QString path(const QString& name = QStringLiteral("q.txt")) const {
        return folder.file(QStringLiteral("Data/Test/") + name);
    }
    // Returns the path so that a call can stand directly as the argument of a read, or give the
    // expected QFile.
    QString writeLine(const QString& line) const {
        folder.write(QStringLiteral("Data/Test/q.txt"), line);
        return path();
    }
    // The line comes back with its field marks, scrambled values and closing CR LF; callers chop
    // or count these themselves.
    QString storedLine() const {
        return folder.read(QStringLiteral("Data/Test/q.txt"));
    }
};

// The expected values are listed in the member order of QuestionFields, with the text first and
// the file last, which is not the order of the tags in the file.
TEST_F(QuestionFileTest, ReadsTheFieldsInAnyOrderAndForm) {
    const QString rtf = QStringLiteral("{\\rtf1 Вопрос}");
    // Options carry two layers: each is scrambled alone, joined with "!", and the whole list is
    // scrambled again in the line. readFields takes off the outer layer only, so this string is
    // what it must return.
    const QString options = S("A") + "!" + S("B");
    // A text that starts with ASD after its tag is scrambled, one without it is raw, and the first
    // two cases read one of each. In the last case CR LF splits a four-digit group after its
    // second digit, so line breaks must go before the groups are counted.
    struct Case {
        const char* name;
        QString line;
        QuestionFields expected;
    } cases[] = {
        {"writer's order",
         QStringLiteral("@w") + S("2") + "@e" + S("000$") + "@v" + S(options) + "@r" + S("1") +
             "@o" + S("Тест") + "@k" + S("0504499") + "@a" + "@tASD" + S(rtf) + "\r\n",
         {rtf, "2", options, "1", "Тест", "000$", "0504499", "", ""}},
        {"other order, capital tags, raw text",
         QStringLiteral("@T") + rtf + "@K" + S("0499499") + "@W" + S("3") + "@O" + S("x") + "\r\n",
         {rtf, "3", "", "", "x", "", "0499499", "", ""}},
        {"no leading mark", QStringLiteral("w") + S("1") + "@o" + S("t"), {"", "1", "", "", "t", "", "", "", ""}},
        {"unknown tag skipped with its value", QStringLiteral("@x") + S("9") + "@w" + S("1") + "@y@",
         {"", "1", "", "", "", "", "", "", ""}},
        {"a field met twice keeps its last value", QStringLiteral("@o") + S("a") + "@o" + S("b"),
         {"", "", "", "", "b", "", "", "", ""}},
        {"CR and LF removed anywhere",
         QStringLiteral("@w") + S("1").insert(2, "\r\n") + "\r\n@o" + S("t") + "\n",
         {"", "1", "", "", "t", "", "", "", ""}},
    };
    for (Case& c : cases) {
        // The same call stores the case's line and gives the expected path, so it must come before
        // readFields.
        c.expected.QFile = writeLine(c.line);
        EXPECT_EQ(QuestionFile::readFields(path()), c.expected) << c.name;
    }
}

TEST_F(QuestionFileTest, ReadFillsTheSharedFieldsOnlyWhenTheWholeFileReads) {
    QuestionFile::read(writeLine(QStringLiteral("@w") + S("2") + "@tASD" + S("{\\rtf1 x}")));
    // A copy of the shared fields after a good read; the damaged files below must leave the shared
    // fields equal to it.
    const QuestionFields read = QuestionFile::current();
    EXPECT_EQ(state().QType, QStringLiteral("2"));
    EXPECT_EQ(state().QText, QStringLiteral("{\\rtf1 x}"));
    EXPECT_EQ(state().QFile, path());

    // The second case puts a good title before the damaged text. A reader that stored each field
    // as it went would leave that title in the shared state and fail the comparison with the
    // earlier copy.
    struct Case {
        const char* name;
        QString line;
        QString field;
    } cases[] = {
        {"letters in a scrambled field", QStringLiteral("@w12a41234@o") + S("t"), QString::fromUtf8("поле w")},
        {"letters in the scrambled text", QStringLiteral("@o") + S("t") + "@tASD12x4", QString::fromUtf8("поле t")},
    };
    for (const Case& c : cases) {
        writeLine(c.line);
        QString message;
        // The group "12a" or "12x" is no number. The error must also carry the path and the tag of
        // the field, so that the damaged place can be found.
        EXPECT_EQ(errorNumber([this] { QuestionFile::read(path()); }, &message), 13) << c.name;
        EXPECT_TRUE(message.contains(path()) && message.contains(c.field)) << message.toStdString();
        EXPECT_EQ(QuestionFile::current(), read) << c.name;
    }
}

TEST_F(QuestionFileTest, WritesTheFieldsInTheirOrderOnOneLineInTheCodePage) {
    QuestionParts parts;
    parts.type = 2;
    parts.options = QStringList{QStringLiteral("A"), QStringLiteral("B")};
    parts.right = QStringLiteral("1");
    parts.title = QStringLiteral("Тест");
    // Mode 0 holds two values, the points for a right and for a wrong answer. Each is stored as
    // 499 plus the value in three digits: 5 becomes 504 and 0 becomes 499, which with the mode
    // gives 0504499.
    parts.score = {u'0', {5, 0}};
    // The text has a line break of its own. Scrambling turns it into digits, so the file may still
    // hold no CR or LF except the closing pair.
    parts.text = QStringLiteral("{\\rtf1\\ansi\\ansicpg1251 \\'d1\\'ea\\'ee\\'eb\\'fc\\'ea\\'ee [2+3]?\\par\r\n}");
    const QuestionFields written = QuestionFile::write(path(), parts);

    const QByteArray bytes = folder.readBytes(QStringLiteral("Data/Test/q.txt"));
    ASSERT_TRUE(bytes.endsWith("\r\n"));
    EXPECT_EQ(bytes.indexOf('\r'), bytes.size() - 2);
    EXPECT_EQ(bytes.indexOf('\n'), bytes.size() - 1);
    // Splitting at "@" works because scrambled values hold digits only. The line starts with a
    // mark, so the first of the nine pieces is empty and the eight fields have the indexes 1 to 8.
    const QStringList fields = QString::fromLatin1(bytes.chopped(2)).split(u'@');
    ASSERT_EQ(fields.size(), 9);
    EXPECT_TRUE(fields[0].isEmpty());
    QString tags;
    for (qsizetype i = 1; i < fields.size(); ++i)
        tags += fields[i].at(0);
    // The tag letters in the order written, with the question text last.
    EXPECT_EQ(tags, QStringLiteral("wevrokat"));
    // Whole groups of three digits and a digit from 1 to 9. The star also accepts no group at all,
    // as for the empty attachment field; the text is left out of the loop because its ASD prefix
    // would not match.
    const QRegularExpression scrambled(QStringLiteral("^([0-9]{3}[1-9])*$"));
    for (qsizetype i = 1; i < 8; ++i)
        EXPECT_TRUE(scrambled.match(fields[i].mid(1)).hasMatch()) << fields[i].toStdString();

    // Drops the tag letter and takes off the outer layer. The index is the place in the line, not
    // in QuestionFields.
    auto value = [&fields](int i) { return UnscrambleText(fields[i].mid(1), true); };
    EXPECT_EQ(value(1), QStringLiteral("2"));
    EXPECT_EQ(value(2), QStringLiteral("000$"));
    const QStringList options = value(3).split(u'!');
    ASSERT_EQ(options.size(), 2);
    // The second layer: the list was unscrambled above, but each option in it is still scrambled
    // by itself.
    EXPECT_EQ(UnscrambleText(options[0], true), QStringLiteral("A"));
    EXPECT_EQ(UnscrambleText(options[1], true), QStringLiteral("B"));
    EXPECT_EQ(value(4), QStringLiteral("1"));
    EXPECT_EQ(value(5), QStringLiteral("Тест"));
    EXPECT_TRUE(fields[5].mid(1).startsWith(QStringLiteral("045")));  // "Т" is 210 in the code page
    EXPECT_EQ(value(6), QStringLiteral("0504499"));
    EXPECT_EQ(fields[7], QStringLiteral("a"));

    // One tag letter and the three-letter prefix stand before the digits, hence the cut at 4.
    ASSERT_TRUE(fields[8].startsWith(QStringLiteral("tASD")));
    const QString text = UnscrambleText(fields[8].mid(4), true);
    // With the outer layer gone the RTF is readable, but the body in brackets is still scrambled:
    // 2+3 has 3 characters and so 12 digits. The dot must match line breaks too, because the text
    // holds one near its end.
    const QRegularExpressionMatch body =
        QRegularExpression(QStringLiteral("^(.* )\\[([0-9]{12})\\](\\?.*)$"),
                           QRegularExpression::DotMatchesEverythingOption).match(text);
    ASSERT_TRUE(body.hasMatch()) << text.toStdString();
    EXPECT_EQ(UnscrambleText(body.captured(2), true), QStringLiteral("2+3"));
    // With the plain expression put back, the rest must equal the input character for character.
    EXPECT_EQ(body.captured(1) + "[2+3]" + body.captured(3), parts.text);

    // Scrambling draws new random digits each time, so this holds only if write returns the fields
    // it stored, not a second scrambling of the same parts.
    EXPECT_EQ(written, QuestionFile::readFields(path()));
    EXPECT_EQ(written.QText, text);
}

TEST_F(QuestionFileTest, ReadingWhatWasWrittenGivesBackTheParts) {
    // Type 1 with the separators of the formats placed inside the values: "@" and "!" in the
    // title, "$" and ">" in a path. They survive because these values are scrambled before they
    // are joined.
    QuestionParts ticks;
    ticks.type = 1;
    ticks.variables = {2, {{1, QStringLiteral("rnd(10)")}, {2, QStringLiteral("get(1)*2")}}};
    // The empty option in the middle must stay, since the right answers and the score pairs refer
    // to options by position.
    ticks.options = QStringList{QStringLiteral("[get(1)] яблок"), QString(), QStringLiteral("100%37 [1/4]")};
    ticks.right = QStringLiteral("0;2");
    ticks.title = QStringLiteral("Заголовок с @ и !");
    // Mode 1 for options holds two values per option, so three options need six.
    ticks.score = {u'1', {5, -2, 0, 0, -1, 1}};
    ticks.attachments = {{QStringLiteral("C:\\Тесты\\a$b>.rtf"), 0, QStringLiteral("Справка")},
                         {QStringLiteral("/srv/pic.png"), 1, QStringLiteral("Рисунок [1]")}};
    ticks.text = QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\b [get(1)+1]\\b0  \\'e8 [2]\\par\r\n}");

    // Type 3 has a preset and a prompt in place of options. Its mode 1 score holds triples of
    // from, to and points: 10 to 20 gives 3, and -499 to 499 gives -450.
    QuestionParts typed;
    typed.type = 3;
    typed.preset = QStringLiteral("[get(1)]");
    typed.prompt = QStringLiteral("Ответ [1+1]:");
    typed.right = QStringLiteral("[get(1)*2]");
    typed.score = {u'1', {10, 20, 3, -499, 499, -450}};
    typed.text = QStringLiteral("Plain text [1] without RTF");

    QuestionParts longText;
    longText.type = 2;
    longText.options = QStringList{QStringLiteral("one")};
    longText.right = QStringLiteral("0");
    // Past 5000 characters the text is stored raw, so the round trip covers that form as well.
    longText.text = rtfOfLength(6000);

    // The three parts have different types, so the type number printed on failure tells which one
    // it was.
    for (const QuestionParts& parts : {ticks, typed, longText}) {
        const QuestionFields written = QuestionFile::write(path(), parts);
        const QuestionFields read = QuestionFile::readFields(path());
        EXPECT_EQ(read, written) << parts.type;
        EXPECT_TRUE(QuestionFile::parts(read) == parts) << parts.type;
    }
}

// The file is in the code page: the fields handed back hold "?" where it has no character,
// as a reader of the file finds them.
TEST_F(QuestionFileTest, TheFieldsHandedBackAreWhatTheFileHolds) {
    struct Case {
        const char* what;
        QuestionParts parts;
        QString QuestionFields::*field;
        // The expected start of the field. Where an expression follows it stops at "[", because
        // the digits after that are random.
        QString held;
    };
    QuestionParts title;
    title.title = QString::fromUtf8("Ωmega — «ё»");
    QuestionParts typed;
    typed.type = 3;
    typed.right = QString::fromUtf8("π≈3,14 [1+1]");
    QuestionParts plain;
    plain.text = QString::fromUtf8("Ωmega ½ [2]");
    // The long texts pass 5000 characters and are stored raw, the short ones scrambled; the
    // missing character must turn into "?" on both ways.
    QuestionParts longPlain;
    longPlain.text = QString::fromUtf8("Ω") + QString(5000, u'x');
    QuestionParts longRtf;
    longRtf.text = QString::fromUtf8("{\\rtf1\\ansi Ω") + QString(5000, u'x') + QLatin1Char('}');
    const Case cases[] = {
        {"title", title, &QuestionFields::QTitle, QString::fromUtf8("?mega — «ё»")},
        {"typed right answer", typed, &QuestionFields::QRight, QString::fromUtf8("?" "?3,14 [")},
        {"short text", plain, &QuestionFields::QText, QString::fromUtf8("?mega ? [")},
        {"long text", longPlain, &QuestionFields::QText, QStringLiteral("?x")},
        {"long RTF", longRtf, &QuestionFields::QText, QStringLiteral("{\\rtf1\\ansi ?x")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QuestionFields written = QuestionFile::write(path(), c.parts);
        EXPECT_EQ(written, QuestionFile::readFields(path()));
        EXPECT_TRUE((written.*c.field).startsWith(c.held)) << (written.*c.field).left(40).toStdString();
    }
}

// The limit applies to the text after its expressions are scrambled, not to the input: the text
// built for 5000 is only 4991 characters long when it is handed to write.
TEST_F(QuestionFileTest, TextsFrom5000CharactersAreStoredRaw) {
    struct Case {
        qsizetype length;  // of the text once its body is scrambled
        bool raw;
    } cases[] = {{4999, false}, {5000, true}};
    for (const Case& c : cases) {
        QuestionParts parts;
        parts.text = rtfOfLength(c.length);
        const QuestionFields written = QuestionFile::write(path(), parts);
        ASSERT_EQ(written.QText.size(), c.length);
        const QString line = storedLine();
        // Skips the tag and drops the closing CR LF. The text is the last field, so all that
        // remains belongs to it.
        const QString t = line.mid(line.indexOf(QStringLiteral("@t")) + 2).chopped(2);
        EXPECT_EQ(t.startsWith(QStringLiteral("ASD")), !c.raw) << c.length;
        EXPECT_EQ(t == written.QText, c.raw) << c.length;
        EXPECT_EQ(QuestionFile::parts(QuestionFile::readFields(path())).text, parts.text) << c.length;
    }
}

// A raw text could break the line format, since "@" starts a field and CR LF ends the line. Both
// must be stored in some other form and come back on reading.
TEST_F(QuestionFileTest, ALongTextKeepsItsFieldMarksAndLineBreaks) {
    const QString filler(5000, u'x');
    // The marks and breaks stand where replacing them is delicate: after a hex escape, after an
    // escaped backslash, after a control word that the line break ends, and after a lone
    // backslash, which with a line break means a new paragraph.
    const QString rtf = QStringLiteral("{\\rtf1\\ansi\\ansicpg1251 mail@example [1+1]\\par\r\nSecond \\'d2@\\\\@\\b\r\nBold\\\r\nThird ") +
                        filler + QLatin1Char('}');
    const QString notRtf = QStringLiteral("a@b\r\n") + filler;
    for (const QString& text : {rtf, notRtf}) {
        QuestionParts parts;
        parts.text = text;
        QuestionFile::write(path(), parts);
        const QString line = storedLine();
        // Eight marks are one for each field, so none is left inside the text.
        EXPECT_EQ(line.count(u'@'), 8);
        EXPECT_EQ(line.indexOf(QStringLiteral("\r\n")), line.size() - 2);
        const QString read = QuestionFile::parts(QuestionFile::readFields(path())).text;
        // RTF may come back spelled differently, so only what it shows has to match. Text that is
        // no RTF must come back exactly.
        if (text == rtf)
            EXPECT_EQ(shownText(read), shownText(text));
        else
            EXPECT_EQ(read, text);
    }
    // Fixes what the input itself shows, so that the comparison above cannot pass on two equally
    // wrong texts.
    EXPECT_TRUE(shownText(rtf).startsWith(QStringLiteral("mail@example [1+1]\nSecond Т@\\@Bold\nThird x")));
}

TEST_F(QuestionFileTest, RefusesWhatTheFormatCannotHold) {
    struct Case {
        const char* name;
        // Changes one thing in otherwise default parts, so the refusal can come from that alone.
        // Scores end at 499 either way, "$" ends a formula in the list, and an attachment type has
        // one digit.
        std::function<void(QuestionParts&)> change;
    } cases[] = {
        {"type 4", [](QuestionParts& p) { p.type = 4; }},
        {"score 500", [](QuestionParts& p) { p.score = {u'0', {500, 0}}; }},
        {"score -500", [](QuestionParts& p) { p.score = {u'0', {0, -500}}; }},
        {"256 variables", [](QuestionParts& p) { p.variables.count = 256; }},
        {"formula with $", [](QuestionParts& p) { p.variables = {1, {{1, QStringLiteral("a$b")}}}; }},
        {"attachment type 10", [](QuestionParts& p) { p.attachments = {{QStringLiteral("f"), 10, QStringLiteral("c")}}; }},
    };
    for (const Case& c : cases) {
        QuestionParts parts;
        c.change(parts);
        EXPECT_EQ(errorNumber([&] { QuestionFile::write(path(), parts); }), 5) << c.name;
        // The refusal must come before the file is created, so a failed write leaves nothing
        // behind.
        EXPECT_FALSE(folder.exists(QStringLiteral("Data/Test/q.txt"))) << c.name;
    }
}

// After the mode digit each group of three is 499 plus the value. In 1049509 the mode is 1, 049
// gives -450 and 509 gives 10; the ends 000 and 998 give -499 and 499.
TEST(QuestionFileFormats, ScoreBlocks) {
    struct Case {
        QString text;
        ScoreBlock block;
    } cases[] = {
        {"0499499", {u'0', {0, 0}}},
        {"0502497", {u'0', {3, -2}}},  // right adds 3; wrong takes away -2, that is adds 2
        {"1049509", {u'1', {-450, 10}}},
        {"1504497499499498500", {u'1', {5, -2, 0, 0, -1, 1}}},
        {"1509519502", {u'1', {10, 20, 3}}},
        {"1000998", {u'1', {-499, 499}}},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(QuestionFile::splitScoreBlock(c.text) == c.block) << c.text.toStdString();
        EXPECT_EQ(QuestionFile::joinScoreBlock(c.block), c.text);
    }
    EXPECT_TRUE(QuestionFile::splitScoreBlock(QString()) == ScoreBlock{});
    // The first has a letter in a group; the second has four digits after the mode, which is no
    // whole number of groups.
    for (const QString& damaged : {QStringLiteral("04x9499"), QStringLiteral("04994")})
        EXPECT_EQ(errorNumber([&] { QuestionFile::splitScoreBlock(damaged); }), 13) << damaged.toStdString();
}

// Three digits give the count, then each variable is its number, "#", its formula and "$". The
// count may exceed the variables listed, as in 003 with two, and the listed order is kept, not
// sorted.
TEST(QuestionFileFormats, VarBlocks) {
    struct Case {
        QString text;
        VarBlock block;
    } cases[] = {
        {"002$1#rnd(10)$2#get(1)*2$", {2, {{1, "rnd(10)"}, {2, "get(1)*2"}}}},
        {"000$", {0, {}}},
        {"003$3#1$1#get(3)+1$", {3, {{3, "1"}, {1, "get(3)+1"}}}},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(QuestionFile::splitVarBlock(c.text) == c.block) << c.text.toStdString();
        EXPECT_EQ(QuestionFile::joinVarBlock(c.block), c.text);
    }
    EXPECT_TRUE(QuestionFile::splitVarBlock(QString()) == VarBlock{});
    // A count with a letter, a variable number that is a letter, and an entry without "#".
    for (const QString& damaged : {QStringLiteral("x02$1#a$"), QStringLiteral("001$a#1$"), QStringLiteral("002$zz$2#b$")})
        EXPECT_EQ(errorNumber([&] { QuestionFile::splitVarBlock(damaged); }), 13) << damaged.toStdString();
}

// One "!" at the end closes the last option and adds no empty one, while two in a row hold an
// empty option between them.
TEST(QuestionFileFormats, OptionLists) {
    const QString a = S("a"), b = S("b");
    struct Case {
        QString list;
        QStringList options;
    } cases[] = {
        {"", {}}, {a + "!" + b, {"a", "b"}}, {a + "!", {"a"}}, {a + "!!" + b, {"a", "", "b"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QuestionFile::splitOptions(c.list), c.options) << c.list.toStdString();
    EXPECT_EQ(QuestionFile::splitOptions(QuestionFile::joinOptions({"x", "y"})), QStringList({"x", "y"}));

    // For a typed answer the prompt begins after ">", and the "!" before it closes the preset.
    // Either part may be missing, and a list without ">" is all preset.
    struct BoxCase {
        QString list;
        QString preset, prompt;
    } boxCases[] = {
        {a + "!>" + b, "a", "b"}, {"!>", "", ""}, {a, "a", ""}, {">" + b, "", "b"},
    };
    for (const BoxCase& c : boxCases) {
        const auto [preset, prompt] = QuestionFile::splitAnswerBox(c.list);
        EXPECT_EQ(preset, c.preset) << c.list.toStdString();
        EXPECT_EQ(prompt, c.prompt) << c.list.toStdString();
    }
    EXPECT_EQ(QuestionFile::joinAnswerBox(QString(), QString()), QStringLiteral("!>"));
}

// Each entry is a scrambled path, "$", one type digit, a scrambled caption and a closing ">".
TEST(QuestionFileFormats, AttachmentLists) {
    const QString list = S("C:\\a.rtf") + "$0" + S("Текст") + ">" + S("b.png") + "$1" + S("Рис") + ">";
    const std::vector<Attachment> attachments{{"C:\\a.rtf", 0, "Текст"}, {"b.png", 1, "Рис"}};
    EXPECT_TRUE(QuestionFile::splitAttachments(list) == attachments);
    // Joining scrambles with new random digits, so its result is compared after splitting and not
    // with the list above.
    EXPECT_TRUE(QuestionFile::splitAttachments(QuestionFile::joinAttachments(attachments)) == attachments);
    EXPECT_TRUE(QuestionFile::splitAttachments(QString()).empty());
    // An entry without "$", a type that is no digit, and a last entry without its closing ">".
    for (const QString& damaged : {S("a") + ">", S("a") + "$x" + S("b") + ">", S("a") + "$1" + S("b")})
        EXPECT_EQ(errorNumber([&] { QuestionFile::splitAttachments(damaged); }), 13) << damaged.toStdString();
}

// parts gets no path of its own, so the name in the message can only come from QFile.
TEST(QuestionFileFormats, PartsNameTheFileOfAFault) {
    QuestionFields fields;
    fields.QFile = QStringLiteral("/data/q7.txt");
    fields.QType = QStringLiteral("x");
    QString message;
    EXPECT_EQ(errorNumber([&] { QuestionFile::parts(fields); }, &message), 13);
    EXPECT_TRUE(message.contains(QStringLiteral("/data/q7.txt"))) << message.toStdString();
}

}  // namespace
