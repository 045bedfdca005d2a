/*
 * Works out which hero class, runes and recipes a floor index unlocks, and steps through the
 * floors of a run that deserve a results page. Normal unlocks are computed from the tables and
 * change nothing. Hard ones are taken out of the run's own list by floor, written to the account
 * and saved. The stepping reads that same list, so a hard floor must be granted before the next
 * step is asked for.
 */
#include "ui/menu/run_unlocks.h"

#include <utility>

#include "rules/tables/hero_class_table.h"
#include "rules/tables/item_table.h"
#include "rules/tables/recipe_table.h"
#include "state/game_data.h"
#include "state/progress_info.h"

namespace vorthane {
namespace {

bool isRuneUnlockedAt(const ItemRow& row, int floor) {
    return row.isRune() && row.unlockFloor == floor && row.tier != startingRuneGrade && !row.secret;
}

bool isRecipeUnlockedAt(const ItemRow& row, int floor) {
    if (!row.isRecipe()) return false;
    const RecipeRow& recipe = recipeRow(row.recipe);
    return isOneOf(recipe.kind, RecipeKind::Weapon, RecipeKind::Armor) && recipe.product != ItemType::None &&
           recipe.unlockFloor == floor && !recipe.notByFloor;
}

bool unlocksAnything(int floor) {
    const FloorUnlocks unlocks = unlocksOfFloor(floor);
    return unlocks.heroClass != HeroClassId::None || !unlocks.runes.empty() || !unlocks.recipes.empty();
}

}  // namespace

FloorUnlocks unlocksOfFloor(int floor) {
    FloorUnlocks unlocks;
    for (HeroClassId heroClass : heroClasses) {
        // Floor 0 yields no class. If two classes shared a floor, the later one would win, as a
        // page has room for one.
        if (floor > 0 && heroClassRow(heroClass).unlockFloor == floor) unlocks.heroClass = heroClass;
    }
    for (const ItemRow& row : itemRows()) {
        if (isRuneUnlockedAt(row, floor)) unlocks.runes.push_back(row.type);
        if (isRecipeUnlockedAt(row, floor)) unlocks.recipes.push_back(row.type);
    }
    return unlocks;
}

FloorUnlocks grantHardModeBonus(int floor) {
    FloorUnlocks unlocks;
    // The exchange empties the entry, so a second call for the same floor returns nothing and does
    // not save.
    const ItemType bonus = std::exchange(GameData::getInstance()->hardModeUnlockItem.at(floor), ItemType::None);
    if (bonus == ItemType::None) return unlocks;

    ProgressInfo& account = ProgressInfo::getInstance();
    const RewardIndex thing = Account::convertTypeToIndex(bonus);
    (thing.isRune ? account.runeUnlockBits : account.recipeUnlockBits).setBit(thing.index);
    (thing.isRune ? unlocks.runes : unlocks.recipes).push_back(bonus);
    account.save();
    return unlocks;
}

std::optional<int> ResultPages::next() {
    const ProgressInfo& account = ProgressInfo::getInstance();
    const GameData& run = *GameData::getInstance();
    const bool isHard = account.gameMode == GameMode::Hard;

    // The loop steps before it tests a normal floor: with a start of 4 and a best of 6, floors 5
    // and 6 are tested and 4 is not.
    if (!floor_) floor_ = isHard ? 0 : run.startMaxGroundLevel;
    int& floor = *floor_;

    // A new player is shown what boxes hold from the start.
    if (floor == 0 && !account.testTutorialStep(TutorialStepBit::MainMenuReached)) return floor++;

    while (true) {
        // The floor is not advanced here. The next call passes over it only because the grant has
        // emptied its entry.
        if (isHard && run.hardModeUnlockItem.at(floor) != ItemType::None) return floor;
        if (floor >= account.getMaxGroundLevel()) return std::nullopt;
        ++floor;
        if (!isHard && unlocksAnything(floor)) return floor;
    }
}

}  // namespace vorthane
