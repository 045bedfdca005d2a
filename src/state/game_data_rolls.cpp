// What a run rolls at its start and then keeps.

#include <numeric>
#include <optional>

#include "rules/item/item_draws.h"
#include "rules/tables/recipe_table.h"
#include "state/game_data.h"
#include "state/progress_info.h"

namespace vorthane {
namespace {

/// The floor on which a hard run may find this rune or recipe, if the account has yet to unlock it.
std::optional<int> hidingFloorOf(const ItemRow& row) {
    const ProgressInfo& account = ProgressInfo::getInstance();
    if (row.isRune() && row.secret && !account.runeUnlockBits.getBit(row.runeType)) return row.unlockFloor;
    if (row.isRecipe() && recipeRow(row.recipe).notByFloor && !account.recipeUnlockBits.getBit(row.recipe)) {
        return recipeRow(row.recipe).unlockFloor;
    }
    return std::nullopt;
}

void fillWithPermutation(std::span<int> slots) {
    constexpr int swaps = 10'000;
    const int count = static_cast<int>(slots.size());
    std::iota(slots.begin(), slots.end(), 0);
    for (int i = 0; i < swaps; ++i) std::swap(slots[i % count], slots[rng::index(count, weightScale)]);
}

/// Goods take one of each material. Equipment takes a few, and more the rarer its recipe.
RecipeInfo rollRecipeInfo(const RecipeRow& recipe, ItemType accessoryMaterial) {
    if (recipe.kind == RecipeKind::Accessory) {
        return {recipe.materialA, rng::between(1, 2), accessoryMaterial, rng::between(1, 3)};
    }
    if (recipe.grade != commonRecipeGrade) {
        return {recipe.materialA, rng::between(recipe.grade - 1, recipe.grade), recipe.materialB,
                rng::between(1, recipe.grade - 1)};
    }
    const auto oneOf = [](ItemType material) { return material == ItemType::None ? -1 : 1; };
    return {recipe.materialA, oneOf(recipe.materialA), recipe.materialB, oneOf(recipe.materialB)};
}

int on(int base, int range, float chance = 1) {
    return GameData::getRandomGroundLevel(base, range, chance);
}

bool coin() {
    return rng::chance(0.5F);
}

/// A cliff needs an ordinary floor below it, so it keeps two floors clear of the next boss.
int rollCliffFloor(int first, int range) {
    const int floor = first + rng::index(range, shortListScale);
    return floor % 5 > 2 ? floor - 2 : floor;
}

}  // namespace

int GameData::getRandomGroundLevel(int base, int range, float chance) {
    return chance > 0 && rng::chance(chance) ? base + rng::index(range, shortListScale) : noFloor;
}

void GameData::initHardModeUnlockItems() {
    for (int floor = 0; floor < floorSlots; ++floor) {
        hardModeUnlockItem[floor] =
            drawOne(itemTypesWhere([floor](const ItemRow& row) { return hidingFloorOf(row) == floor; }));
    }
}

void GameData::initExpressionRateTable(int firstType) {
    for (const ItemRow& row : itemRows().subspan(firstType)) {
        if (row.minExpressionRate == ItemRow::noExpressionRate) continue;
        expressionRate_[toIndex(row.type)] = rng::between(row.minExpressionRate, row.maxExpressionRate, listScale);
    }
}

void GameData::initPotionAndScrollIndexTable() {
    fillWithPermutation(potionIndex_);
    fillWithPermutation(scrollIndex_);
}

void GameData::initEquipmentRecipeTable(int firstRecipe) {
    using enum ItemType;
    std::vector accessoryMaterials{Pine, Yew, Ironwood, Iron, Steel, StarIron, Hide, ThickHide, WyrmHide};
    reorderRandomly(accessoryMaterials);
    for (int row = firstRecipe; row < recipeCount; ++row) {
        equipmentRecipe_[row] =
            rollRecipeInfo(recipeRow(RecipeId{row}), accessoryMaterials[row % accessoryMaterials.size()]);
    }
}

void GameData::initSpecialFloors() {
    constexpr int never = -1;
    // The floor generator knows these groups by their places, which the save format fixes.
    // clang-format off
    specialFloors = std::to_array({
        // Rations
        1, on(2, 2), on(5, 2), on(6, 3), on(10, 2), on(15, 3), on(16, 3, 0.5F), on(20, 3), on(21, 3, 0.35F), noFloor,
        // Pies
        on(2, 3, 0.6F), on(6, 10), on(15, 4, 0.6F),
        // Healing potions
        on(2, 2), on(6, 3), on(12, 2),
        // Darkness potions
        on(0, 4, 0.7F), on(5, 4, 0.7F), on(10, 4, 0.7F), on(15, 4, 0.7F), on(20, 4, 0.7F),
        // Energy potions
        on(0, 4), on(5, 4), on(10, 4), on(15, 4), on(20, 4), on(0, 2),
        // Crafting materials
        on(0, 3), on(0, 3), never, on(1, 3, 0.6F), on(1, 3, 0.6F),
        never, never, never, never, never, never, never, never, never, never, never, never, never,
        // Empty bottles
        on(0, 3), on(10, 4),
        // Strength potions
        on(0, 4), never, on(6, 4, 0.6F), never, on(10, 4, 0.6F), never, on(15, 4), never, on(20, 4, 0.6F), never,
        // Elder scrolls
        on(1, 3), on(5, 4), on(10, 4), on(15, 4),
        // Scrolls of the craft school
        on(0, 4), on(0, 4), on(0, 4), on(5, 4), on(5, 4), on(5, 4, 0.6F), on(5, 4, 0.6F),
        on(10, 4), on(10, 4), on(10, 4), on(15, 4), on(15, 4), on(15, 4), on(20, 4), on(20, 4), on(20, 4),
        // Tempering oil
        on(0, 4), on(coin() ? 0 : 5, 4, 0.5F), on(5, 4), on(10, 4, 0.5F), on(15, 4), never, on(20, 4, 0.5F),
        never, never,
        // Levitation potions
        on(1, 3), on(5, 4, 0.5F), on(10, 4), on(15, 4, 0.5F),
        // Fire potions
        on(0, 3), on(5, 4),
        // Herbs
        on(0, 4), on(0, 4), on(5, 4), on(10, 4), never, never,
        // Medical ingredients
        on(0, 4), on(0, 4), on(5, 4), on(10, 4), on(15, 4), on(20, 4),
        // Two groups that are saved but place nothing
        coin() ? on(2, 2) : on(5, 4), on(coin() ? 5 : 10, 4), on(15, 4, 0.5F), on(20, 4, 0.5F),
        on(coin() ? 0 : 5, 4), on(coin() ? 5 : 10, 4), on(15, 4, 0.5F), on(20, 4, 0.5F),
        // Equipment
        on(0, 4), on(1, 3, 0.3F), on(5, 3, 0.3F), on(10, 4), on(15, 4, 0.3F), never,
    });
    // clang-format on
}

void GameData::initCliffFloors() {
    cliffFloors = {rollCliffFloor(2, 9), rollCliffFloor(11, 12), rollCliffFloor(23, 12), noFloor, noFloor};
}

}  // namespace vorthane
