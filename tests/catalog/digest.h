#pragma once

#include <bitset>
#include <cstdint>
#include <string>

#include "support/enums.h"

namespace vorthane {

/// A 64-bit FNV-1a hash of what is fed to it. Numbers go in as four little-endian bytes whatever the machine, so a
/// digest is the same on every build and every run.
class Digest {
public:
    Digest& add(std::int32_t value) {
        auto bits = static_cast<std::uint32_t>(value);
        for (int byte = 0; byte < 4; ++byte, bits >>= 8) addByte(static_cast<std::uint8_t>(bits));
        return *this;
    }
    Digest& add(Enum auto value) { return add(toInt(value)); }

    template <std::size_t size>
    Digest& add(const std::bitset<size>& bits) {
        for (std::size_t bit = 0; bit < size; bit += 8) {
            std::uint8_t byte = 0;
            for (std::size_t index = 0; index < 8 && bit + index < size; ++index) {
                byte |= static_cast<std::uint8_t>(bits[bit + index] ? 1U << index : 0U);
            }
            addByte(byte);
        }
        return *this;
    }

    std::uint64_t value() const { return hash_; }
    /// Sixteen lower-case hex digits.
    std::string hex() const;

private:
    static constexpr std::uint64_t offsetBasis = 0xcbf29ce484222325;
    static constexpr std::uint64_t prime = 0x100000001b3;

    void addByte(std::uint8_t byte) {
        hash_ ^= byte;
        hash_ *= prime;
    }

    std::uint64_t hash_ = offsetBasis;
};

}  // namespace vorthane
