/*
 * Works out what swallowing an item does to the hero, in three passes. The worn runes are read
 * first and leave their shares in a `MealBonus`, though the seed runes also act on the hero
 * directly. Then the item's own eat operation runs, and the drop in hunger across it is measured.
 * The shares are paid out last in proportion to that drop, so apart from a seed's flat energy they
 * give nothing when no hunger was stilled.
 */
#include "rules/hero/meal.h"

#include <algorithm>

#include "rules/hero/fractions.h"
#include "rules/hero/player.h"
#include "rules/item/item.h"
#include "rules/tables/item_table.h"
#include "runtime/display/actor_view.h"
#include "runtime/game_runtime.h"
#include "support/enums.h"
#include "support/random.h"

namespace vorthane {
namespace {

constexpr float bottleChance = 0.05F;

/// What the runes make of a meal. Most of it is counted for each point of hunger that the food takes away.
struct MealBonus {
    float healing = 0;      ///< A share of the greatest hit points.
    float filling = 0;      ///< Further hunger.
    float refreshment = 0;  ///< Tiredness, for each point of that further hunger.
    float seedFilling = 0;  ///< Further hunger, from a seed.
    float seedEnergy = 0;   ///< A share of the greatest energy, once for a seed.
    float energy = 0;       ///< A share of the greatest energy.
};

// The options are tested independently, so one rune may fill several shares. Shares are assigned
// and not summed: a later rune with the same option replaces the earlier value.
void invokeRune(Player& hero, const WornItem& rune, const Item& food, MealBonus& bonus) {
    const auto invokes = [&](ItemBuff option) {
        const bool hasOption = rune->testItemBuff(option, false);
        if (hasOption) hero.sprite().addRuneEffect();
        return hasOption;
    };

    if (invokes(ItemBuff::RuneHealingMeal)) bonus.healing = rune->getRuneEffectValue(0);
    // The seed test comes first, so that a seed rune does not flash for other food.
    if (food.isSeed() && invokes(ItemBuff::RuneSeedEater)) {
        hero.blessedEffectChance = rune->getRuneEffectValue(1);
        bonus.seedFilling = rune->getRuneEffectValue(0);
        bonus.seedEnergy = percent(rune.grown(10, 1));
    }
    if (food.isSeed() && invokes(ItemBuff::RuneSeedShield)) {
        // Granted at once, whatever the hunger: a share of 0.25 with a maximum of 90 hit points
        // gives 22.
        hero.addBuff(BuffType::Shield, rune.wholeRuneValue(1), scaled(hero.stats.hpMax, rune->getRuneEffectValue(0)));
    }
    if (invokes(ItemBuff::RuneHeartyMeal)) {
        bonus.filling = rune->getRuneEffectValue(0);
        bonus.refreshment = rune->getRuneEffectValue(1);
    }
    if (invokes(ItemBuff::RuneEnergyMeal)) {
        bonus.energy = Item::getRuneEffectValueByItemType(ItemType::EnergyMealRune, rune->getUpgradeLevel(), 0);
    }
}

void applyBonus(Player& hero, const MealBonus& bonus, int hungerStilled) {
    if (bonus.healing > 0) hero.heal(scaled(hungerStilled * hero.stats.hpMax, bonus.healing));
    if (bonus.filling > 0) {
        // With 200 hunger stilled, a filling of 0.25 takes away 50 more, and a refreshment of 0.5
        // then lowers tiredness by 25.
        const int further = scaled(hungerStilled, bonus.filling);
        hero.updateHunger(hero.hunger - further);
        hero.updateTiredness(hero.tiredness - scaled(further, bonus.refreshment));
    }

    const float energyShare = bonus.seedEnergy + bonus.energy * static_cast<float>(hungerStilled);
    if (energyShare > 0) hero.updateEnergy(hero.energy + scaled(hero.getEnergyMax(), energyShare));
    if (bonus.seedFilling > 0) hero.updateHunger(hero.hunger - scaled(hungerStilled, bonus.seedFilling));
}

bool leavesBottle(const Item& item) {
    return isOneOf(item.type, ItemType::DewBottle, ItemType::FullDewBottle) ||
           (item.isPotion() && rng::chance(bottleChance));
}

}  // namespace

void digest(Player& hero, Item& item) {
    hero.hitCount = 0;
    hero.blessedEffectChance = 0;
    MealBonus bonus;
    for (const WornItem rune : hero.equipment.runes()) invokeRune(hero, rune, item, bonus);

    const int hungerBefore = hero.hunger;
    GameRuntime::getInstance().runItemOperation(item.row().eatOperation,
                                                {.user = &hero, .cell = hero.cell, .item = &item, .targeted = true});
    // A meal that leaves the hero hungrier counts as 0, or the shares would turn into losses.
    applyBonus(hero, bonus, std::max(0, hungerBefore - hero.hunger));
    if (leavesBottle(item)) hero.storeOrDrop(Item::createItem(ItemType::EmptyBottle));
}

}  // namespace vorthane
