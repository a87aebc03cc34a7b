#pragma once

#include <QList>
#include <QString>

// One item of a filled registration return: "key:value_". An item without ":" is all key.
struct ScriptItem {
    QString key;
    QString value;
};

// The items of a registration return, in order; text after the last "_" is no item.
QList<ScriptItem> ScriptItems(const QString& scriptReturn);

// The value of the last item of that key (keys compared exactly); empty when there is none.
QString ScriptValue(const QList<ScriptItem>& items, const QString& key);
