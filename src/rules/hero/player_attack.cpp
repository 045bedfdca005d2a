/*
 * Rolls the damage, accuracy and critical chance of the hero's attacks, and the chances of
 * follow-up blows. `getAttackDamage` leads: it picks the weapon for the kind of hit, rolls its
 * damage, then applies the critical bonus, item bonuses, runes, skill and retaliation in that
 * order. A critical blow comes back as the damage plus `criticalMarker`, so callers have to take
 * the marker off before doing arithmetic. The rolls read state left by earlier blows, and
 * `getAttackDamage` clears `nextAttackBoost`, `dodgedLastBlow` and `shieldBlocked` once it has
 * used them. For a decoy the main rolls are handed to `SummonedActor`.
 */
#include <algorithm>
#include <utility>

#include "rules/hero/fractions.h"
#include "rules/hero/player.h"
#include "rules/item/item.h"
#include "rules/tables/skill_table.h"
#include "support/enums.h"
#include "support/random.h"

namespace vorthane {
namespace {

constexpr float archerAccuracyBonus = 0.1F;
constexpr float overloadAccuracyDivisor = 1.5F;
/// What `nextAttackBoost` multiplies both damage and the critical rate by.
constexpr float retaliationFactor = 1.5F;
// Caps the off-hand and shield blow rates; the finishing rate is not capped.
constexpr float maxFollowUpRate = 0.75F;
constexpr int stunTurns = 10;
constexpr int exposedTurns = 20;

/// The item whose damage a blow deals, and how much its ammunition adds.
struct Armament {
    // Null when the hand is empty, which `rollWeaponDamage` treats as a bare-handed blow.
    Item* weapon = nullptr;
    float ammunitionFactor = 1;
};

// Arrows strike with the bow's damage, so a bow of 10 counts as 12 with iron arrows. Any other
// missile is itself the weapon, and no missile at all counts as a wooden arrow.
Armament armamentOfShot(Item* bow, Item* missile) {
    switch (missile ? missile->type : ItemType::WoodenArrow) {
        case ItemType::WoodenArrow: return {bow, 1.0F};
        case ItemType::IronArrow: return {bow, 1.2F};
        case ItemType::StarIronArrow: return {bow, 1.5F};
        default: return {missile};
    }
}

// The missile matters for shots only; the other kinds strike with what the hand holds.
Armament armamentOf(const Equipment& equipment, HitKind hitKind, Item* missile) {
    switch (hitKind) {
        case HitKind::Shot: return armamentOfShot(equipment[EquipmentSlot::Missile], missile);
        case HitKind::OffHand:
        case HitKind::Finishing: return {equipment[EquipmentSlot::OffHand]};
        default: return {equipment[EquipmentSlot::MainHand]};
    }
}

/// The area skills deal the same over time whatever the weapon's speed.
int applySkill(int damage, SkillId skill, const Item* weapon) {
    if (skill == SkillId::None) return damage;
    damage = scaled(damage, skillRow(skill).damageFactor);

    // Without a weapon the time is 0, which skips the division below. Otherwise 30 points with a
    // time of 1.5 become 20, and with 0.5 they become 60.
    const float weaponTime = weapon ? weapon->getAttackSpeed() : 0;
    if (weaponTime <= 0 || !isOneOf(skill, SkillId::Earthshaker, SkillId::FlashBang, SkillId::IceStorm)) return damage;
    return static_cast<int>(static_cast<float>(damage) / weaponTime);
}

}  // namespace

// When the caller names no item, the one worn in `hand` is judged.
bool Player::isSuccessfulAttack(Actor& victim, EquipmentSlot hand, Item* item, bool ranged) {
    return SummonedActor::isSuccessfulAttack(victim, hand, item ? item : equipment[hand], ranged);
}

// The result is a fresh roll on each call, not a fixed rating. At level 10, with no weapon, bonus
// or overload, it is 20 times a random number.
float Player::getAccuracy(const Item* weapon, bool ranged) const {
    if (decoy) return SummonedActor::getAccuracy(weapon, ranged);

    float bonus = equipment.rings().sum(&Item::getAccuracyBuff) + getAccuracyBuff();
    // Granted once, however many such runes are worn.
    if (ranged && !equipment.withOption(ItemBuff::RuneArcher).empty()) bonus += archerAccuracyBonus;
    float accuracy = static_cast<float>(level + 10) * (weapon ? weapon->getAccuracy(false) : 1) * (1 + bonus);

    if (const int overload = isOverloaded(); overload > 0) {
        float divisor = overloadAccuracyDivisor;
        // The divisor is squared for each further point, not multiplied by 1.5: one lacking point
        // gives 1.5, two give 2.25, three about 5.06 and four about 25.6.
        for (int point = 1; point < overload; ++point) divisor *= divisor;
        accuracy /= divisor;
    }
    return accuracy * rng::uniform();
}

float Player::getCriticalRate(bool magic) const {
    return decoy ? SummonedActor::getCriticalRate(magic) : getCriticalRateAgainst(target, magic);
}

// A luck of 7 is neutral: 12 adds 0.05, and less than 7 lowers the rate. Reading the rate does not
// use up `nextAttackBoost`; only `getAttackDamage` does.
float Player::getCriticalRateAgainst(const Actor* victim, bool magic) const {
    const float rate = static_cast<float>(getLuckiness() - 7) / 100 +
                       (magic ? spellCriticalBonus : getWeaponCriticalBuff()) +
                       equipment.runeValue(ItemBuff::RuneCriticalRate) + criticalRateBonusAgainst(victim);
    return nextAttackBoost ? rate * retaliationFactor : rate;
}

int Player::getAttackDamage(Actor* victim, HitKind hitKind, Item* item, SkillId skill) {
    if (decoy) return SummonedActor::getAttackDamage(victim, hitKind, item, skill);

    // Paid on each roll, counters included, and before `conditionsOf` looks at the hunger.
    for (WornItem ring : equipment.rings()) updateHunger(hunger - ring->getDecHungerPoint());

    const auto [weapon, ammunitionFactor] = armamentOf(equipment, hitKind, item);
    int damage = rollWeaponDamage(weapon, ammunitionFactor, hitKind);

    // The hero forgets its target when the swing starts, so the one being hit is asked about instead.
    const Actor* struck = victim && victim != this ? victim : target;
    // Has to be taken before the dodge and block flags are cleared at the end.
    const BlowConditions blow = conditionsOf(hitKind);
    const auto criticalBonus = [&blow](const Item& worn) { return worn.getCriticalRateBuff(blow); };
    const bool critical =
        rng::chance(getCriticalRateAgainst(struck, false) + (weapon ? equipment.all().sum(criticalBonus) : 0));
    if (critical) damage = applyCriticalBonus(damage);

    const float itemBonus = equipment.all().sum([&blow](const Item& worn) { return worn.getDamageBuff(blow); });
    // The bonuses are added together before scaling, so two items of 10% give 20%, not 21%.
    damage = scaled(damage, 1 + getAttackDamageBuff() + itemBonus);
    damage = applyRunesToBlow(damage, victim, hitKind);
    damage = applySkill(damage, skill, weapon);
    // Comes after the critical roll, which reads the same flag; cleared any earlier, the boost
    // would miss the critical rate.
    if (std::exchange(nextAttackBoost, false)) damage = scaled(damage, retaliationFactor);

    // A dodge or block favours one roll only. A shield counter is rolled here too, so it uses up
    // the block that caused it.
    dodgedLastBlow = shieldBlocked = false;
    // The marker goes on last, so that no scaling above touches it.
    return critical ? damage + criticalMarker : damage;
}

// A hunger from `needWarning` up to just below `needMax` counts as neither fed nor starving.
BlowConditions Player::conditionsOf(HitKind hitKind) const {
    return {.mainHand = hitKind == HitKind::MainHand,
            .ranged = hitKind == HitKind::Shot,
            .afterDodge = dodgedLastBlow,
            .afterBlock = shieldBlocked,
            .doubleAttack = doubleAttackEnabled,
            .targetUnaware = targetWasUnaware,
            .fed = hunger < needWarning,
            .starving = hunger >= needMax};
}

int Player::rollWeaponDamage(Item* weapon, float ammunitionFactor, HitKind hitKind) {
    const bool shot = hitKind == HitKind::Shot;
    // In melee a dexterity of 10 gives 1.0 and 20 gives 1.5; a shot needs 14 to reach 1.0.
    const float deftness = static_cast<float>(getDexterity()) / 20 + (shot ? 0.3F : 0.5F);
    const int base = weapon ? scaled(weapon->getAttackDamage(false), ammunitionFactor) : static_cast<int>(deftness);

    // Darts do not wear. An arrow that is itself the weapon wears the bow instead, if there is
    // one.
    if (weapon && !weapon->isDart()) {
        if (Item* worn = weapon->isArrow() ? getBow() : weapon) processDurability(*worn);
    }
    // Reached in melee at a dexterity of -10 or lower; the strength bonus is then left out as
    // well.
    if (deftness <= 0) return base;

    // The factor lies between 1 and the deftness, so a dexterity below 10 lowers melee damage
    // instead of raising it.
    const int damage = scaled(base, (deftness - 1) * rng::uniform() + 1);
    if (!weapon) return damage;
    const int spareStrength = getStrength() - weapon->getRequiredStrength();
    return damage + getRandomIntFromMax(shot ? spareStrength / 2 : spareStrength);
}

// The two factors multiply: 10 damage with a 20% bonus becomes 12, and a dexterity of 10 makes
// that 18. Negative dexterity counts as 0, so the second factor never falls below 1.
int Player::applyCriticalBonus(int damage) const {
    const float bonus =
        equipment.all().sum(&Item::getCriticalDamageBuff) + equipment.runeValue(ItemBuff::RuneCriticalDamage);
    return scaled(scaled(damage, 1 + bonus), static_cast<float>(std::max(getDexterity(), 0)) / 20 + 1);
}

int Player::applyRunesToBlow(int damage, Actor* victim, HitKind hitKind) {
    // Left null for shots and off-hand blows, which keeps the blade and two-handed runes to the
    // main hand.
    const Item* weapon = hitKind == HitKind::MainHand ? getMainHand() : nullptr;
    const bool bladed = weapon && isOneOf(weapon->getWeaponClass(), ItemClassCode::Dagger, ItemClassCode::Sword);
    const bool bothHands = weapon && isBothHandOrKnuckle(weapon->type);
    // The victim is null for a shield counter and the hero itself for a dodge counter; neither may
    // be stunned.
    const bool atEnemy = victim && victim != this;
    const bool ambush = victim && targetWasUnaware;

    for (WornItem rune : equipment.runes()) {
        const bool rangedAmbush =
            atEnemy && ambush && hitKind == HitKind::Shot && rune->testItemBuff(ItemBuff::RuneRangedAmbush);
        const bool stuns = rangedAmbush || (atEnemy && rune->testItemBuff(ItemBuff::RuneStun) && rune.rollsRune());
        const bool surprises = rangedAmbush || (ambush && rune->testItemBuff(ItemBuff::RuneAmbush));
        const bool suitsWeapon = rune->testItemBuff(ItemBuff::RuneDamage) ||
                                 (bladed && rune->testItemBuff(ItemBuff::RuneSwordsman)) ||
                                 (bothHands && rune->testItemBuff(ItemBuff::RuneTwoHanded));

        if (stuns) victim->addBuff(BuffType::Stun, stunTurns);
        // A rune that fits both the ambush and the weapon still raises the damage once. Further
        // runes build on the raised amount.
        if (surprises || suitsWeapon) damage = raised(damage, rune->getRuneEffectValue());
        if (stuns || surprises) glow(rune);
    }
    return damage;
}

// Involves no dice and no wear. Strength 14 with dexterity 12 adds 3 to the weapon.
int Player::getStatAttackDamage() const {
    const int weapon = getMainHand() ? getMainHand()->getAttackDamage(true) : 0;
    return weapon + (getStrength() + getDexterity() - 20) / 2;
}

float Player::getDoubleAttackRate() const {
    return static_cast<float>(getDexterity() - 5) / 100 + getDoubleAttackRateBuff() +
           equipment.rings().sum(&Item::getDoubleAttackBuff) + equipment.runeValue(ItemBuff::RuneDoubleAttack);
}

// Has to run before `getAttackDamage`, whose item bonuses depend on `doubleAttackEnabled`. A
// failed roll clears the flag from the blow before.
void Player::selectDoubleAttack(Actor* victim) {
    doubleAttackEnabled = !decoy && rng::chance(getDoubleAttackRate());
    if (!doubleAttackEnabled || !victim) return;

    for (WornItem worn : equipment.withOption(ItemBuff::ExposeOnDoubleAttack)) {
        victim->addBuff(BuffType::CriticalGuard, exposedTurns, -worn.wholeGrown(36, 12));
        glow(worn);
    }
}

// Dexterity 12, luck 8 and a weapon at level 2 give 20% before buffs and items.
float Player::getLeftAttackRate() const {
    const Item* weapon = getOffHandWeapon();
    if (!weapon) return 0;

    const float rate = percent(getDexterity() + getLuckiness() + 5 * weapon->getUpgradeLevel() - 10) +
                       getLeftAttackRateBuff() + equipment.optionRate(ItemBuff::OffHandRate, 2, 1);
    return std::min(rate, maxFollowUpRate);
}

// Reads the plain fields where the off-hand rate uses getters, and counts 6 per upgrade level, not
// 5.
float Player::getFinishAttackRate() const {
    const Item* weapon = getOffHandWeapon();
    return weapon ? percent(dexterity + luck + 6 * weapon->upgradeLevel - 10) : 0;
}

// Rolls anew on each call, so ask once per blow and keep the answer.
bool Player::isLeftHandAttackable() const {
    return getOffHandWeapon() && getLeftAttackRate() > rng::uniform();
}

bool Player::isFinishAttackable() const {
    return getOffHandWeapon() && getFinishAttackRate() > rng::uniform();
}

// A level 4 shield gives 30%; the cap takes hold from level 12.
bool Player::isShieldAttackable() const {
    const Item* shield = getShield();
    return shield && rng::chance(std::min(percent(6 * shield->upgradeLevel + 6), maxFollowUpRate));
}

// The first rune whose roll succeeds decides the count, and the runes after it are not rolled.
int Player::getRangeAttackCount(int most) {
    for (WornItem rune : equipment.withOption(ItemBuff::RuneMultiShot)) {
        if (!rune.rollsRune()) continue;
        glow(rune);
        return rng::between(2, most, 100'000);
    }
    return 1;
}

}  // namespace vorthane
