/*
 * Pins the exact RTF text that the writer produces for one document with mixed formatting, a
 * bullet and an empty last paragraph.
 */
#include "documentsketch.h"

#include "platform/rich/rtfwriter.h"

#include <QTextDocument>

#include <gtest/gtest.h>

using platform::rich::CharStyle;
using platform::rich::ParagraphStyle;
using platform::rich::RtfWriter;

namespace {

CharStyle style(double size, bool bold = false, std::optional<std::uint32_t> color = {}) {
    CharStyle s;
    s.font = QStringLiteral("Comic Sans MS");
    s.size = size;
    s.bold = bold;
    s.color = color;
    return s;
}

TEST(RtfWriter, WritesTheRichEditDialect) {
    QTextDocument document;
    document.setDefaultFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    build(document, {{{ParagraphStyle::Center, false},
                      {{QStringLiteral("Ответ: "), style(14.5)},
                       {QStringLiteral("{верно}"), style(14.5, true, 0x0000FF)},
                       {QStringLiteral(" ✓\\"), style(14.5)}}},
                     {{ParagraphStyle::Left, true}, {{QStringLiteral("пункт"), style(12)}}},
                     {{ParagraphStyle::Left, false}, {}}});
    EXPECT_EQ(RtfWriter::write(document).toStdString(),
              "{\\rtf1\\ansi\\ansicpg1251\\deff0{\\fonttbl{\\f0\\fnil\\fcharset204 Comic Sans MS;}"
              "{\\f1\\fnil\\fcharset2 Symbol;}}\r\n"
              "{\\colortbl ;\\red255\\green0\\blue0;}\r\n"
              "\\viewkind4\\uc1\\pard\\qc\\fs29\\'ce\\'f2\\'e2\\'e5\\'f2: "
              "\\b\\cf1\\{\\'e2\\'e5\\'f0\\'ed\\'ee\\}\\b0\\cf0  \\u10003?\\\\\\par\r\n"
              "\\pard{\\pntext\\f1\\'B7\\tab}{\\*\\pn\\pnlvlblt\\pnf1\\pnindent0{\\pntxtb\\'B7}}"
              "\\fi-720\\li720\\fs24\\'ef\\'f3\\'ed\\'ea\\'f2\\par\r\n"
              "\\pard\\par\r\n"
              "}\r\n");
}

}  // namespace
