#pragma once

#include <cstdint>

namespace vorthane {

/// A row of the recipe table. The rows of artifacts and accessories go by their product: see `Item::getRecipeId`.
enum class RecipeId : std::int32_t {
    None = -1,
    FirstAccessory = 30,
    LastAccessory = 44,
    WoodenArrows = 45,
    IronArrows = 46,
    RepairKit = 47,
    PlainWeapon = 58,
    PlainArmor = 59,
    Decompose = 60,
    StarIronArrows = 67,
    Torch = 68,
    MasterRepairKit = 74,
};

constexpr int recipeCount = 75;

}  // namespace vorthane
