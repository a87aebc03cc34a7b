/*
 * Filters a name one character at a time against two tables of permitted characters.
 */
#include "testing/bf/studentname.h"

namespace {

const QString Letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZАБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ");
const QString Signs = QStringLiteral("0123456789 .,!()@#");

bool isLetter(QChar c) { return Letters.contains(QString(c).toUpper()); }

}  // namespace

QString CleanStudentName(const QString& typed) {
    QString clean;
    for (const QChar c : typed) {
        // While nothing is kept yet, only a letter may start the name: "1Anna-2" gives "Anna2",
        // losing the leading digit and the hyphen.
        if (clean.isEmpty() ? isLetter(c) : isLetter(c) || Signs.contains(QString(c).toUpper()))
            clean += c;
    }
    return clean;
}
