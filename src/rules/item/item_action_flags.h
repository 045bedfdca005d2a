#pragma once

#include <cstdint>

namespace vorthane {

/// What the hero can do with an item, as a set of bits.
enum class ItemActionFlags : std::uint32_t {
    None = 0,
    Eat = 0x01,
    Drop = 0x02,
    Throw = 0x04,
    Equip = 0x08,
    Use = 0x10,
    Operate = 0x20,
    Plant = 0x40,
    Learn = 0x1000,
    Bag = 0x8000,
};

constexpr ItemActionFlags operator|(ItemActionFlags a, ItemActionFlags b) {
    return static_cast<ItemActionFlags>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}

constexpr bool hasAction(ItemActionFlags flags, ItemActionFlags action) {
    return (static_cast<std::uint32_t>(flags) & static_cast<std::uint32_t>(action)) != 0;
}

}  // namespace vorthane
