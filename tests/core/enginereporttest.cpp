/*
 * Checks the two halves of a test's report: the packing of report lines into one string and back,
 * and the titles, colours and text styles they are shown with. The packing tests need no files,
 * while the style tests write language or style files into the fixture's folder and then build a
 * ReportStyle on them. A missing key is listed as a fault only after its value was asked for, so
 * these tests read values first and look at the fault list last.
 */
#include "core/run/reportstack.h"
#include "core/run/reportstyle.h"
#include "core/state.h"

#include "support/programfixture.h"

#include <gtest/gtest.h>

namespace {

QString s(const char* text) { return QString::fromUtf8(text); }

TEST(ReportStackTest, TextsComeBackUnchangedWhateverTheyHold) {
    // The samples hold what the packing itself uses: the star that ends a record, line breaks, and
    // the %sr that stands for a star inside a text. A text that already has %sr must not come back
    // as a star, so the percent sign needs an escape as well.
    const QString texts[] = {s("a*b"), s("100%"), s("%sr and %pr"), s("line\r\nnext\n"), s("%%lf%cr*"), s("")};
    QString stack;
    for (const QString& text : texts) {
        const QString record = ReportStack::record(text, 2, 1);
        // chopped(1) drops the closing star; another star before it would split the text into two
        // records.
        EXPECT_FALSE(record.chopped(1).contains(u'*'));
        EXPECT_FALSE(record.contains(u'\r') || record.contains(u'\n'));
        stack += record;
    }
    const auto records = ReportStack::records(stack);
    ASSERT_EQ(records.size(), std::size(texts));
    for (std::size_t i = 0; i < records.size(); ++i) {
        EXPECT_EQ(records[i].text, texts[i]);
        EXPECT_EQ(records[i].style, 2);
        EXPECT_FALSE(records[i].header());
    }
}

TEST(ReportStackTest, HeadersCarryTheQuestionNumber) {
    // The leading digit is the style plus one, so 5 is stored as 6, and the stars inside the text
    // become %sr. The number 12 goes after the last inner star, just before the star that closes
    // the record.
    EXPECT_EQ(ReportStack::record(QStringLiteral("2*##*"), 5, 12), QStringLiteral("62%sr##%sr12*"));
    const auto records = ReportStack::records(ReportStack::record(QStringLiteral("3*##*"), 5, 4) + QStringLiteral("1x*"));
    ASSERT_EQ(records.size(), 2u);
    EXPECT_TRUE(records[0].header());
    EXPECT_EQ(records[0].headerKind(), u'3');
    EXPECT_EQ(records[0].headerNumber(), QStringLiteral("4"));
    EXPECT_EQ(records[0].style, 5);
    EXPECT_EQ(records[1].style, 1);  // a stored style 0 is read as 1
}

class ReportStyleTest : public LanguageFixture {
protected:
    // Language files of an older make, without the report's titles: the style file gives them.
    void dropTitlesFromTheLanguages() const {
        // With the section renamed, the titles are no longer found under [RTW.S], while the rest
        // of each language file stays as it was.
        for (const char* language : {"Russian", "English"}) {
            const QString file = QStringLiteral("Zero/%1=LANG.TXT").arg(QLatin1String(language));
            folder.write(file, folder.read(file).replace(QStringLiteral("[RTW.S]"), QStringLiteral("[Old RTW.S]")));
        }
        resetState();
    }
};

// The title and the headers speak the language; the style file keeps the look.
TEST_F(ReportStyleTest, TheTitleAndTheHeadersComeFromTheLanguage) {
    // The style file offers its own S0 to S2 here, and none of them may show. Only the font is
    // expected from it.
    folder.write(
        QStringLiteral("Face/Default=RTW.cfg"),
        s("[RTW.S]\r\nS0=Итоги\r\nS1=Теста\r\nS2=Вопрос %ii\r\n[RTW.C]\r\nR=0\r\nG=0\r\nB=128\r\nFONT=Arial\r\n"));
    struct Case {
        const char* language;
        QString title, header;
    } cases[] = {
        {"Russian", s("Тестирование завершено\r\nРезультаты"), s("Вопрос № 12: ответ неверный")},
        {"English", s("Testing complete\r\nResults"), s("Question 12: wrong answer")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        state().Lang().setFileName(folder.file(QStringLiteral("Zero/%1=LANG.TXT").arg(QLatin1String(c.language))));
        const ReportStyle style{QString()};
        EXPECT_EQ(style.title(), c.title);
        EXPECT_EQ(style.header(u'3', QStringLiteral("12")), c.header);
        EXPECT_EQ(style.fontName(), QStringLiteral("Arial"));
        EXPECT_TRUE(style.faults().isEmpty()) << style.faults().join(QStringLiteral("; ")).toStdString();
    }
}

TEST_F(ReportStyleTest, TheStyleFileOfTheSkinOrDefault) {
    dropTitlesFromTheLanguages();
    folder.write(QStringLiteral("Face/Default=RTW.cfg"),
                 s("[RTW.S]\r\nS0=Итоги\r\nS1=Теста\r\nS2=Вопрос %ii\r\n[RTW.C]\r\nR=0\r\nG=0\r\nB=128\r\nFONT=Arial\r\n"
                   "[RTW.3]\r\nB=1\r\nI=0\r\nU=1\r\nCR=0\r\nCG=128\r\nCB=0\r\nS=12\r\n"));
    const ReportStyle style{QString()};
    EXPECT_EQ(style.title(), s("Итоги\r\nТеста"));
    // Blue sits in bits 16 to 23 and green in bits 8 to 15, so B=128 alone gives 8388608.
    EXPECT_EQ(style.titleColor(), 128u << 16);
    EXPECT_EQ(style.fontName(), QStringLiteral("Arial"));
    // The number takes the place of %ii in S2.
    EXPECT_EQ(style.header(u'2', QStringLiteral("12")), s("Вопрос 12"));
    const ReportStyle::TextStyle third = style.style(3);
    EXPECT_TRUE(third.bold);
    EXPECT_FALSE(third.italic);
    EXPECT_TRUE(third.underline);
    EXPECT_EQ(third.color, 128u << 8);
    EXPECT_EQ(third.size, 12);
    // The file has no [RTW.1] and no S3, yet the list is empty, because nothing above asked for
    // them.
    EXPECT_TRUE(style.faults().isEmpty());
    EXPECT_TRUE(ReportStyle(QStringLiteral("Sky")).path().endsWith(QStringLiteral("Sky=RTW.cfg")));
}

TEST_F(ReportStyleTest, MissingAndBadKeysAreNamedAndPlainValuesTakeTheirPlace) {
    dropTitlesFromTheLanguages();
    // Each value fails in its own way: yes is not a number, S=0 lies below 1 and CR=300 lies above
    // 255. They are read as not bold, size 10 and colour 0.
    folder.write(QStringLiteral("Face/Default=RTW.cfg"), QStringLiteral("[RTW.1]\r\nB=yes\r\nS=0\r\nCR=300\r\n"));
    const ReportStyle style{QString()};
    const ReportStyle::TextStyle first = style.style(1);
    EXPECT_FALSE(first.bold);
    EXPECT_EQ(first.size, 10);
    EXPECT_EQ(first.color, 0u);
    // With no S3 in the language or the style file, the header is the bare number.
    EXPECT_EQ(style.header(u'3', QStringLiteral("4")), QStringLiteral("4"));
    EXPECT_TRUE(style.faults().contains(s("[RTW.1] B = \"yes\" не число")));
    EXPECT_TRUE(style.faults().contains(s("[RTW.1] S вне 1..1638")));
    EXPECT_TRUE(style.faults().contains(s("[RTW.1] CR вне 0..255")));
    EXPECT_TRUE(style.faults().contains(s("нет ключа [RTW.1] I")));
    EXPECT_TRUE(style.faults().contains(s("нет ключа [RTW.S] S3")));

    const ReportStyle none(QStringLiteral("Missing"));
    // Both title lines are empty, which leaves just the break between them. The missing file is
    // one fault on its own, and its keys are not listed as well.
    EXPECT_EQ(none.title(), QStringLiteral("\r\n"));
    EXPECT_EQ(none.faults(), QStringList{s("файла нет")});
}

}  // namespace
