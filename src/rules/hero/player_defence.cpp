/*
 * Settles what happens when the hero is attacked: the dodge, the defence with its block or parry,
 * the counter and the reactions to damage. `getDefense` resets `defenceReaction`, then a shield
 * may block or, without one, a parry may succeed. The outcome stays in `defenceReaction` and
 * `counterDamage`, so `getDefenseAttackDamage` has to be asked after `getDefense`, while the
 * reaction still belongs to the same blow. `applyDamage` lets runes, reflection and the mirror
 * image answer the attacker before the base class takes the damage. Counters are rolled through
 * `getAttackDamage` and so spend the same one-blow flags as ordinary attacks.
 */
#include <algorithm>
#include <optional>

#include "rules/hero/fractions.h"
#include "rules/hero/player.h"
#include "rules/item/item.h"
#include "runtime/display/actor_view.h"
#include "runtime/game_runtime.h"
#include "support/cell_range.h"
#include "support/enums.h"
#include "support/random.h"

namespace vorthane {
namespace {

/// A dodge that no accuracy reaches.
constexpr float luckyDodge = 1e9F;
// Applies to shield blocks; parries have no such cap.
constexpr float maxBlockRate = 0.75F;
constexpr int woundedPercent = 30;
constexpr float energyOnBlockShare = 0.06F;
constexpr float healOnBlockShare = 0.02F;
constexpr float twoHandedParryFactor = 0.2F;
constexpr int weakenedTurns = 30;
constexpr int parryFlurryValue = 30;
constexpr int mirrorImageReach = 3;

/// A counter keeps the critical marker of the blow that it is made from, and always hurts.
int counterFrom(int damage, float factor) {
    // Scaling the marker along with the damage would spoil it, so it is taken off and put back: a
    // critical 40 at factor 0.15 becomes 6 plus the marker.
    if (isCritical(damage)) return scaled(withoutCriticalMarker(damage), factor) + criticalMarker;
    return std::max(1, scaled(damage, factor));
}

/// The free cell in sight near the hero that lies farthest from the attacker.
std::optional<Cell> findRefuge(const Player& hero, Cell attacker) {
    const GameRuntime& runtime = GameRuntime::getInstance();
    const auto distance = [attacker](Cell cell) { return GameRuntime::getMagicTargetDistance(cell, attacker); };
    std::optional<Cell> best;
    for (const Cell cell : cellsAround(hero.cell, mirrorImageReach)) {
        if (!runtime.getTileVisible(cell) || runtime.getActor(cell)) continue;
        // `isWalkable` answers 0 for a cell that can be entered; any other value rules the cell
        // out.
        if (runtime.isWalkable(cell, noCell, WalkRules{.actor = &hero, .throughActors = true}) != 0) continue;
        // Only a strictly greater distance replaces the best, so the first of several equal cells
        // wins. With no free cell the result stays empty.
        if (!best || distance(cell) > distance(*best)) best = cell;
    }
    return best;
}

}  // namespace

// Rolled anew on each call. A luck of 15 gives a 5% chance of the sure dodge; otherwise the rating
// is rolled and scaled by the ground the hero stands on.
float Player::getDodge() const {
    if (decoy) return SummonedActor::getDodge();
    if (static_cast<float>(getLuckiness()) / 300 > rng::uniform()) return luckyDodge;
    return getStatDodge() * rng::uniform() * GameRuntime::getInstance().getDodgeRate(cell);
}

float Player::getStatDodge() const {
    // Level 10 with dexterity 10 gives 20.
    float dodge = static_cast<float>(level + 10) * (static_cast<float>(dexterity) / 20 + 0.5F);
    // Subtracted before the percentages, so buffs enlarge the loss as well.
    dodge -= static_cast<float>(isOverloaded());
    dodge *= 1 + getDodgeBuff() + equipment.all().sum(&Item::getDodgeBuff);

    if (getArmour() && !wearsHeavyArmour()) {
        // Dexterity 18 in armour that requires 15 gives 18 - 5 - 6 = 7 for each light-step rune.
        // Clumsy heroes get 0, not a penalty.
        const int ease = std::max(0, getDexterity() - getArmour()->getRequiredStrength() / 3 - 6);
        dodge += static_cast<float>(ease * equipment.withOption(ItemBuff::RuneLightStep).size());
    }
    // The rune's second value serves dodging; `getDoubleAttackRate` uses the same rune for double
    // attacks.
    return dodge * (1 + equipment.runeValue(ItemBuff::RuneDoubleAttack, 1));
}

// The unrolled counterpart of `getDefense`: it neither wears items nor changes the reaction. Runes
// strengthen the armour's part alone.
int Player::getStatDefense() const {
    const int armour = getArmour() ? withArmourRunes(getArmour()->getDefense(true, false, false)) : 0;
    const int shield = getShield() ? getShield()->getDefense(true, false, false) : 0;
    return armour + std::max(shield, 0);
}

// Bare skin would count as light armour here, so callers ask only when armour is worn. Several
// runes build on one another.
int Player::withArmourRunes(int defence) const {
    const ItemBuff option = wearsHeavyArmour() ? ItemBuff::RuneHeavyArmor : ItemBuff::RuneLightArmor;
    for (WornItem rune : equipment.withOption(option)) defence = raised(defence, rune->getRuneEffectValue());
    return defence;
}

int Player::getDefense(DamageSource source) {
    if (decoy) return SummonedActor::getDefense(source);

    // Cleared before the early return below, so that the reaction to an earlier blow is not
    // answered twice.
    defenceReaction = DefenceReaction::None;
    if (isNoDefense()) return 0;

    int defence = 0;
    if (Item* armour = getArmour()) {
        // The value is taken before the armour wears, so this blow still meets its earlier state.
        defence = withArmourRunes(armour->getDefense(false, false, false));
        processDurability(*armour);
    }
    Item* shield = getShield();
    // A hero with a shield never parries, even when the block fails.
    defence += std::max(0, shield ? tryBlock(*shield, source) : tryParry(source));
    for (WornItem ring : equipment.rings()) processDurability(*ring);
    // The sum is only the maximum of the roll, not the defence itself.
    return getRandomIntFromMax(scaled(defence, 1 + getDefenseBuff()));
}

// Dexterity 10 with a level 1 shield gives 30%.
float Player::getBaseShieldDefenseRate(const Item& shield) const {
    return percent(getDexterity() + 15 + 5 * shield.getUpgradeLevel());
}

float Player::getShieldDefenseRate() const {
    const Item* shield = getShield();
    if (!shield) return 0;

    // The buff multiplies the base rate only: 0.3 with a buff of 0.5 makes 0.45, and items and
    // runes then add their shares flat.
    float rate = getBaseShieldDefenseRate(*shield) * (1 + getShieldDefenseRateBuff()) +
                 equipment.optionRate(ItemBuff::BlockRate, 6, 2) + equipment.runeValue(ItemBuff::RuneBlockRate);
    // With `hpMax` 50 the limit is 15, so the extra rate starts at 14 points.
    if (stats.hp < stats.hpMax * woundedPercent / 100) rate += equipment.optionRate(ItemBuff::BlockWhenWounded, 6, 2);
    return std::min(rate, maxBlockRate);
}

/// Answers the defence that a block adds.
int Player::tryBlock(Item& shield, DamageSource source) {
    // Stored on failure too, so an old block does not linger; `conditionsOf` reads it for the
    // hero's next blow.
    shieldBlocked = rng::chance(getShieldDefenseRate());
    if (!shieldBlocked) return 0;

    const int defence = shield.getDefense(false, false, false);
    // Set before the counter below, which replaces it with `ShieldCounter`; in the other order the
    // counter would be lost.
    defenceReaction = DefenceReaction::ShieldBlock;
    for (WornItem worn : equipment.withOption(ItemBuff::EnergyOnBlock)) {
        if (!worn.rolls(9, 3)) continue;
        gainEnergyShare(energyOnBlockShare);
        glow(worn);
    }
    for (WornItem worn : equipment.withOption(ItemBuff::HealOnBlock)) {
        if (!worn.rolls(9, 3)) continue;
        heal(scaled(stats.hpMax, healOnBlockShare));
        glow(worn);
    }
    if (source == DamageSource::Melee) counterWithShield(shield);
    // The shield wears only when it blocks.
    processDurability(shield);
    return defence;
}

void Player::counterWithShield(Item& shield) {
    for (WornItem worn : equipment.withOption(ItemBuff::CounterOnBlock)) {
        // With no victim given, the critical roll looks at `target`, and runes neither stun nor
        // count an ambush.
        const int blow = getAttackDamage(nullptr, HitKind::MainHand, &shield, SkillId::None);
        defenceReaction = DefenceReaction::ShieldCounter;
        // A level 2 shield returns 15% of the blow. When several such items are worn, the last
        // one's roll stays.
        counterDamage = counterFrom(blow, percent(3 * shield.getUpgradeLevel() + 9));
        glow(worn);
    }
}

/// Answers the defence that a parry adds.
int Player::tryParry(DamageSource source) {
    // The halving drops fractions, so dexterity 11 counts as 5%.
    const float rate = percent(getDexterity() / 2) * (1 + getShieldDefenseRateBuff()) +
                       equipment.optionRate(ItemBuff::ParryRate, 4, 4.0F / 3) +
                       equipment.runeValue(ItemBuff::RuneParryRate);
    if (!rng::chance(rate)) return 0;

    const int force = getStrength();
    // Strength 15 gives a sure 7, plus a roll with a maximum of 8.
    const int defence = force / 2 + getRandomIntFromMax(force - force / 2);
    // Has to come before `pressParry`, which may raise the reaction to a strong parry.
    defenceReaction = DefenceReaction::Parry;
    if (source == DamageSource::Melee) pressParry();

    for (WornItem rune : equipment.withOption(ItemBuff::RuneParryFlurry)) {
        addBuff(BuffType::DoubleStrike, rune.wholeRuneValue(0), parryFlurryValue);
        addBuff(BuffType::OffHandStrike, rune.wholeRuneValue(1), parryFlurryValue);
        addBuff(BuffType::KeenEdge, rune.wholeRuneValue(2), parryFlurryValue);
        glow(rune);
    }
    return defence;
}

/// What a parry does to an attacker within arm's reach.
void Player::pressParry() {
    if (getMainHand() && getMainHand()->getWeaponClass() == ItemClassCode::TwoHanded) {
        defenceReaction = DefenceReaction::StrongParry;
    }
    for (WornItem worn : equipment.withOption(ItemBuff::StrongParry)) {
        defenceReaction = DefenceReaction::StrongParry;
        glow(worn);
    }
    // The reaction is already settled here; only the weakening needs somebody to act on.
    if (!target) return;
    for (WornItem worn : equipment.withOption(ItemBuff::WeakenOnParry)) {
        target->addBuff(BuffType::Weakness2, weakenedTurns, worn.wholeGrown(40, 13));
        glow(worn);
    }
}

int Player::getDefenseAttackDamage(int damage) const {
    if (decoy) return SummonedActor::getDefenseAttackDamage(damage);

    // Only the amount is scaled: a scaled marker would be taken for thousands of points of damage.
    const int marker = isCritical(damage) ? criticalMarker : 0;
    damage -= marker;
    // Changes `damage` in place, once per worn item, so several items build on one another.
    const auto raiseBy = [&](ItemBuff option, float base) {
        for (WornItem worn : equipment.withOption(option)) damage = raised(damage, percent(worn.grown(base, 5)));
    };
    // Depends on the weapon held, not on the reaction: 50 becomes 10 before the strong-parry
    // raise.
    if (equipment.holdsTwoHandedWeapon()) damage = scaled(damage, twoHandedParryFactor);
    if (defenceReaction == DefenceReaction::StrongParry) raiseBy(ItemBuff::StrongParry, 15);
    if (defenceReaction == DefenceReaction::ShieldCounter) raiseBy(ItemBuff::CounterOnBlock, 20);
    return damage + marker;
}

float Player::getItemDecElementalDamageBuff() const {
    return equipment.all().sum(&Item::getElementalDamageDecBuff) +
           equipment.optionRate(ItemBuff::MinorElementalWard, 9, 3);
}

// Rings absorb in turn whatever the base class lets through: 10 damage against rings with 4 and 3
// points leaves 3. Once nothing is left, the remaining rings keep their points.
int Player::applyShield(int damage) {
    damage = SummonedActor::applyShield(damage);
    for (WornItem ring : equipment.rings()) {
        const int absorbed = std::min(ring->shieldPoints, damage);
        if (absorbed <= 0) continue;
        ring->shieldPoints -= absorbed;
        ring->setModified();
        damage -= absorbed;
    }
    return damage;
}

int Player::applyDamage(DamageSource source, int damage, DamageType type, Actor* attacker) {
    // The reactions come before the damage is taken, so even a blow that fells the hero is
    // answered.
    if (!decoy && !isDown() && attacker && attacker != this) {
        reactToAttacker(source);
        reflect(damage, type, *attacker);
        tryMirrorImage(*attacker);
    }
    return SummonedActor::applyDamage(source, damage, type, attacker);
}

void Player::reactToAttacker(DamageSource source) {
    for (WornItem worn : equipment.withOption(ItemBuff::SpellLevelWhenHit)) {
        if (!worn.rolls(3, 1)) continue;
        spellLevelBonus = std::min(spellLevelBonus + 1, worn.grown(2, 0.5F));
        glow(worn);
    }
    // `reflect` deals its damage under this source, so reflected damage sets off no retaliation or
    // hardening.
    if (source == DamageSource::Environment) return;

    for (WornItem rune : equipment.withOption(ItemBuff::RuneRetaliation)) {
        if (!rune.rollsRune()) continue;
        // A flag, not a counter: two runes or several hits still give one boosted blow.
        nextAttackBoost = true;
        glow(rune);
    }
    for (WornItem rune : equipment.withOption(ItemBuff::RuneHardening)) {
        // Builds on the defence that buffs already give, so repeated hits pile up to the cap,
        // which is 180 for a level 2 rune.
        const int hardened = buffs.totals().defence + rune.wholeRuneValue(0);
        addBuff(BuffType::Armour, rune.wholeRuneValue(1), std::min(hardened, 30 * rune->upgradeLevel + 120));
        glow(rune);
    }
}

void Player::reflect(int damage, DamageType type, Actor& attacker) {
    std::optional<WornItem> mirror;
    for (WornItem worn : equipment.all()) {
        // Later items overwrite earlier ones, so one item reflects however many could.
        if (worn->haveReflectBuff()) mirror = worn;
    }
    if (!mirror) return;

    glow(*mirror);
    attacker.applyDamage(DamageSource::Environment, (*mirror)->getReflectDamage(damage), type, this);
    attacker.showStat();
}

// Allows one clone at a time, and does not roll while it exists. Without a refuge nothing happens,
// although the roll succeeded.
void Player::tryMirrorImage(const Actor& attacker) {
    GameRuntime& runtime = GameRuntime::getInstance();
    const float rate = mirrorImageRate + equipment.rings().sum(&Item::getMirrorImageRate);
    if (runtime.cloneCount >= 1 || rate <= rng::uniform()) return;

    if (const std::optional<Cell> refuge = findRefuge(*this, attacker.cell)) runtime.replaceHeroByClone(*refuge);
}

void Player::onDodge(HitKind reaction) {
    defenceReaction = DefenceReaction::None;
    if (!isOneOf(reaction, HitKind::MainHand, HitKind::Miss)) return;

    for (WornItem rune : equipment.withOption(ItemBuff::RuneCounterOnDodge)) {
        if (!rune.rollsRune(1)) continue;
        // The hero stands in as the victim, which `applyRunesToBlow` does not treat as an enemy;
        // the critical roll falls back to `target`.
        const int blow = getAttackDamage(this, HitKind::MainHand, nullptr, SkillId::None);
        defenceReaction = DefenceReaction::DodgeCounter;
        counterDamage = counterFrom(blow, 1 + rune->getRuneEffectValue(0));
        glow(rune);
    }
}

}  // namespace vorthane
