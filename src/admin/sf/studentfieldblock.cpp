/*
 * Reads a student record into label and value pairs once, then derives the text lines and the
 * photo path from them. The longest label is measured during the read; callers pass their width
 * through widened() before asking for lines(), which lets several records share one alignment.
 */
#include "admin/sf/studentfieldblock.h"

#include "platform/files/clsini.h"
#include "platform/files/filesystem.h"

#include <algorithm>

namespace {

const QString Photo = QStringLiteral("&F:");

// A value that is absent reads as the empty text.
QString present(const QString& value) { return value == ClsINI::missing() ? QString() : value; }

}  // namespace

StudentFieldBlock StudentFieldBlock::read(const QString& recordPath) {
    ClsINI record;
    record.setFileName(recordPath);
    StudentFieldBlock block;
    const QString labels = QStringLiteral("RE");
    const QString values = QStringLiteral("INF");
    for (long n = 0; n <= record.ValuesCount(labels); ++n)
        block.longestLabel_ = std::max(block.longestLabel_, static_cast<int>(record.Value(labels, QString::number(n)).size()));
    // The fields follow the count of values, the width above the count of labels: a label without
    // a value can widen the column though it gives no line.
    for (long n = 1; n <= record.ValuesCount(values); ++n)
        block.fields_.push_back({present(record.Value(labels, QString::number(n))), present(record.Value(values, QString::number(n)))});
    return block;
}

int StudentFieldBlock::widened(int width, int minimum) const { return std::max({width, longestLabel_, minimum}); }

QStringList StudentFieldBlock::lines(int width) const {
    // The value starts after the label padded to width + 1 and the two characters ": ", hence
    // width + 3: 16 spaces for a width of 13.
    const QString continuation = QStringLiteral("\r\n") + QString(width + 3, QLatin1Char(' '));
    QStringList result;
    for (const Field& field : fields_) {
        if (field.value.startsWith(Photo) || field.label == QStringLiteral("NAME") || field.label == QStringLiteral("GROUP"))
            continue;
        const int padding = std::max(0, width - static_cast<int>(field.label.size()) + 1);
        QString value = field.value;
        value.replace(QStringLiteral("%st"), continuation);
        result << field.label + QString(padding, QLatin1Char(' ')) + QStringLiteral(": ") + value;
    }
    return result;
}

QString StudentFieldBlock::photoPath() const {
    QString path;
    for (const Field& field : fields_)
        if (field.value.startsWith(Photo) && platform::files::FileSystem::isFile(field.value.mid(Photo.size())))
            path = field.value.mid(Photo.size());
    return path;
}
