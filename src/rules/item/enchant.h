#pragma once

#include <cstdint>

namespace vorthane {

/// A magic laid on a weapon or a piece of armour, which may fire on each blow.
enum class Enchant : std::int32_t {
    None = -1,

    // Weapons.
    Fire = 0,
    Venom = 1,
    Frost = 2,
    Lightning = 3,
    Stunning = 4,
    Death = 5,
    Vampiric = 6,

    // Armour and shields.
    Repulsion = 7,
    Thorns = 8,
    Siphon = 9,
    MirrorImage = 10,
    Roots = 11,
    Shockwave = 12,
    Absorption = 13,
    Dazzling = 14,
};

constexpr int enchantCount = 15;

}  // namespace vorthane
