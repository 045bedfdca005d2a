#pragma once

#include <cstdint>

namespace vorthane {

/// Where the hero wears an item. A two-handed weapon occupies both `OffHand` and `MainHand`.
enum class EquipmentSlot : std::int32_t {
    None = -1,
    OffHand = 0,
    MainHand = 1,
    Missile = 2,  ///< A bow or a thrown weapon.
    Armour = 3,
    Ring1 = 4,
    Ring2 = 5,
    Rune1 = 6,
    Rune2 = 7,
    Rune3 = 8,
    Rune4 = 9,
    Rune5 = 10,
};

inline constexpr int equipmentSlotCount = 11;

}  // namespace vorthane
