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

// The clock is mixed into the state, as the original platform's Randomize does: two reseeds
// in the same millisecond give different draws.
void Random::randomize() {
    const auto msecs = static_cast<std::uint64_t>(Clock::now().toMSecsSinceEpoch());
    std::mt19937& generator = engine();
    const std::uint32_t state[] = {static_cast<std::uint32_t>(generator()), static_cast<std::uint32_t>(generator())};
    std::seed_seq mixed{state[0], state[1], static_cast<std::uint32_t>(msecs), static_cast<std::uint32_t>(msecs >> 32)};
    generator.seed(mixed);
}

void Random::seed(std::uint32_t value) { engine().seed(value); }

}  // namespace platform::runtime
