/*
 * Keeps one generator behind the `rng` functions, so each draw shifts what later calls get.
 */
#include "support/random.h"

#include <random>

namespace vorthane {

std::uint64_t unpredictableSeed() {
    std::random_device device;
    return (std::uint64_t{device()} << 32) | device();
}

namespace rng {
namespace {
RandomSource source;
}

void seed(std::uint64_t seed) {
    source = RandomSource(seed);
}

float uniform() {
    return source.uniform();
}

std::int32_t next31() {
    return source.next31();
}

int index(int count, int scale) {
    // Drawn even when `count` is 0, so the sequence advances equally. Half of 1000000 with a count
    // of 6 gives 500000 % 6 = 2.
    const int drawn = static_cast<int>(uniform() * static_cast<float>(scale));
    return count > 0 ? drawn % count : 0;
}

int between(int low, int high, int scale) {
    return low + index(high - low + 1, scale);
}

bool chance(float probability) {
    return uniform() <= probability;
}

}  // namespace rng
}  // namespace vorthane
