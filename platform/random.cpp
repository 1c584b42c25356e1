/*
 * Each draw seeds a new 64-bit Mersenne Twister from the clock's tick count and returns its first
 * uniform value.
 */
#include "random.h"

#include <chrono>
#include <random>

namespace platform {

double ClockRandom::next() {
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    std::mt19937_64 generator(static_cast<std::uint64_t>(now));
    return std::uniform_real_distribution<double>(0.0, 1.0)(generator);
}

}  // namespace platform
