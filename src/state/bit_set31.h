/*
 * Packs ids 31 to a word. An id outside `capacity` reads as absent, and setting or resetting it
 * changes nothing.
 */
#pragma once

#include <array>
#include <cstdint>

#include "support/bytes.h"
#include "support/log.h"

namespace vorthane {

/// A set of ids as save files and packets hold it: 31 bits to an int32 word, the sign bit unused.
template <std::size_t WordCount>
struct BitSet31 {
    static constexpr int bitsPerWord = 31;
    static constexpr int capacity = WordCount * bitsPerWord;

    std::array<std::int32_t, WordCount> words{};

    bool getBit(Storable auto id) const {
        const int bit = static_cast<int>(id);
        return checkIndex(capacity, bit) && (words[bit / bitsPerWord] & maskOf(bit)) != 0;
    }

    void setBit(Storable auto id) {
        const int bit = static_cast<int>(id);
        if (checkIndex(capacity, bit)) words[bit / bitsPerWord] |= maskOf(bit);
    }

    void resetBit(Storable auto id) {
        const int bit = static_cast<int>(id);
        if (checkIndex(capacity, bit)) words[bit / bitsPerWord] &= ~maskOf(bit);
    }

    BitSet31& operator|=(const BitSet31& other) {
        for (std::size_t i = 0; i < WordCount; ++i) words[i] |= other.words[i];
        return *this;
    }

    friend bool operator==(const BitSet31&, const BitSet31&) = default;

private:
    // Id 33 lies in word 33 / 31 = 1 at bit 33 % 31 = 2, so its mask is 4. The shift is 30 at
    // most, which keeps the sign bit clear.
    static constexpr std::int32_t maskOf(int bit) { return 1 << (bit % bitsPerWord); }
};

}  // namespace vorthane
