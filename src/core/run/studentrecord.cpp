#include "core/run/studentrecord.h"

#include "core/langtext.h"
#include "core/scramble.h"
#include "platform/errors/error.h"
#include "platform/files/clsini.h"
#include "platform/files/filesystem.h"
#include "platform/text/conversions.h"

using platform::files::FileSystem;
using platform::text::Conversions;

namespace {
const QString Art = QStringLiteral("ART");
QString key(std::size_t i) { return QStringLiteral("r") + QString::number(i + 1); }
}  // namespace

StudentRecord::StudentRecord(const QString& userFolder) : path_(userFolder + QStringLiteral("\\W--W.cfg")) {}

StudentRecord::Totals StudentRecord::totals(QStringList& faults) const {
    ClsINI ini;
    ini.setFileName(path_);
    Totals totals{};
    // A rewrite would lose them.
    if (ini.unreadLines() > 0)
        faults << LangMessage(QStringLiteral("SYS"), QStringLiteral("UnreadLines"),
                              {{"count", QString::number(ini.unreadLines())}});
    for (std::size_t i = 0; i < totals.size(); ++i) {
        if (!ini.ValueExists(Art, key(i)))
            continue;
        try {
            totals[i] = Conversions::toLong(UnscrambleText(ini.Value(Art, key(i))));
        } catch (const platform::Error&) {
            faults << QStringLiteral("[ART] ") + key(i);
        }
    }
    return totals;
}

void StudentRecord::setTotals(const Totals& totals) const {
    ClsINI ini;
    ini.setFileName(path_);
    for (std::size_t i = 0; i < totals.size(); ++i)
        ini.setValue(Art, key(i), ScrambleText(QString::number(totals[i])));
    ini.UpdateFile();
}

void StudentRecord::keepDamagedCopy() const { FileSystem::copyFile(path_, damagedPath(), true); }
