// The registration script: any text builds a registration form, skipping what it cannot use,
// without a prompt, a failure or a hang.

#include "fuzzapplication.h"
#include "platform/text/codepage.h"
#include "testing/nf/formscriptreader.h"
#include "testing/nf/nf.h"

#include <cstdint>
#include <memory>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzApplication::start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString script = platform::text::CodePage::decode(
        QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    {
        const auto form = std::make_unique<NF>();
        form->load();
        FormScriptReader(*form).read(script);
    }
    FuzzApplication::settle();
    return 0;
}
