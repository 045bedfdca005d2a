/*
 * Turns the special options of an item into numbers for combat, shopping and movement. Most
 * getters go through rate or triggers, which give nothing while testItemBuff says the option is
 * absent or the item broken. Rates are fractions, so 0.15 means 15 percent. processEquipTime is
 * the part that runs over time: it identifies worn items, charges the barrier and counts towards
 * stealth.
 */
#include <algorithm>

#include "rules/combat/damage.h"
#include "rules/hero/player.h"
#include "rules/item/item.h"
#include "rules/tables/item_option_table.h"
#include "support/enums.h"
#include "support/random.h"

namespace vorthane {
namespace {

using enum ItemBuff;

/// Wearing a plain item for this many action points shows it for what it is. One with a secret takes longer.
constexpr int timeToKnowPlainItem = 1200;
constexpr int timeToKnowAnyItem = 1600;
constexpr int barrierChargeTime = 50;

/// `base` percent, and `perLevel` more for each level of the item, as a fraction; 0 while the option does not work.
float rate(const Item& item, ItemBuff option, float base, float perLevel) {
    return item.testItemBuff(option) ? (base + perLevel * item.getUpgradeLevel()) / 100 : 0;
}

// Rolls the dice on every call while the option works, so two calls in a row may disagree.
bool triggers(const Item& item, ItemBuff option, float base, float perLevel) {
    return item.testItemBuff(option) && rng::chance(rate(item, option, base, perLevel));
}

int timeToKnow(const Item& item) {
    const bool enchanted = item.enchants != EnchantSlots{Enchant::None, Enchant::None};
    const bool plain =
        !item.isAccessory() && item.blessState == BlessState::Normal && item.upgradeLevel == 0 && !enchanted;
    return plain ? timeToKnowPlainItem : timeToKnowAnyItem;
}

// With 100 maximum health, a level 1 item gains 100 * 3 / 100 = 3 points per charge, up to 100 * 2
// * 6 / 100 = 12.
void chargeBarrier(Item& item, int actionPoints, int heroHpMax) {
    const int level = item.getUpgradeLevel();
    // At least one point is gained, since the division would give 0 for a hero with little health.
    const int gain = std::max(1, heroHpMax * (level + 2) / 100);
    const int limit = heroHpMax * 2 * (level + 5) / 100;

    item.shieldCharge += actionPoints;
    // The remainder is kept for the next call: a charge of 120 pays out twice and leaves 20.
    for (; item.shieldCharge >= barrierChargeTime; item.shieldCharge -= barrierChargeTime) {
        item.shieldPoints = std::min(item.shieldPoints + gain, limit);
    }
}

}  // namespace

bool Item::testItemBuff(ItemBuff option, bool needEquipTime) const {
    // None is ruled out first so that it is never used as an index into the options.
    if (option == None || !options[toIndex(option)] || isBroken()) return false;
    return !needEquipTime || equipTime >= itemBuffRow(option).threshold;
}

void Item::setItemBuff(ItemBuff option) {
    if (option == None) return;
    options.set(toIndex(option));
    setModified();
}

void Item::resetItemBuff(ItemBuff option) {
    if (option == None) return;
    options.reset(toIndex(option));
    setModified();
}

void Item::processEquipTime(int actionPoints) {
    // Counting stops once the longer limit is reached, which is enough for both kinds of item.
    if (equipTime < timeToKnowAnyItem) equipTime += actionPoints;
    if (!isIdentified() && equipTime >= timeToKnow(*this)) setIdentified(true, true);

    const Player* hero = Player::getInstance();
    // The barrier depends on the hero's maximum health, so it does not charge while there is no
    // hero.
    if (hero && testItemBuff(Barrier)) chargeBarrier(*this, actionPoints, hero->stats.hpMax);
    if (testItemBuff(Stealth)) hideCounter += actionPoints;
    setModified();
}

float Item::getMagicDamageBuff() const {
    // The minor option takes precedence and the two don't add up. At level 2 it gives 5 percent,
    // the full one 29.
    return testItemBuff(MinorMagicDamage) ? rate(*this, MinorMagicDamage, 3, 1) : rate(*this, MagicDamage, 15, 7);
}

float Item::getEnergyConsumptionBuff() const {
    return rate(*this, EnergySaving, 5, 2);
}

float Item::getElementalDamageDecBuff() const {
    return rate(*this, ElementalWard, 20, 10);
}

// At level 2 the discount comes up 22 percent of the time and then lies between 0.1 and 0.4.
float Item::getItemPriceDiscountBuff() const {
    constexpr float leastDiscount = 0.1F;
    if (!triggers(*this, Discount, 20, 1)) return 0;
    return rate(*this, Discount, 20, 5) * rng::uniform() + leastDiscount;
}

int Item::getDecHungerPoint() const {
    constexpr int hungerEased = 5;
    return triggers(*this, SlowHunger, 5, 2) ? hungerEased : 0;
}

bool Item::haveReflectBuff() const {
    return triggers(*this, Reflect, 30, 10);
}

int Item::getReflectDamage(int damage) const {
    // The critical marker is part of the damage number, so it has to come off before scaling and
    // go back on afterwards. At level 3 a blow of 20 reflects 20 * 130 / 100 = 26.
    const int reflected = withoutCriticalMarker(damage) * (10 * getUpgradeLevel() + 100) / 100;
    return isCritical(damage) && reflected > 0 ? reflected + criticalMarker : reflected;
}

int Item::getHiddenObjectAlertRange() const {
    // Whole-number division: level 0 reaches 2 and level 1 reaches 3.
    return testItemBuff(HiddenObjectAlert) ? (getUpgradeLevel() + 5) / 2 : 0;
}

float Item::getDoubleAttackBuff() const {
    return rate(*this, DoubleAttack, 10, 5);
}

int Item::getLuckinessBuff() const {
    return testItemBuff(Luck) ? getUpgradeLevel() + 1 : 0;
}

float Item::getAccuracyBuff() const {
    return rate(*this, Accuracy, 2, 5);
}

int Item::getStrengthBuff() const {
    // Every second level adds a point: levels 0 and 1 give 1, levels 2 and 3 give 2.
    return testItemBuff(Strength) ? getUpgradeLevel() / 2 + 1 : 0;
}

float Item::getCriticalDamageBuff() const {
    return testItemBuff(MinorCriticalDamage) ? rate(*this, MinorCriticalDamage, 9, 3)
                                             : rate(*this, CriticalDamage, 30, 15);
}

float Item::getDodgeBuff() const {
    // Both options add up here. Fleetness also quickens movement through getMoveSpeedBuff.
    return rate(*this, Fleetness, 20, 5) + rate(*this, Dodge, 6, 2);
}

int Item::getMoveSpeedBuff() const {
    return testItemBuff(Fleetness) ? getUpgradeLevel() + 2 : 0;
}

int Item::getHidePoint() const {
    const int level = getUpgradeLevel();
    // Higher levels hide sooner and better: level 2 waits for 20 action points and gives 20. From
    // level 6 there is no wait.
    const int timeToFade = 30 - 5 * level;
    return testItemBuff(Stealth) && hideCounter >= timeToFade ? 5 * level + 10 : 0;
}

float Item::getCriticalRateBuff(const BlowConditions& blow) const {
    // The F matters, as 2 / 3 in whole numbers would be 0. Level 3 gives 2 + 2 = 4 percent.
    float total = rate(*this, CriticalRate, 2, 2.0F / 3);
    if (blow.afterBlock) total += rate(*this, CriticalAfterBlock, 18, 6);
    if (blow.starving) total += rate(*this, CriticalWhenStarving, 9, 3);
    if (blow.targetUnaware && blow.mainHand) total += rate(*this, AmbushCritical, 6, 2);
    return total;
}

float Item::getDamageBuff(const BlowConditions& blow) const {
    // Each condition that holds adds its own option, and the shares are summed, not multiplied. At
    // level 2, Damage and DamageAfterDodge together give 5 + 10 = 15 percent after a dodge.
    float total = rate(*this, Damage, 3, 1);
    if (blow.afterDodge) total += rate(*this, DamageAfterDodge, 6, 2);
    if (blow.afterBlock) total += rate(*this, DamageAfterBlock, 15, 5);
    if (blow.targetUnaware && blow.mainHand) total += rate(*this, AmbushDamage, 9, 3);
    if (blow.doubleAttack) total += rate(*this, DoubleAttackDamage, 9, 3);
    if (blow.fed) total += rate(*this, DamageWhenFed, 6, 2);
    if (blow.ranged) total += rate(*this, RangedDamage, 6, 2);
    return total;
}

}  // namespace vorthane
