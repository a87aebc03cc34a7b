#pragma once

#include "testing/nf/controlkind.h"

#include <QString>
#include <QStringList>

class NF;

// Reads a registration script into the registration form: cuts the statements, runs the
// commands, creates the controls and sets their properties, moving the layout cursor as it
// goes. A statement whose value breaks its form is skipped and noted.
class FormScriptReader {
public:
    explicit FormScriptReader(NF& form) : form_(form) {}

    // Builds the form from the script text; gives every skipped statement with its fault.
    QStringList read(QString script);

private:
    // False when the command ends the reading.
    bool command();
    void create(const QString& value);
    void property(const QString& key, const QString& value);
    // Notes the current statement as skipped.
    void skip(const QString& fault);

    NF& form_;
    ControlKind kind_ = ControlKind::None;
    double x_ = 0;
    double y_ = 0;
    QString statement_;
    QStringList faults_;
};
