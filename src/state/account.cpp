/*
 * Applies the account rules on unlocks, prices and boxes to the tables of items and recipes. Runes
 * and recipes are kept in separate arrays, and a RewardIndex says which array and which place, so
 * most rules branch on isRune. The best normal floor fills the unlock sets, and canDraw combines
 * these with the level-up price to decide what a box may hold.
 */
#include "state/account.h"

#include <algorithm>

#include "rules/item/item.h"
#include "rules/tables/item_table.h"
#include "rules/tables/recipe_table.h"

namespace vorthane {

RewardIndex Account::convertTypeToIndex(ItemType runeOrRecipe) {
    const ItemRow& row = itemRow(runeOrRecipe);
    // Whatever is not a recipe is treated as a rune, so callers must pass one of the two.
    return {.index = row.isRecipe() ? toInt(row.recipe) : toInt(row.runeType), .isRune = !row.isRecipe()};
}

ItemType Account::convertIndexToType(RewardIndex thing) {
    // The constant is qualified because the member recipeCount, the copies held, hides it.
    if (!isInRange(thing.index, 0, (thing.isRune ? runeTypeCount : vorthane::recipeCount) - 1)) return ItemType::None;
    return thing.isRune ? Item::getItemTypeFromRuneType(RuneType{thing.index})
                        : Item::getItemTypeFromRecipeId(RecipeId{thing.index});
}

// Only sets bits, so finds from hard mode stay unlocked. With a best floor of 10, a row with
// unlockFloor 10 is unlocked and one with 11 is not. Secret runes and recipes marked notByFloor
// are passed over.
void Account::unlockByBestFloor() {
    for (int recipe = 0; recipe < vorthane::recipeCount; ++recipe) {
        const RecipeRow& row = recipeRow(RecipeId{recipe});
        if (!row.notByFloor && row.unlockFloor <= bestNormalFloor()) recipeUnlockBits.setBit(recipe);
    }
    for (const ItemRow& row : itemRows()) {
        if (row.isRune() && !row.secret && row.unlockFloor <= bestNormalFloor()) runeUnlockBits.setBit(row.runeType);
    }
}

bool Account::isAvailableRune(ItemType rune) const {
    const ItemRow& row = itemRow(rune);
    // Runes of the starting grade are available even when not owned.
    return row.isRune() && (runeLevel[toIndex(row.runeType)] != notOwned || row.tier == startingRuneGrade);
}

int Account::getAdvRuneNum() const {
    return static_cast<int>(std::ranges::count_if(itemRows(), [this](const ItemRow& row) {
        return row.animationSlot == AnimationSlotType::CommonRune && runeLevel[toIndex(row.runeType)] != notOwned;
    }));
}

bool Account::haveFreeBoxSpace() const {
    // Only the first boxSlotCount slots count; an empty slot beyond them is not free space.
    return std::ranges::any_of(std::span(boxSlots).first(boxSlotCount), &MemoryBoxSlot::isEmpty);
}

int Account::getTimerValue(int slot) const {
    if (!checkIndex(static_cast<int>(boxSlots.size()), slot)) return -1;
    // The position of the type in memoryBoxTypes selects the wait, so boxDuration must keep the
    // same order. A type not listed there gives -1.
    const auto type = std::ranges::find(memoryBoxTypes, boxSlots[slot].type);
    return type != memoryBoxTypes.end() ? boxDuration[type - memoryBoxTypes.begin()] : -1;
}

bool Account::isFirstGamble() const {
    for (const ItemRow& row : itemRows()) {
        // Starting runes are no evidence of a box, so they are skipped.
        if (!row.isRune() || row.tier == startingRuneGrade) continue;
        // Copies count even when the rune itself is not owned yet.
        if (runeLevel[toIndex(row.runeType)] != notOwned || runeCount[toIndex(row.runeType)] != 0) return false;
    }
    return std::ranges::all_of(recipeLevel, [](int level) { return level == notOwned; }) &&
           std::ranges::all_of(recipeCount, [](int count) { return count == 0; });
}

LevelUpPrice Account::levelUpPrice(RewardIndex thing) const {
    if (thing.isRune) {
        // A rune's grade is the tier of its item, while a recipe has a grade in its own row.
        const int grade = itemRow(convertIndexToType(thing)).tier;
        const int level = runeLevel.at(thing.index);
        return {.copies = getRuneLevelUpNum(grade, level), .medals = getRuneLevelUpMedal(grade, level)};
    }
    const int grade = recipeRow(RecipeId{thing.index}).grade;
    const int level = recipeLevel.at(thing.index);
    return {.copies = getRecipeLevelUpNum(grade, level), .medals = getRecipeLevelUpMedal(grade, level)};
}

bool Account::canDraw(RewardIndex thing) const {
    // Relies on noFurtherLevel not being positive, which excludes things at their highest level.
    return (thing.isRune ? runeUnlockBits : recipeUnlockBits).getBit(thing.index) && levelUpPrice(thing).copies > 0;
}

void Account::addCopies(std::span<const BoxReward> rewards) {
    // Adds copies and leaves levels alone. Repeated types add up: rewards of 3 and 2 of one rune
    // give 5 copies.
    for (const BoxReward& reward : rewards) copiesOf(convertTypeToIndex(reward.type)) += reward.count;
}

BoxYield Account::yieldOf(int box) const {
    // The two special boxes are not slots, so they are handled before box is used as an index.
    if (box == medalBox) return medalBoxYield(bestNormalFloor());
    if (box == advertisementBox) return advertisementBoxYield(bestNormalFloor());
    // Uses the floor stored with the box, so later progress does not change what it gives.
    return memoryBoxYield(boxSlots.at(box).type, boxSlots.at(box).floor);
}

}  // namespace vorthane
