// The evaluator: any text gives a finite value or one of its errors, within the stack and in
// time.

#include "core/ex.h"
#include "core/state.h"
#include "platform/errors/error.h"
#include "platform/runtime/clock.h"
#include "platform/text/codepage.h"

#include <QByteArray>

#include <cmath>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // rnd draws from the clock: a fixed one keeps every run of an input the same.
    platform::runtime::Clock::setFixed(QDateTime(QDate(2024, 3, 1), QTime(10, 0)));
    state().VarValues = {0, 5, -2.5, 1e300};
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = platform::text::CodePage::decode(
        QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    try {
        if (!std::isfinite(EX().Value(text)))
            abort();
    } catch (const platform::Error&) {
    }
    return 0;
}
