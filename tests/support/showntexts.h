#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace platform::ui {
class Form;
}

// The texts a window shows its user, read from its controls: the caption, the captions and
// tooltips of its controls and menu items, the items of its drop-down lists, the headers and
// header tips of its tables. What the program's data or the user bring is left out: the text
// of a question and its answer rows, a report, the cells of a table, the items of list boxes
// and name lists, what a text box holds, the fields that the registration script makes.
class ShownTexts {
public:
    struct Text {
        QString where;  // window and control
        QString text;
    };

    static QList<Text> of(const platform::ui::Form& form);

    // The texts that hold words of the other language: under English any Cyrillic letter,
    // under Russian any Latin word of three letters or more. The names given (students,
    // groups, tests, skins, the product title) and the technical words allowed are no words of
    // either language.
    static QStringList foreign(const QList<Text>& texts, bool english, const QStringList& names);
    static QStringList foreign(const QStringList& texts, bool english, const QStringList& names);
};
