/*
 * Overloads that googletest finds by argument-dependent lookup, which is why they sit in the
 * global namespace beside the Qt types; without them it falls back to its generic printing.
 */
#pragma once

// Readable values of Qt types in test failures.

#include <QByteArray>
#include <QSize>
#include <QString>
#include <QStringList>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

inline void PrintTo(const QStringList& list, std::ostream* out) {
    *out << '{';
    // The separator goes before each item but the first: two items print as {"a", "b"}, an empty
    // list as {}.
    for (qsizetype i = 0; i < list.size(); ++i)
        *out << (i ? ", \"" : "\"") << list.at(i).toStdString() << '"';
    *out << '}';
}

inline void PrintTo(const QByteArray& bytes, std::ostream* out) {
    *out << "bytes \"" << bytes.toStdString() << '"';
}

inline void PrintTo(const QSize& size, std::ostream* out) { *out << size.width() << 'x' << size.height(); }
