#pragma once

#include <QList>
#include <QObject>
#include <QString>

class ClsINI;

// The editor's captions are keyed by each item's number in the window's stored order: the
// stem is the number as three digits ("001"), the keys stem & ".CAP" and stem & ".TTT" of
// the language section. The font-name menu items (named cF) are not counted, so the numbers
// do not depend on the fonts installed. Command buttons, labels and frames take caption and
// tooltip, menu items their caption; every other item is only counted.
class CaptionWalk {
public:
    static QString stem(int number);
    // The number each counted item gets, in the order given (0 for a skipped item).
    static QList<int> numbers(const QList<QObject*>& items);
    // The items' captions and tooltips from the language (LangValue).
    static void apply(const QList<QObject*>& items, const QString& section);
    // The inverse: the items' captions and tooltips into the language texts (not the file).
    static void store(const QList<QObject*>& items, ClsINI& lang, const QString& section);
};
