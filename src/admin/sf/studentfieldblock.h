#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// One student's registration fields from the student record W--W.cfg ([RE] n the label of
// field n, [Inf] n its value), as lines of the label padded to a common width, ": " and the
// value. A "%st" in a value continues it on a new line under the value's first character.
// The fields NAME and GROUP (exactly so written) and the photo field, a value "&F:" and the
// picture's path, give no line.
class StudentFieldBlock {
public:
    // A missing record reads as one without fields.
    static StudentFieldBlock read(const QString& recordPath);

    // The width raised to the longest label of the keys 0 to n of [RE] (the absent key "0"
    // counts as one character) and to the minimum; it never shrinks.
    int widened(int width, int minimum = 0) const;
    // The lines of the shown fields, without line ends.
    QStringList lines(int width) const;
    // The path of the last photo field whose file exists; empty when there is none.
    QString photoPath() const;
    // The number of [Inf] values.
    int fieldCount() const { return static_cast<int>(fields_.size()); }

private:
    struct Field {
        QString label;
        QString value;
    };
    std::vector<Field> fields_;
    int longestLabel_ = 0;
};
