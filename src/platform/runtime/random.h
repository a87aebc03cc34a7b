#pragma once

#include <cstdint>

namespace platform::runtime {

// The program's one pseudo-random generator.
class Random {
public:
    // The next number, uniform in [0, 1).
    static double next();
    // Reseed from the clock mixed into the present state: draws after two reseeds in the
    // same millisecond differ; the same seed and the same clock repeat the sequence.
    static void randomize();
    // Reseed with a fixed value (tests).
    static void seed(std::uint32_t value);
};

}  // namespace platform::runtime
