#pragma once

#include <QByteArray>

// Damaged contents of a file, made from its sound content.
namespace damage {

// Bytes that no writer of the program makes: NULs, the code page's unused byte, field and
// section marks, lone CRs and LFs, high bytes.
QByteArray garbage();
// The first half of the content, as a copy that stopped half-way leaves it.
QByteArray truncated(const QByteArray& sound);
// The same text written in UTF-8 with the byte-order mark, as an editor saves it.
QByteArray utf8(const QByteArray& sound);
// The same text written in UTF-16 with the byte-order mark.
QByteArray utf16(const QByteArray& sound);

}  // namespace damage
