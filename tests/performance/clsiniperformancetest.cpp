// A results log of many records: loading it and reading every value take time in proportion
// to its size.

#include "platform/files/clsini.h"
#include "platform/files/filesystem.h"
#include "support/tempprogramfolder.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include <sys/resource.h>

using platform::files::FileSystem;

namespace {

// Keys like those of a result record, and the lengths of their plain values.
struct Field {
    const char* key;
    int length;
};
constexpr std::array<Field, 8> fields{{{"WHOS", 14},
                                       {"GRDE", 5},
                                       {"WHAT", 9},
                                       {"WHEN", 10},
                                       {"WHNN", 8},
                                       {"BL", 3},
                                       {"RA", 3},
                                       {"SCPR", 4}}};

// A scrambled-looking value: four digits per character, different for every record and key.
QByteArray scrambledValue(long record, std::size_t field) {
    QByteArray value;
    const int length = fields[field].length;
    value.reserve(4 * length);
    for (int i = 0; i < length; ++i) {
        const long code = (record * 31 + static_cast<long>(field) * 7 + i) % 256;
        value.append(char('0' + code / 100)).append(char('0' + code / 10 % 10)).append(char('0' + code % 10));
        value.append(char('1' + (record + i) % 9));
    }
    return value;
}

QByteArray resultsLog(long records) {
    QByteArray bytes;
    bytes.reserve(records * 300);
    for (long record = 1; record <= records; ++record) {
        bytes.append('[').append(QByteArray::number(record)).append("]\r\n");
        for (std::size_t field = 0; field < fields.size(); ++field)
            bytes.append(fields[field].key).append('=').append(scrambledValue(record, field)).append("\r\n");
        bytes.append("\r\n");
    }
    return bytes;
}

// Loads the log and reads every value of every record by its number; returns the seconds
// that took.
double readEveryValue(ClsINI& log, const QString& path, long records) {
    QElapsedTimer timer;
    timer.start();
    log.setFileName(path);
    qsizetype read = 0;
    for (long record = 1; record <= log.SectionsCount(); ++record) {
        const QString section = QString::number(record);
        for (const Field& field : fields)
            read += log.Value(section, QLatin1String(field.key)).size();
    }
    const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;

    qsizetype perRecord = 0;
    for (const Field& field : fields)
        perRecord += 4 * field.length;
    EXPECT_EQ(log.SectionsCount(), records);
    EXPECT_EQ(read, perRecord * records);
    return seconds;
}

// The values read are those of the file.
void expectValuesOfTheFile(const ClsINI& log, long records) {
    for (const long record : {1L, records / 2, records}) {
        SCOPED_TRACE(record);
        for (std::size_t field = 0; field < fields.size(); ++field)
            EXPECT_EQ(log.Value(QString::number(record), QLatin1String(fields[field].key)),
                      QString::fromLatin1(scrambledValue(record, field)));
    }
}

// A record added is written after all others, and they are written back as they were.
void expectARecordAdded(ClsINI& log, const QByteArray& original, long records) {
    const QString added = QString::number(records + 1);
    QByteArray addedRecord = "[" + added.toLatin1() + "]\r\n";
    for (const Field& field : fields) {
        log.setValue(added, QLatin1String(field.key), QStringLiteral("1234"));
        addedRecord.append(field.key).append("=1234\r\n");
    }
    addedRecord.append("\r\n");
    EXPECT_TRUE(log.UpdateFile());
    EXPECT_TRUE(FileSystem::readBytes(log.FileName()) == original + addedRecord);
}

TEST(ClsIniPerformanceTest, AResultsLogIsReadInTimeProportionalToItsSize) {
    const TempProgramFolder folder;
    constexpr long smallSize = 25'000;
    constexpr long largeSize = 100'000;
    const QByteArray small = resultsLog(smallSize);
    const QByteArray large = resultsLog(largeSize);
    folder.writeBytes(QStringLiteral("Zero/Small.cfg"), small);
    folder.writeBytes(QStringLiteral("Zero/SN.cfg"), large);

    // The best of five interleaved rounds, so that a burst of other work on the machine does
    // not decide the ratio. Four times the records take four times as long when the reading is
    // linear and sixteen times when it is quadratic; caches make a large file somewhat slower
    // per record, so the bound lies between.
    ClsINI smallLog;
    ClsINI largeLog;
    double smallSeconds = 1e9;
    double largeSeconds = 1e9;
    for (int round = 0; round < 5; ++round) {
        smallSeconds = std::min(smallSeconds, readEveryValue(smallLog, QStringLiteral("Zero\\Small.cfg"), smallSize));
        largeSeconds = std::min(largeSeconds, readEveryValue(largeLog, QStringLiteral("Zero\\SN.cfg"), largeSize));
    }
    RecordProperty("seconds_25000", QString::number(smallSeconds).toStdString());
    RecordProperty("seconds_100000", QString::number(largeSeconds).toStdString());
    EXPECT_LT(largeSeconds / smallSeconds, 8.0)
        << smallSeconds << " s for 25,000 records, " << largeSeconds << " s for 100,000";
    EXPECT_LT(largeSeconds, 2.0) << largeSeconds << " s for 100,000 records";

    expectValuesOfTheFile(smallLog, smallSize);
    expectValuesOfTheFile(largeLog, largeSize);
    expectARecordAdded(smallLog, small, smallSize);
}

}  // namespace

namespace {

// The peak memory of the process so far, in bytes.
long peakBytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss * 1024L;
}

// A run's report is set again at every answer and grows with it: the texts it replaced must not
// stay in memory, or a long run costs memory in proportion to the square of its length.
TEST(ClsIniPerformanceTest, AValueSetAgainAndAgainKeepsNoEarlierText) {
    ClsINI state;
    QString report;
    const long before = peakBytes();
    for (int answer = 0; answer < 1500; ++answer) {
        report += QString(200, QLatin1Char('0' + answer % 10));
        state.setValue(QStringLiteral("Inf"), QStringLiteral("Serkn"), report);
    }
    EXPECT_EQ(state.Value(QStringLiteral("Inf"), QStringLiteral("Serkn")).size(), 1500 * 200);
    // Kept whole, the earlier reports would take 450 MB.
    EXPECT_LT(peakBytes() - before, 40L * 1000 * 1000);
}

}  // namespace
