#pragma once

#include <cstdint>

namespace vorthane {

/// Where a random item comes from. Each source has its own odds for the drop groups.
enum class DropSourceKind : std::int32_t {
    None = -1,
    Floor = 0,
    Chest = 1,
    LockedChest = 2,
    Container = 3,
    Grass = 4,
    FineEquipment = 5,
    Material = 6,
    Potion = 7,
    Weapon = 8,
    Amulet = 9,
    Missile = 10,
    BasicPotion = 11,
    Scroll = 12,
    ElderScroll = 13,
    Armor = 14,
    Nothing = 15,
    Ring = 16,
    Food = 17,
    RangedWeapon = 18,
    Ammunition = 19,
    Gold = 20,
    RewardChest = 21,
    Remains = 22,
    Hoard = 23,
    UpgradeScroll = 24,
    DewyGrass = 25,
};

constexpr int dropSourceKindCount = 26;

}  // namespace vorthane
