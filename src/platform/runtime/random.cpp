/*
 * Draws from one shared Mersenne Twister, seeded from the random device on first use.
 */
#include "platform/runtime/random.h"

#include "platform/runtime/clock.h"

#include <random>

namespace platform::runtime {

namespace {
std::mt19937& engine() {
    static std::mt19937 generator(std::random_device{}());
    return generator;
}
}  // namespace

double Random::next() {
    return std::uniform_real_distribution<double>(0.0, 1.0)(engine());
}

void Random::randomize() {
    const QDateTime moment = Clock::now();
    const auto msecs = static_cast<std::uint64_t>(moment.toMSecsSinceEpoch());
    // Folds the upper 32 bits into the lower, so both halves affect the seed.
    engine().seed(static_cast<std::uint32_t>(msecs ^ (msecs >> 32)));
}

void Random::seed(std::uint32_t value) { engine().seed(value); }

}  // namespace platform::runtime
