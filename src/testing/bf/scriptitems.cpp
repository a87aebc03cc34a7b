/*
 * Splits a registration return into key and value items and looks values up by key.
 */
#include "testing/bf/scriptitems.h"

QList<ScriptItem> ScriptItems(const QString& scriptReturn) {
    QList<ScriptItem> items;
    QString rest = scriptReturn;
    for (qsizetype end = rest.indexOf(QLatin1Char('_')); end >= 0; end = rest.indexOf(QLatin1Char('_'))) {
        const QString item = rest.left(end);
        // Only the first colon splits: "NAME:a:b_" gives the key NAME and the value "a:b".
        const qsizetype colon = item.indexOf(QLatin1Char(':'));
        if (colon < 0)
            items.append({item, QString()});
        else
            items.append({item.left(colon), item.mid(colon + 1)});
        rest = rest.mid(end + 1);
    }
    return items;
}

QString ScriptValue(const QList<ScriptItem>& items, const QString& key) {
    // The loop runs to the end, so a later duplicate replaces an earlier value.
    QString value;
    for (const ScriptItem& item : items)
        if (item.key == key)
            value = item.value;
    return value;
}
