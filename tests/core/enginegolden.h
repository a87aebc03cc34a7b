#pragma once

#include "core/scramble.h"
#include "platform/text/codepage.h"

#include <QByteArray>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>

// The lines of an INI file the program wrote, with every value unscrambled: "[section]" and
// "key=plain value", in the file's order, blank lines kept. The file must be in the code
// page with CR LF line ends only. The values of the sections named in plainSections stay
// as they are.
inline QStringList unscrambledLines(const QByteArray& bytes, const QStringList& plainSections = {}) {
    EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n")) << "every line ends with CR LF";
    EXPECT_EQ(bytes.count('\r'), bytes.count("\r\n"));
    QStringList lines = platform::text::CodePage::decode(bytes).split(QStringLiteral("\r\n"));
    bool plain = false;
    for (QString& line : lines) {
        const qsizetype equals = line.indexOf(u'=');
        if (line.startsWith(u'['))
            plain = plainSections.contains(line.mid(1, line.size() - 2), Qt::CaseInsensitive);
        if (plain || line.startsWith(u'[') || equals < 0)
            continue;
        const QString value = line.mid(equals + 1);
        EXPECT_TRUE(value.size() % 4 == 0 && std::all_of(value.begin(), value.end(), [](QChar c) { return c.isDigit(); }))
            << "scrambled digits: " << line.toStdString();
        line = line.left(equals + 1) + UnscrambleText(value);
    }
    return lines;
}
