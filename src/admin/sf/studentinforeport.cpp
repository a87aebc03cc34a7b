/*
 * Builds the student report as one text and writes it to the program folder. For each student it
 * reads the record, raises the common label width, then lays out the name, group, fields and photo
 * path with that width. Trace lines mark each step, so a log shows which student was being
 * handled.
 */
#include "admin/sf/studentinforeport.h"

#include "admin/sf/studentfieldblock.h"
#include "admin/sf/studentrows.h"
#include "core/log.h"
#include "platform/files/filesystem.h"
#include "platform/files/programfolder.h"
#include "platform/runtime/clock.h"
#include "platform/text/conversions.h"

#include <algorithm>

using platform::text::Conversions;

namespace {

// Wider than the longest of the fixed labels, which has 10 characters, so these align even for a
// student without fields.
constexpr int NarrowestLabels = 13;
const QString LineEnd = QStringLiteral("\r\n");

void log(const QString& tag) { LogLine(tag, true); }

// A line of the report's layout: the label padded to the width and one space more, ": ", the value.
QString line(const QString& label, int width, const QString& value) {
    // Pads as StudentFieldBlock::lines() does, so both kinds of line align. A label of 3
    // characters at width 13 gets 11 spaces, and the value starts at character 17.
    return label + QString(std::max(0, width - static_cast<int>(label.size()) + 1), QLatin1Char(' ')) +
           QStringLiteral(": ") + value;
}

}  // namespace

QString StudentInfoReport::path() {
    return platform::files::ProgramFolder::path() + QStringLiteral("\\Информация о студентах.txt");
}

QString StudentInfoReport::compose(const std::vector<Student>& students) {
    const QDateTime now = platform::runtime::Clock::now();
    QString text = QStringLiteral("Информация на ") + Conversions::shortDate(now.date()) + QStringLiteral("   ") +
                   Conversions::timeOfDay(now.time()) + LineEnd + LineEnd + LineEnd;
    log(QStringLiteral("<SGF.SetINF.T-01>"));
    int width = 0;
    for (std::size_t r = 0; r < students.size(); ++r) {
        const QString tag = QStringLiteral("<SGF.SetINF.T-0j.") + QString::number(r);
        log(tag + QStringLiteral(".0>"));
        const StudentFieldBlock block = StudentFieldBlock::read(StudentRows::recordPath(students[r].group, students[r].student));
        // Kept across students and raised before the lines are made: longest labels of 10, 18 and
        // 9 give widths of 13, 18 and 18.
        width = block.widened(width, NarrowestLabels);
        log(tag + QStringLiteral(".1>"));
        const QStringList lines = block.lines(width);
        const QString photo = block.photoPath();
        log(tag + QStringLiteral(".2>"));
        log(tag + QStringLiteral(".2P0>"));
        text += QStringLiteral("Информация о студенте №") + QString::number(r + 1) + LineEnd;
        // The block names whom it is about, as the statistics window's table does.
        text += line(QStringLiteral("Имя"), width, students[r].student) + LineEnd;
        text += line(QStringLiteral("Группа"), width, students[r].group) + LineEnd;
        log(tag + QStringLiteral(".2P1>"));
        // Without fields, the line end alone would put a blank line between the group and the
        // photo.
        if (!lines.isEmpty())
            text += lines.join(LineEnd) + LineEnd;
        log(tag + QStringLiteral(".2P2>"));
        text += line(QStringLiteral("Фотография"), width, photo) + LineEnd + LineEnd;
        log(tag + QStringLiteral(".2P3>"));
        text += LineEnd + LineEnd;
        log(QStringLiteral("<SGF.SetINF.T-0i.") + QString::number(block.fieldCount() + 1) + QStringLiteral(".3>"));
    }
    return text;
}

void StudentInfoReport::write(const std::vector<Student>& students) {
    // Every record is read before the write begins, so an error while composing leaves the file
    // untouched.
    const QString text = compose(students);
    log(QStringLiteral("<SGF.SetINF.T-02>"));
    platform::files::FileSystem::writeText(path(), text);
    log(QStringLiteral("<SGF.SetINF.T-03>"));
}
