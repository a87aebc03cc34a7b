/*
 * Checks that RtfReader gets through damaged, random and extreme input. readDamaged reads the
 * bytes, writes the result with RtfWriter and reads that again, demanding the same text. The
 * sample files supply realistic input to truncate and alter, and the last test gives exact results
 * for nesting, oversized numbers and long documents under a time limit.
 */
#include "platform/rich/rtfreader.h"
#include "platform/rich/rtfwriter.h"
#include "support/tempprogramfolder.h"

#include <QElapsedTimer>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <random>

using platform::rich::RtfReader;
using platform::rich::RtfWriter;

namespace {

// Reads damaged input; what the reader makes of it must also write and read again.
void readDamaged(const QByteArray& rtf, QTextDocument& document) {
    RtfReader::read(rtf, document);
    const QString text = document.toRawText();
    QTextDocument again;
    RtfReader::read(RtfWriter::write(document), again);
    // A fatal assertion leaves only this function, so callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE to stop at the first bad input.
    ASSERT_EQ(again.toRawText(), text) << rtf.toStdString();
}

class SampleFile : public testing::TestWithParam<const char*> {};

TEST_P(SampleFile, EveryTruncationReads) {
    const QByteArray sample = TempProgramFolder::fixture(
        QStringLiteral("rich/%1.rtf").arg(QString::fromLatin1(GetParam())));
    ASSERT_FALSE(sample.isEmpty());
    QTextDocument document;
    QString previous;
    // Includes both the empty input and the complete file.
    for (qsizetype length = 0; length <= sample.size(); ++length) {
        ASSERT_NO_FATAL_FAILURE(readDamaged(sample.left(length), document));
        // A longer part never shows less text, up to the last paragraph's end.
        const QString text = document.toRawText();
        // Allows a loss of one character against the previous length: after 10 characters 9 will
        // do, 8 will not.
        ASSERT_GE(text.size() + 1, previous.size()) << length;
        previous = text;
    }
}

TEST_P(SampleFile, RandomDamageReads) {
    const QByteArray sample = TempProgramFolder::fixture(
        QStringLiteral("rich/%1.rtf").arg(QString::fromLatin1(GetParam())));
    // The fixed seed gives the same random numbers in every run, so a failing round can be
    // repeated.
    std::mt19937 random(1251);
    QTextDocument document;
    for (int round = 0; round < 500; ++round) {
        QByteArray damaged = sample;
        const int changes = std::uniform_int_distribution<int>(1, 8)(random);
        for (int i = 0; i < changes; ++i) {
            // The range is taken afresh for each change, since inserting and removing alter the
            // length. Up to 8 removals need a sample of at least 8 bytes, or the range would be
            // empty.
            const auto at = std::uniform_int_distribution<qsizetype>(0, damaged.size() - 1)(random);
            static const char kSyntax[] = "{}\\'*; 0-9azu";
            // sizeof also counts the terminating zero, so with 13 characters it is 14 and the last
            // index is 14-2 = 12.
            const auto pick = std::uniform_int_distribution<int>(0, sizeof kSyntax - 2)(random);
            switch (std::uniform_int_distribution<int>(0, 2)(random)) {
            case 0: damaged[at] = kSyntax[pick]; break;
            case 1: damaged.insert(at, kSyntax[pick]); break;
            default: damaged.remove(at, 1); break;
            }
        }
        ASSERT_NO_FATAL_FAILURE(readDamaged(damaged, document));
    }
}

INSTANTIATE_TEST_SUITE_P(Rtf, SampleFile, testing::Values("wordpad", "word"));

TEST(RtfRobustness, RandomBytesRead) {
    std::mt19937 random(20240101);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> length(0, 300);
    QTextDocument document;
    for (int round = 0; round < 3000; ++round) {
        // Odd rounds start with the RTF header, even ones are random from the first byte.
        QByteArray bytes = round % 2 ? QByteArray("{\\rtf1") : QByteArray();
        const int n = length(random);
        for (int i = 0; i < n; ++i)
            bytes += char(byte(random));
        ASSERT_NO_FATAL_FAILURE(readDamaged(bytes, document));
    }
}

TEST(RtfRobustness, ExtremeInputReadsQuickly) {
    QElapsedTimer timer;
    timer.start();
    QTextDocument document;
    const int depth = 200000;
    RtfReader::read("{\\rtf1" + QByteArray(depth, '{') + "\\b deep" + QByteArray(depth, '}') + "}",
                    document);
    EXPECT_EQ(document.toRawText(), QStringLiteral("deep"));

    // The groups are left open here, so the reader also has to finish from full depth when the
    // input ends.
    RtfReader::read("{\\rtf1 a" + QByteArray(depth, '{') + "b", document);
    EXPECT_EQ(document.toRawText(), QStringLiteral("ab"));

    // The byte count exceeds both the input and the integer range; everything after it counts as
    // binary data, so "b" is lost.
    RtfReader::read("{\\rtf1 a{\\pict\\bin99999999999999999999 }}b}", document);
    EXPECT_EQ(document.toRawText(), QStringLiteral("a"));

    RtfReader::read("{\\rtf1\\uc99999999 \\u1046" + QByteArray(20, 'x') + "}", document);
    EXPECT_EQ(document.toRawText(), QStringLiteral("Жxxxx"));

    RtfReader::read(
        "{\\rtf1\\u99999999999?a\\fs-5 b\\f-2147483648 c\\cf-1 d"
        "\\abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyz e\\'zz}",
        document);
    EXPECT_TRUE(document.toRawText().endsWith(QStringLiteral("abcdezz")));

    QByteArray manyParagraphs("{\\rtf1 ");
    for (int i = 0; i < 20000; ++i)
        manyParagraphs += "x\\par ";
    RtfReader::read(manyParagraphs + "}", document);
    // Each "x" is closed by \par and the last one opens no further block, so the count is 20000
    // and not 20001.
    EXPECT_EQ(document.blockCount(), 20000);
    // The timer has run since the start of the test, so all the inputs above share the five
    // seconds.
    EXPECT_LT(timer.elapsed(), 5000);
}

}  // namespace
