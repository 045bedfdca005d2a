#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace vorthane {

/// A small generator (SplitMix64) that gives the same sequence for a seed on every platform.
class RandomSource {
public:
    explicit constexpr RandomSource(std::uint64_t seed = 0) : state_(seed) {}

    constexpr std::uint64_t next() {
        std::uint64_t mixed = state_ += 0x9E3779B97F4A7C15;
        mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9;
        mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EB;
        return mixed ^ (mixed >> 31);
    }

    /// A value in [0, 1).
    constexpr float uniform() { return static_cast<float>(next() >> 40) * 0x1p-24F; }

    /// A value in [0, 2^31).
    constexpr std::int32_t next31() { return static_cast<std::int32_t>(next() >> 33); }

private:
    std::uint64_t state_;
};

/// A seed from the operating system, for what must not be guessed or repeated.
std::uint64_t unpredictableSeed();

/// The one random source of the rules. Decoration draws from the engine's own, so drawing never changes a game.
namespace rng {

inline constexpr int defaultScale = 1'000'000;

void seed(std::uint64_t seed);

/// A value in [0, 1).
float uniform();

/// A value in [0, 2^31).
std::int32_t next31();

/// An index below `count`: a uniform value times `scale`, modulo `count`. With nothing to choose from, 0.
int index(int count, int scale = defaultScale);

/// An integer from `low` to `high`, both included. With an empty range, `low`.
int between(int low, int high, int scale = defaultScale);

/// Passes when a uniform value is at most `probability`.
bool chance(float probability);

/// Swaps two random places, ten times for each element.
void shuffle(auto&& items) {
    const int count = static_cast<int>(std::size(items));
    for (int swaps = 10 * count; swaps > 0; --swaps) {
        const int first = index(count);
        const int second = index(count);
        std::swap(items[first], items[second]);
    }
}

}  // namespace rng
}  // namespace vorthane
