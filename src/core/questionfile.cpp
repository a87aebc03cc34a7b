/*
 * Turns a question into a one-line file and back. Writing goes from QuestionParts through encode
 * and the join functions to bytes in the code page. Reading goes through fieldsOfLine, which finds
 * the tagged values and takes off the outer scrambling, to QuestionFields, which parts then splits
 * into QuestionParts. Each join function has a split partner that must keep the same separators
 * and order. The current question lives in the module state, which read and setCurrent replace;
 * readFields and write leave it alone.
 */
#include "core/questionfile.h"

#include "core/bracketedexpressions.h"
#include "core/langtext.h"
#include "core/rtfsource.h"
#include "core/scramble.h"
#include "core/state.h"
#include "platform/errors/error.h"
#include "platform/files/filesystem.h"
#include "platform/files/paths.h"
#include "platform/text/codepage.h"

using platform::Error;
using platform::files::FileSystem;
using platform::files::Paths;
using platform::text::CodePage;

namespace {

// A question text shorter than this is stored scrambled after the mark.
constexpr qsizetype kRawTextLength = 5000;
constexpr QLatin1String kScrambledTextMark("ASD");
// A score is stored as score + 499 in three digits: -499 becomes "000", 0 becomes "499" and 499
// becomes "998".
constexpr int kScoreOffset = 499;
constexpr int kLowestScore = -499;
constexpr int kHighestScore = 499;
constexpr qsizetype kScoreFieldLength = 3;
// Also keeps the count within the three characters that splitVarBlock reads.
constexpr int kMostVariables = 255;

// Ties a tag letter to the member it fills, so that reader and writer share one table.
struct Field {
    char16_t tag;
    QString QuestionFields::*value;
};

// In the writer's order.
constexpr Field kFields[] = {
    {u'w', &QuestionFields::QType},  {u'e', &QuestionFields::QVars},
    {u'v', &QuestionFields::QOptions}, {u'r', &QuestionFields::QRight},
    {u'o', &QuestionFields::QTitle}, {u'k', &QuestionFields::QScore},
    {u'a', &QuestionFields::QAttach}, {u't', &QuestionFields::QText}};

QString* fieldOf(QuestionFields& fields, QChar tag) {
    for (const Field& field : kFields) {
        if (field.tag == tag)
            return &(fields.*field.value);
    }
    return nullptr;
}

// Keeps the number and source of the caught error, so handlers that test them still work, and adds
// the place to the message.
[[noreturn]] void rethrowNaming(const Error& error, const QString& where) {
    throw Error(error.number(), error.message() + QStringLiteral(" (") + where + QLatin1Char(')'),
                error.source());
}

// The result stands between "@", "!", "$" and ">" separators that the readers split at without any
// escape, so it must not contain them. The flag true has to match the one used for unscrambling.
QString scrambled(const QString& text) { return ScrambleText(text, true); }

QString unscrambledField(const QString& value, const QString& path, QChar tag) {
    try {
        return UnscrambleText(value, true);
    } catch (const Error& error) {
        rethrowNaming(error, LangMessage(QStringLiteral("SYS"), QStringLiteral("QuestionFileField"),
                                         {{"file", Paths::resolve(path)}, {"field", QString(tag)}}));
    }
}

// Takes only ASCII digits, because splitAttachments computes the type as the character minus "0".
// An empty text passes, so a caller that needs a digit checks the length itself.
bool isDigits(QStringView text) {
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

// The value of the text field, given the text with its bodies scrambled: "ASD" and the
// scrambled text below 5000 characters, else the text itself. Long RTF goes on one line
// without "@", so that a reader takes it whole; any other long text that could not stand as
// it is gets scrambled like a short one.
QString textValue(const QString& text) {
    if (text.size() >= kRawTextLength) {
        if (RtfSource::isRtf(text))
            return RtfSource::singleLine(text, u'@');
        // Raw text must not begin with the mark, or the reader would unscramble it; the reader
        // also ends a value at "@" and drops CR and LF.
        if (!text.startsWith(kScrambledTextMark) && !text.contains(u'@') && !text.contains(u'\r') &&
            !text.contains(u'\n'))
            return text;
    }
    return kScrambledTextMark + scrambled(text);
}

// The file's line.
QString encode(const QuestionParts& parts) {
    if (parts.type < 1 || parts.type > 3)
        Error::raise(Error::InvalidArgument, LangMessage(QStringLiteral("SYS"), QStringLiteral("QuestionType"),
                                                         {{"type", QString::number(parts.type)}}));
    QuestionFields fields;
    fields.QType = QString::number(parts.type);
    fields.QVars = QuestionFile::joinVarBlock(parts.variables);
    // Options, preset and prompt carry three layers: the bracketed expressions are scrambled
    // first, then each part by its join function, then the whole field in the loop below. Reading
    // takes them off in the reverse order. The right answer has its expressions scrambled only for
    // type 3, and parts makes the same distinction.
    if (parts.type == 3) {
        fields.QOptions = QuestionFile::joinAnswerBox(BracketedExpressions::scramble(parts.preset),
                                                      BracketedExpressions::scramble(parts.prompt));
        fields.QRight = BracketedExpressions::scramble(parts.right);
    } else {
        QStringList options;
        for (const QString& option : parts.options)
            options += BracketedExpressions::scramble(option);
        fields.QOptions = QuestionFile::joinOptions(options);
        fields.QRight = parts.right;
    }
    fields.QTitle = parts.title;
    fields.QScore = QuestionFile::joinScoreBlock(parts.score);
    fields.QAttach = QuestionFile::joinAttachments(parts.attachments);
    fields.QText = textValue(BracketedExpressions::scrambleRich(parts.text));

    QString line;
    for (const Field& field : kFields) {
        line += QLatin1Char('@') + QChar(field.tag);
        // textValue has already given the text its final form; scrambling it again would hide the
        // mark from the reader.
        line += field.tag == u't' ? fields.QText : scrambled(fields.*field.value);
    }
    return line;
}

}  // namespace

namespace {

// The fields of a file's text as the reader takes them from it.
QuestionFields fieldsOfLine(QString line, const QString& path) {
    if (line.startsWith(u'@'))
        line.remove(0, 1);
    // Line breaks go wherever they stand, so a value spread over several lines is joined.
    line.remove(u'\r').remove(u'\n');
    QuestionFields fields;
    // Each pass starts at a tag letter. With "w1@e2", pos 0 finds the next "@" at 2 and gives w
    // the value "1"; pos 3 finds none, gives e the value "2" and ends. Unknown tags are skipped,
    // the last of a repeated tag wins, and a missing tag leaves its field empty.
    for (qsizetype pos = 0; pos < line.size();) {
        const qsizetype next = line.indexOf(u'@', pos + 1);
        if (QString* value = fieldOf(fields, line.at(pos).toLower()))
            *value = line.mid(pos + 1, (next < 0 ? line.size() : next) - pos - 1);
        if (next < 0)
            break;
        pos = next + 1;
    }
    if (fields.QText.startsWith(kScrambledTextMark))
        fields.QText = unscrambledField(fields.QText.mid(kScrambledTextMark.size()), path, u't');
    fields.QFile = path;
    // These are all the tags but t, whose value needs the mark to be unscrambled. The pointer from
    // fieldOf is used at once, so each tag listed here must also stand in kFields.
    for (const QChar tag : QStringView(u"eakrowv")) {
        QString& value = *fieldOf(fields, tag);
        value = unscrambledField(value, path, tag);
    }
    return fields;
}

}  // namespace

QuestionFields QuestionFile::readFields(const QString& path) { return fieldsOfLine(FileSystem::readText(path), path); }

// write ends the line with CR LF, so a file cut off before its end lacks it; an empty file is not
// whole either.
bool QuestionFile::isWhole(const QString& path) { return FileSystem::readBytes(path).endsWith("\r\n"); }

void QuestionFile::read(const QString& path) { setCurrent(readFields(path)); }

QuestionFields QuestionFile::current() {
    const State& s = state();
    // Filled by position: the order must follow the members of QuestionFields, and a swap of two
    // strings would still compile.
    return {s.QText, s.QType, s.QOptions, s.QRight, s.QTitle, s.QVars, s.QScore, s.QAttach, s.QFile};
}

void QuestionFile::setCurrent(const QuestionFields& fields) {
    State& s = state();
    s.QText = fields.QText;
    s.QType = fields.QType;
    s.QOptions = fields.QOptions;
    s.QRight = fields.QRight;
    s.QTitle = fields.QTitle;
    s.QVars = fields.QVars;
    s.QScore = fields.QScore;
    s.QAttach = fields.QAttach;
    s.QFile = fields.QFile;
}

QuestionParts QuestionFile::parts(const QuestionFields& fields) {
    // The split functions know only their own block, so the name of the question file is added to
    // their errors here.
    try {
        QuestionParts parts;
        bool whole = false;
        parts.type = fields.QType.toInt(&whole);
        // Only a type that is no integer fails here; any number other than 3 is read as a question
        // with options.
        if (!whole)
            Error::raise(Error::TypeMismatch, LangMessage(QStringLiteral("SYS"), QStringLiteral("QuestionType"),
                                                          {{"type", QStringLiteral("\"") + fields.QType + u'"'}}));
        parts.variables = splitVarBlock(fields.QVars);
        if (parts.type == 3) {
            const auto [preset, prompt] = splitAnswerBox(fields.QOptions);
            parts.preset = BracketedExpressions::unscramble(preset);
            parts.prompt = BracketedExpressions::unscramble(prompt);
            parts.right = BracketedExpressions::unscramble(fields.QRight);
        } else {
            for (const QString& option : splitOptions(fields.QOptions))
                parts.options += BracketedExpressions::unscramble(option);
            parts.right = fields.QRight;
        }
        parts.title = fields.QTitle;
        parts.score = splitScoreBlock(fields.QScore);
        parts.attachments = splitAttachments(fields.QAttach);
        parts.text = BracketedExpressions::unscrambleRich(fields.QText);
        return parts;
    } catch (const Error& error) {
        rethrowNaming(error, LangMessage(QStringLiteral("SYS"), QStringLiteral("QuestionFile"),
                                         {{"file", Paths::resolve(fields.QFile)}}));
    }
}

QuestionFields QuestionFile::write(const QString& path, const QuestionParts& parts) {
    // Encoding comes before the file is touched, so parts that encode refuses leave an existing
    // file as it was.
    const QByteArray bytes = CodePage::encode(encode(parts) + QStringLiteral("\r\n"));
    FileSystem::writeBytes(path, bytes);
    // What the file holds: "?" for what the code page cannot.
    return fieldsOfLine(CodePage::decode(bytes), path);
}

QStringList QuestionFile::splitOptions(const QString& optionList) {
    // split gives at least one element even for an empty text, so last() is valid and an empty
    // list yields no options. An empty part between two "!" still counts as an option.
    QStringList parts = optionList.split(u'!');
    if (parts.last().isEmpty())  // nothing after the last "!" is no option
        parts.removeLast();
    QStringList options;
    for (const QString& part : parts)
        options += UnscrambleText(part, true);
    return options;
}

QString QuestionFile::joinOptions(const QStringList& options) {
    QStringList parts;
    for (const QString& option : options)
        parts += scrambled(option);
    return parts.join(u'!');
}

std::pair<QString, QString> QuestionFile::splitAnswerBox(const QString& optionList) {
    // Each part up to a "!" fills the prompt when it begins with ">", else the box; the last
    // part wins.
    QString preset, prompt;
    // "A!>B" gives the preset A and the prompt B, both unscrambled only at the return. The ">"
    // itself is stored plain.
    for (const QString& part : optionList.split(u'!')) {
        if (part.startsWith(u'>'))
            prompt = part.mid(1);
        else
            preset = part;
    }
    return {UnscrambleText(preset, true), UnscrambleText(prompt, true)};
}

QString QuestionFile::joinAnswerBox(const QString& preset, const QString& prompt) {
    return scrambled(preset) + QStringLiteral("!>") + scrambled(prompt);
}

std::vector<Attachment> QuestionFile::splitAttachments(const QString& attachList) {
    const QStringList records = attachList.split(u'>');
    // Every record ends with ">", so the piece after the last one must be empty; anything there
    // means a list cut short. An empty list passes and gives no attachments.
    if (!records.last().isEmpty())
        Error::raise(Error::TypeMismatch,
                     LangMessage(QStringLiteral("SYS"), QStringLiteral("AttachmentListCut"), {{"list", attachList}}));
    std::vector<Attachment> attachments;
    for (qsizetype i = 0; i + 1 < records.size(); ++i) {
        const QString& record = records.at(i);
        const qsizetype dollar = record.indexOf(u'$');
        // A record is path, "$", one type digit, caption: "P$2C" gives P, 2 and C. The length is
        // tested before isDigits, which would accept an empty text.
        if (dollar < 0 || dollar + 1 == record.size() || !isDigits(record.mid(dollar + 1, 1)))
            Error::raise(Error::TypeMismatch,
                         LangMessage(QStringLiteral("SYS"), QStringLiteral("AttachmentRecord"), {{"record", record}}));
        attachments.push_back({UnscrambleText(record.left(dollar), true),
                               record.at(dollar + 1).unicode() - u'0',
                               UnscrambleText(record.mid(dollar + 2), true)});
    }
    return attachments;
}

QString QuestionFile::joinAttachments(const std::vector<Attachment>& attachments) {
    QString list;
    for (const Attachment& attachment : attachments) {
        // The reader takes exactly one digit: a type 12 would come back as type 1 with "2" at the
        // head of the caption.
        if (attachment.type < 0 || attachment.type > 9)
            Error::raise(Error::InvalidArgument, LangMessage(QStringLiteral("SYS"), QStringLiteral("AttachmentType"),
                                                             {{"type", QString::number(attachment.type)}}));
        list += scrambled(attachment.path) + QLatin1Char('$') + QString::number(attachment.type) +
                scrambled(attachment.caption) + QLatin1Char('>');
    }
    return list;
}

VarBlock QuestionFile::splitVarBlock(const QString& block) {
    VarBlock result;
    if (block.isEmpty())
        return result;
    auto damaged = [&block] {
        Error::raise(Error::TypeMismatch,
                     LangMessage(QStringLiteral("SYS"), QStringLiteral("VariableBlock"), {{"block", block}}));
    };
    bool whole = false;
    // The count is taken as written and is not compared with the number of items that follow.
    result.count = block.left(3).toInt(&whole);
    if (!whole)
        damaged();
    // An item runs from a "$" to the next one; the walk ends where no "#" follows a "$".
    QString rest = block.mid(3);
    // "002$1#5$2#x+1$" leaves "$1#5$2#x+1$", which gives variable 1 with "5", then variable 2 with
    // "x+1". The remaining "$" has no "#" after it and ends the walk. The rest keeps its leading
    // "$", since the one that closes an item also opens the next.
    for (;;) {
        const qsizetype dollar = rest.indexOf(u'$');
        const qsizetype hash = rest.indexOf(u'#');
        if (dollar < 0 || hash < dollar)
            break;
        const qsizetype next = rest.indexOf(u'$', dollar + 1);
        const QString item = rest.mid(dollar + 1, next < 0 ? -1 : next - dollar - 1);
        rest = next < 0 ? QString() : rest.mid(next);
        if (item.isEmpty())
            continue;
        const qsizetype itemHash = item.indexOf(u'#');
        // Without a "#", left(-1) gives the whole item, and the test below rejects it.
        const int number = item.left(itemHash).toInt(&whole);
        if (itemHash < 0 || !whole)
            damaged();
        result.variables.push_back({number, item.mid(itemHash + 1)});
    }
    return result;
}

QString QuestionFile::joinVarBlock(const VarBlock& block) {
    if (block.count < 0 || block.count > kMostVariables)
        Error::raise(Error::InvalidArgument, LangMessage(QStringLiteral("SYS"), QStringLiteral("VariableCount"),
                                                         {{"count", QString::number(block.count)}}));
    QString text = QStringLiteral("%1$").arg(block.count, 3, 10, QLatin1Char('0'));
    for (const Variable& variable : block.variables) {
        // A "$" would end the item early on reading. A "#" is allowed, because the reader splits
        // an item at its first one.
        if (variable.formula.contains(u'$'))
            Error::raise(Error::InvalidArgument, LangMessage(QStringLiteral("SYS"), QStringLiteral("FormulaDollar"),
                                                             {{"formula", variable.formula}}));
        text += QString::number(variable.number) + QLatin1Char('#') + variable.formula + QLatin1Char('$');
    }
    return text;
}

ScoreBlock QuestionFile::splitScoreBlock(const QString& block) {
    if (block.isEmpty())
        return {};
    // The first character is the mode and the rest are groups of three digits: "A499509" gives
    // mode A with the scores 0 and 10.
    const QStringView fields = QStringView(block).mid(1);
    if (fields.size() % kScoreFieldLength != 0 || !isDigits(fields))
        Error::raise(Error::TypeMismatch,
                     LangMessage(QStringLiteral("SYS"), QStringLiteral("ScoreBlock"), {{"block", block}}));
    ScoreBlock result{block.at(0), {}};
    for (qsizetype i = 0; i < fields.size(); i += kScoreFieldLength)
        result.values.push_back(fields.mid(i, kScoreFieldLength).toInt() - kScoreOffset);
    return result;
}

QString QuestionFile::joinScoreBlock(const ScoreBlock& block) {
    QString text(block.mode);
    for (const int value : block.values) {
        // Outside the range the stored form could break: -500 would give a negative number and 501
        // would give 1000, a fourth digit that shifts every later group.
        if (value < kLowestScore || value > kHighestScore)
            Error::raise(Error::InvalidArgument, LangMessage(QStringLiteral("SYS"), QStringLiteral("ScoreOutOfRange"),
                                                             {{"score", QString::number(value)},
                                                              {"lowest", QString::number(kLowestScore)},
                                                              {"highest", QString::number(kHighestScore)}}));
        text += QStringLiteral("%1").arg(value + kScoreOffset, kScoreFieldLength, 10, QLatin1Char('0'));
    }
    return text;
}
