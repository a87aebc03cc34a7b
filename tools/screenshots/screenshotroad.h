#pragma once

#include "platform/ui/scriptedinteraction.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>

class BF;
class QWidget;

// A student's road through the real windows on a copy of the program's data, with the
// pictures of it saved on the way: the entry form, a question in the plain look and in the
// "Sky" skin, the results view, and then the administrator's settings, the results log and a
// question in the editor. The clock and the locale are fixed, so every rendering
// shows the same questions, values and dates. The conversation with the user is scripted.
class ScreenshotRoad {
public:
    ScreenshotRoad(const QString& programData, const QString& outputFolder);

    // Renders every picture; false after a fault, which has been reported on stderr.
    bool render();

private:
    void useSkin(const QString& skin) const;
    // Main with the entry form answered by atEntryForm, which must close it.
    void startProgram(const std::function<void(BF&)>& atEntryForm);
    // The program ends: every window and the module state are gone, the files stay.
    void endProgram();
    void signIn(BF& bf) const;
    // Skips questions until the file of that name is on screen.
    void skipTo(const QString& file) const;
    // Answers every question that is left, from the table of the sample test.
    void finish() const;
    void save(QWidget* window, const QString& name);

    QString output_;
    QTemporaryDir folder_;
    platform::ui::ScriptedInteraction* script_;
    QStringList faults_;
};
