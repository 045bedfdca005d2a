// Carrying a craft out: what the account counts, and how the results reach the hero.

#include "rules/hero/player.h"
#include "rules/item/item.h"
#include "rules/structure/structure.h"
#include "runtime/game_runtime.h"
#include "state/game_data.h"
#include "state/progress_info.h"
#include "support/enums.h"
#include "support/random.h"
#include "ui/craft/ui_craft_animation.h"
#include "ui/craft/ui_craft_item.h"
#include "ui/craft/ui_craft_list.h"
#include "ui/hud/ui_layer.h"

namespace vorthane {
namespace {

constexpr int arrowsPerBatch = 3;
constexpr int extraPotionsPerRune = 3;

void dropAtHerosFeet(ItemPtr item, const Structure* from) {
    GameRuntime::getInstance().dropItem(Player::getInstance()->cell, std::move(item), DropStyle::Dropped,
                                        from ? from->cell : noCell);
}

bool makesArtifact(CraftCategory category) {
    return isOneOf(category, CraftCategory::Artifact, CraftCategory::Accessory);
}

// Cooking and breaking count for nothing and skip the save. An accessory marks the first craft if
// that is still open and adds one to itemsCrafted, while a potion adds to potionsMade alone.
void countCraft(CraftCategory category) {
    if (isOneOf(category, CraftCategory::Cooking, CraftCategory::Breaking)) return;

    ProgressInfo& account = ProgressInfo::getInstance();
    AchievementState& firstCraft = account.achievementState[firstCraftAchievement];
    if (category == CraftCategory::Brewing) {
        ++account.potionsMade;
    } else if (firstCraft == AchievementState::Open) {
        firstCraft = AchievementState::Reached;
    }
    if (makesArtifact(category)) ++account.itemsCrafted;
    account.save();
}

void brewExtraPotions(const Structure* station) {
    for (const WornItem& rune : Player::getInstance()->equipment.runes()) {
        if (!rune->testItemBuff(ItemBuff::RuneBrewer, false)) continue;
        // Each rune tries up to three times and stops at its first miss, since the draw sits in
        // the loop condition. The factor scales a 31-bit draw to below 1: with an effect value of
        // 0.5, a draw of 0x20000000 becomes 0.25 and passes, and 0x60000000 becomes 0.75 and ends
        // the tries.
        for (int extra = 0; extra < extraPotionsPerRune && rng::next31() * 0x1p-31 <= rune->getRuneEffectValue();
             ++extra) {
            if (ItemPtr potion = Item::createDropItem(DropSourceKind::Potion, false)) {
                dropAtHerosFeet(std::move(potion), station);
            }
        }
    }
}

}  // namespace

void UICraftItem::onCraft(bool instant) {
    const CraftCategory category = bench_.category();
    CraftOutcome outcome = bench_.craft(instant);
    if (UICraftList* list = UICraftList::getInstance(); list && makesArtifact(category)) list->crafted = true;

    // An empty outcome means that the craft was refused or made nothing, so nothing is counted and
    // no animation opens.
    if (!outcome.results.empty()) {
        countCraft(category);
        processCraftResult(std::move(outcome), isStationCraft(category), structure_, craftMultiplier_);
        if (category == CraftCategory::Brewing) brewExtraPotions(structure_);
    }
    // Made or not, the items that the list and the slots showed have been out of the bags.
    showBench();
}

void UICraftItem::processCraftResult(CraftOutcome outcome, bool dropAll, const Structure* structure, int count) {
    bool dropping = dropAll;
    // After the first unit that the bag refuses, dropping stays true and the later units go to the
    // floor without another try.
    const auto handOver = [&](ItemPtr unit) {
        dropping = dropping || !Player::getInstance()->insertToBag(unit);
        if (dropping) dropAtHerosFeet(std::move(unit), structure);
    };

    std::vector<ItemType> resultTypes;
    for (ItemPtr& result : outcome.results) {
        if (result->isIdentified()) GameData::setFindSecret(result->type, true);
        // Noted before handOver moves the result away, because the animation needs the type
        // afterwards.
        resultTypes.push_back(result->type);

        const bool arrows = result->isArrow();
        // The clones make up all units but the last, which is the result itself: a count of 2
        // gives 6 units, 5 clones and the original.
        for (int units = arrows ? arrowsPerBatch * count : 1; units > 1; --units) handOver(result->createClone());
        handOver(std::move(result));
        if (arrows) uiLayer().updateRangeAttack();
    }
    uiLayer().openPopup(UICraftAnimation::create(outcome.inputs, resultTypes), false);
}

bool UICraftItem::breakDown(Item& item) {
    // A temporary bench takes the same path as the screen does, so an item that yields nothing is
    // given back by craft.
    Workbench bench(CraftCategory::Breaking, RecipeId::Decompose, false);
    bench.choose(item);
    CraftOutcome outcome = bench.craft(false);
    if (outcome.results.empty()) return false;

    processCraftResult(std::move(outcome), false, nullptr);
    return true;
}

}  // namespace vorthane
