#pragma once

#include <cstddef>

// The process's memory as the kernel and the heap count it, for the benchmarks' peak figures.
namespace MemoryUse {

// The peak resident size starts again from the current one.
void resetPeak();
double residentBytes();
double peakResidentBytes();
// The bytes the heap holds for the program.
std::size_t heapInUse();

// The height that some work took: the larger of the peak resident size's growth and the memory
// the heap still holds after it (which the growth misses where freed memory is used again).
class Peak {
public:
    Peak();
    double bytes() const;

private:
    double residentBefore_;
    std::size_t heapBefore_;
};

}  // namespace MemoryUse
