#pragma once

#include <cstdint>

namespace vorthane {

/// The kinds of work that the crafting screen does.
enum class CraftCategory : std::int32_t {
    Cooking = 0,
    Brewing = 1,
    Artifact = 2,
    Accessory = 3,
    Arrows = 4,
    Goods = 5,
    PlainWeapon = 6,
    PlainArmor = 7,
    Breaking = 8,
};

/// Whether the player picks some of the parts, rather than the recipe naming them all.
constexpr bool hasChosenParts(CraftCategory category) {
    return category < CraftCategory::Arrows || category == CraftCategory::Breaking;
}

/// Whether it is done at a structure, while the turn loop waits.
constexpr bool isStationCraft(CraftCategory category) {
    return category == CraftCategory::Cooking || category == CraftCategory::Brewing;
}

}  // namespace vorthane
