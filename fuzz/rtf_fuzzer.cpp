// The RTF reader: any bytes read; what was read writes and reads back with the same text.

#include "fuzzapplication.h"
#include "platform/rich/rtfreader.h"
#include "platform/rich/rtfwriter.h"

#include <QTextDocument>

#include <cstdint>
#include <cstdlib>

using platform::rich::RtfReader;
using platform::rich::RtfWriter;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzApplication::start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray rtf(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    RtfReader::isRtf(rtf);
    QTextDocument document;
    RtfReader::read(rtf, document);
    QTextDocument again;
    RtfReader::read(RtfWriter::write(document), again);
    if (again.toRawText() != document.toRawText())
        abort();
    return 0;
}
