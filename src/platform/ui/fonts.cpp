/*
 * Translates old face names into look-alike families, either on request or by registering them
 * with Qt as substitutions. One constant table feeds the lookup, the existence test and the
 * registration, so a new row reaches all three.
 */
#include "platform/ui/fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QHash>

namespace platform::ui {

namespace {

// Keys must stay in upper case, because the lookups convert the face to upper case first.
const QHash<QString, QString>& lookAlikes() {
    static const QHash<QString, QString> map = {
        {QStringLiteral("MS SANS SERIF"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("MICROSOFT SANS SERIF"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("ARIAL"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("TAHOMA"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("VERDANA"), QStringLiteral("Liberation Sans")},
        // Comfortaa holds the Cyrillic letters that Comic Neue lacks.
        {QStringLiteral("COMIC SANS MS"), QStringLiteral("Comfortaa")},
        {QStringLiteral("COURIER NEW"), QStringLiteral("Liberation Mono")},
        {QStringLiteral("COURIER"), QStringLiteral("Liberation Mono")},
        {QStringLiteral("TIMES NEW ROMAN"), QStringLiteral("Liberation Serif")},
    };
    return map;
}

}  // namespace

// " Arial " is looked up as "ARIAL" and gives "Liberation Sans"; a face outside the table comes
// back exactly as passed, blanks included.
QString Fonts::family(const QString& face) {
    const auto it = lookAlikes().constFind(face.trimmed().toUpper());
    if (it != lookAlikes().constEnd())
        return it.value();
    return face;
}

QStringList Fonts::screenFonts() {
    QStringList faces = QFontDatabase::families();
    faces.sort(Qt::CaseInsensitive);
    return faces;
}

// The static's initialiser runs once per process, so FontSpec::toQFont can call this for each font
// at little cost.
void Fonts::installSubstitutions() {
    // Qt compares family names without regard to case.
    static const bool installed = [] {
        const QHash<QString, QString>& map = lookAlikes();
        for (auto it = map.constBegin(); it != map.constEnd(); ++it)
            QFont::insertSubstitution(it.key(), it.value());
        return true;
    }();
    Q_UNUSED(installed);
}

bool Fonts::exists(const QString& face) {
    // A mapped face counts as present without asking the font database.
    if (lookAlikes().contains(face.trimmed().toUpper()))
        return true;
    return QFontDatabase::families().contains(face, Qt::CaseInsensitive);
}

}  // namespace platform::ui
