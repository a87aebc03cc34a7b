/*
 * Passes text to and from the application's clipboard through Qt, so a QGuiApplication must exist
 * before any call.
 */
#include "platform/ui/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace platform::ui {

QString Clipboard::text() { return QGuiApplication::clipboard()->text(); }
void Clipboard::setText(const QString& text) { QGuiApplication::clipboard()->setText(text); }
void Clipboard::clear() { QGuiApplication::clipboard()->clear(); }

}  // namespace platform::ui
