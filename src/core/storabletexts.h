#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Values the user types that are stored in the code page of the data files. A character the
// code page cannot hold would be stored as "?": such a value is refused with one message that
// names each field and its characters.
class StorableTexts {
public:
    struct Field {
        QString name;
        QString value;
    };

    // One line per field that holds such characters: its name and the characters; empty when
    // every value fits.
    static QStringList faults(const QList<Field>& fields);
    // What the user is told when a field holds such characters: the faults and what to do;
    // empty when every value fits.
    static QString refusal(const QList<Field>& fields);
    // Tells the user the refusal, ending with `outcome` (what was not done), when a field holds
    // such characters; true when every value fits.
    static bool fit(const QList<Field>& fields, const QString& outcome);
};
