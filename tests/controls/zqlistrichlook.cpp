/*
 * Grabs a control's widget into a pixmap and saves it as a PNG, making the folder first because
 * QPixmap::save creates none.
 */
#include "zqlistrichlook.h"

#include "platform/ui/control.h"

#include <QCoreApplication>
#include <QDir>
#include <QPixmap>

bool saveLook(const platform::ui::Control& control, const QString& name) {
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/looks");
    QDir().mkpath(folder);
    return control.widget()->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"), "PNG");
}
