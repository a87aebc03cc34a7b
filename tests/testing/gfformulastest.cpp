// Bracketed expressions whose bodies or brackets carry formatting, in a student's run: the
// question shows their values, its formatting after each value stays, and the run goes on.

#include "testing/gfrunfixture.h"

#include "controls/zqrich/zqrich.h"
#include "core/forms.h"
#include "core/questionfile.h"
#include "core/scramble.h"
#include "core/state.h"
#include "platform/rich/rtfwriter.h"
#include "testing/gf/gf.h"

#include <QRegularExpression>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

QString s(const char* text) { return QString::fromUtf8(text); }

class FormulaRunTest : public RunFixture, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        useSkin(GetParam());
        writeRunLength(1);
        writeGrades({{0, 100, QStringLiteral("%r1/%r2")}});
    }

    // The question text on screen, and under it a mark for each character: "b" bold, "i"
    // italic, "-" neither.
    std::pair<QString, QString> shown() const {
        zqRich& box = *window().RTB;
        QString text = box.Text();
        while (text.endsWith(u'\n') || text.endsWith(u'\r'))
            text.chop(1);
        QString marks;
        for (qsizetype i = 0; i < text.size(); ++i) {
            box.setSelStart(static_cast<std::int32_t>(i));
            box.setSelLength(1);
            marks += box.SelBold() ? u'b' : box.SelItalic() ? u'i' : u'-';
        }
        return {text, marks};
    }

    // The typed right answer given; the run ends with every point.
    void answerAndFinish() {
        EXPECT_EQ(state().QRight, QStringLiteral("5"));
        type(QStringLiteral("5"));
        answer();
        EXPECT_EQ(state().RunMode, State::RunFinished);
        EXPECT_TRUE(report().startsWith(QStringLiteral("\r\n5/5"))) << report().toStdString();
    }
};

// The fixture was written before formulas were stored whole: the body of the first one has
// the bold of "]?" inside it ("[205321272041\b ]?\b0"), the second one's "[" stands in a bold
// group of its own, the third one's "]" in an italic group.
TEST_P(FormulaRunTest, AFileWithFormattingInsideItsFormulasShowsTheirValues) {
    folder.writeBytes(QStringLiteral("Data/") + test + QStringLiteral("/q1.txt"),
                      TempProgramFolder::fixture(QStringLiteral("questions/formatted-formulas.txt")));
    start();
    ASSERT_EQ(state().RunMode, State::Testing);
    const auto [text, marks] = shown();
    EXPECT_EQ(text, s("Сколько будет 5? А 8? И 2."));
    EXPECT_EQ(marks, QStringLiteral("---------------b----------"));
    answerAndFinish();
}

// An author makes "3]?" of "[2+3]? Ответ" bold: the formula is stored whole between its
// brackets and shows its value, with the "?" after it bold as it was.
TEST_P(FormulaRunTest, AFormulaWithFormattingInsideIsStoredWholeAndShowsItsValue) {
    const QString plain = s("Сколько будет [2+3]? Ответ");
    QTextDocument document;
    document.setPlainText(plain);
    QTextCursor cursor(&document);
    cursor.setPosition(static_cast<int>(plain.indexOf(u'3')));
    cursor.setPosition(static_cast<int>(plain.indexOf(u'?')) + 1, QTextCursor::KeepAnchor);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    cursor.mergeCharFormat(bold);
    QuestionParts parts = typed(QString(), QStringLiteral("[2+3]"), {u'0', {5, 0}});
    parts.text = QString::fromLatin1(platform::rich::RtfWriter::write(document));
    writeQuestion(QStringLiteral("q1.txt"), parts);

    const QString stored = QuestionFile::readFields(testFolder() + QStringLiteral("\\q1.txt")).QText;
    const QRegularExpressionMatch body = QRegularExpression(QStringLiteral("\\[(\\d{12})\\]")).match(stored);
    ASSERT_TRUE(body.hasMatch()) << stored.toStdString();
    EXPECT_EQ(UnscrambleText(body.captured(1), true), QStringLiteral("2+3"));

    start();
    ASSERT_EQ(state().RunMode, State::Testing);
    const auto [text, marks] = shown();
    EXPECT_EQ(text, s("Сколько будет 5? Ответ"));
    EXPECT_EQ(marks, QStringLiteral("---------------b------"));
    answerAndFinish();
}

INSTANTIATE_TEST_SUITE_P(Looks, FormulaRunTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& look) { return look.param ? "Skinned" : "Plain"; });

}  // namespace
