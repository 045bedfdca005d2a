#pragma once

#include <cstdint>

#include "rules/item/item_option.h"
#include "rules/item/item_type.h"
#include "rules/item/recipe_id.h"

namespace vorthane {

enum class RecipeKind : std::int32_t { Etc = 0, Weapon = 1, Armor = 2, Accessory = 3 };

/// How fine a recipe's materials are, which sets the price of crafting it instantly.
enum class RecipeQuality : std::int32_t { None = -1, Plain = 0, Good = 1, Fine = 2 };

/// The grade of the recipes that every account knows and that have no level.
constexpr int commonRecipeGrade = -1;

struct RecipeRow {
    RecipeKind kind = RecipeKind::Etc;
    /// 1 to 4, or `commonRecipeGrade`.
    int grade = commonRecipeGrade;
    /// `None` for the two makers of plain equipment and for decomposing.
    ItemType product = ItemType::None;
    RecipeQuality quality = RecipeQuality::None;
    ItemType materialA = ItemType::None;
    /// Accessories name none here: each run draws theirs. Ask `Item::getRecipeItemInfo` for what a craft takes.
    ItemType materialB = ItemType::None;
    ItemBuff option = ItemBuff::None;
    /// The most options that the product rolls.
    int randomOptions = 0;
    float classRateBase = 0;
    /// The best floor from which boxes may hold the recipe.
    int unlockFloor = 0;
    /// Reaching `unlockFloor` is not enough: it has to be found there in a hard run.
    bool notByFloor = false;
};

const RecipeRow& recipeRow(RecipeId recipe);

}  // namespace vorthane
