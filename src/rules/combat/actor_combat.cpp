/*
 * Works out a creature's side of a fight: whether it hits, how hard, what its defences leave of a
 * blow, and what that does to hit points and conditions. A hit test notes whether the victim was
 * unaware, and the critical chance of the damage roll that follows reads that note. The damage
 * then goes to the victim's `applyDamage`, which reduces it and calls back to the attacker. A
 * critical travels inside the number as an added marker. `defenceReaction` and `counterDamage`
 * stay on the victim for the code that resolves its reaction.
 */
#include <algorithm>

#include "rules/creature/actor.h"
#include "rules/tables/actor_kind_table.h"
#include "runtime/display/actor_view.h"
#include "runtime/game_runtime.h"
#include "support/enums.h"
#include "support/log.h"
#include "support/random.h"

namespace vorthane {
namespace {

constexpr float ambushCriticalBonus = 0.1F;
constexpr float frozenCriticalBonus = 0.3F;
constexpr float riposteDefenceBonus = 0.5F;
constexpr int conductionFactor = 3;
constexpr int bossDoomDivisor = 5;

// The chances that a blow knocks its victim out of a condition.
constexpr float stunBreakChance = 0.1F;
constexpr float madnessBreakChance = 0.5F;
constexpr float rootBreakChance = 0.3F;

int raisedBy(int amount, float bonus) {
    return static_cast<int>(static_cast<float>(amount) * (1 + bonus));
}

// A roll of 40 becomes 60 and leaves as 100060, so callers must strip the marker before doing sums
// on the damage.
int madeCritical(int damage) {
    return damage * 3 / 2 + criticalMarker;
}

// Immunity wins over the rest. A creature listed as both weak and halving takes 15 as 22, then 11,
// since each step drops the fraction.
int withKindFactors(const ActorKindRow& kind, int damage, DamageType type) {
    if (kind.immuneTo.contains(type)) return 0;
    if (kind.weakTo.contains(type)) damage = raisedBy(damage, 0.5F);
    return kind.halves.contains(type) ? damage / 2 : damage;
}

int lessElementalWards(const Actor& victim, int damage) {
    float reduction = victim.getDecElementalDamageBuff() + victim.getItemDecElementalDamageBuff();
    // The shielded ward counts only if the defence roll of this same hit has already set the
    // reaction.
    if (victim.defenceReaction == DefenceReaction::ShieldBlock) reduction += victim.getShieldedDecElementalDamageBuff();
    const auto amount = static_cast<float>(damage);
    return std::max(0, static_cast<int>(amount - amount * reduction));
}

}  // namespace

bool Actor::isUnaware() const {
    // A hero in battle is never unaware, even when helpless or without a target.
    if (isHero() && inBattle) return false;
    return !target || isHelpless();
}

bool Actor::isSuccessfulAttack(Actor& victim, EquipmentSlot, Item* item, bool ranged) {
    // Kept on the attacker because `criticalRateBonusAgainst` reads it later, when the damage is
    // rolled. An unaware victim makes no dodge roll, so no random number is drawn for it.
    targetWasUnaware = victim.isUnaware();
    const auto accuracy = static_cast<int>(getAccuracy(item, ranged));
    if (targetWasUnaware) sprite().setRaidMark();
    const int dodge = targetWasUnaware ? 0 : static_cast<int>(victim.getDodge());

    const bool hit = accuracy >= dodge;
    if (hit) victim.shieldBlocked = false;
    return hit;
}

float Actor::getAccuracy(const Item*, bool) const {
    return static_cast<float>(stats.accuracy) * (1 + getAccuracyBuff()) * rng::uniform();
}

float Actor::getDodge() const {
    const float roll = static_cast<float>(stats.dodge) * (1 + getDodgeBuff()) * rng::uniform();
    return roll * GameRuntime::getInstance().getDodgeRate(cell);
}

int Actor::rollAttack() const {
    return stats.attackMin + getRandomIntFromMax(stats.attackMax - stats.attackMin);
}

// The order is buff, skill factor, critical: a buffed roll of 20 with Sweep is 40, and a critical
// makes it 100060.
int Actor::getAttackDamage(Actor*, HitKind, Item*, SkillId skill) {
    int damage = raisedBy(rollAttack(), getAttackDamageBuff());
    if (skill == SkillId::Sweep) damage *= 2;
    if (isOneOf(skill, SkillId::GroundSlam, SkillId::Cataclysm)) damage += damage / 2;
    return rng::chance(getCriticalRate(false)) ? madeCritical(damage) : damage;
}

float Actor::getCriticalRate(bool) const {
    return stats.criticalRate + criticalRateBonusAgainst(target);
}

// The sum may be negative and then lowers the base rate. An ambushed, frozen victim with an
// anti-critical buff of 0.2 gives 0.1 - 0.2 + 0.3 = 0.2.
float Actor::criticalRateBonusAgainst(const Actor* victim) const {
    if (!victim) return 0;
    return (targetWasUnaware ? ambushCriticalBonus : 0) - victim->getAntiCriticalBuff() +
           (victim->isFrozen() ? frozenCriticalBonus : 0);
}

int Actor::getDefense(DamageSource source) {
    defenceReaction = DefenceReaction::None;
    if (isNoDefense()) return 0;

    float bonus = getDefenseBuff();
    if (source == DamageSource::Melee && haveParryAndAttackBuff()) {
        defenceReaction = DefenceReaction::Riposte;
        // Rolled now and stored, to be dealt later by `resolveCounter`. The riposte also stiffens
        // this defence: a roll of 10 with a buff of 0.25 gives 10 x 1.75, cut to 17.
        counterDamage = rollAttack() / 2;
        bonus += riposteDefenceBonus;
    }
    return raisedBy(getRandomIntFromMax(stats.defence), bonus);
}

int Actor::getBasicMagicDamage(int, MagicRoll roll) const {
    // The two ends of the range are answered without the magic buff; only the random roll is
    // raised by it.
    if (roll == MagicRoll::Minimum) return stats.attackMin;
    if (roll == MagicRoll::Maximum) return stats.attackMax;
    return raisedBy(rollAttack(), getMagicDamageBuff());
}

int Actor::getBasicMagicHeal(int amount) const {
    return amount + amount / 8 + 5;
}

int Actor::applyMagicCritical(int damage) const {
    return rng::chance(getCriticalRate(true)) ? madeCritical(damage) : damage;
}

// A negative buff counts as 0, so it cannot add damage. The result can fall below 0, and
// `reduceDamage` clamps it.
int Actor::applyShield(int damage) {
    return damage - std::max(0, getShieldBuff());
}

int Actor::getDoomDamage() const {
    if (stats.hp <= 0) return 0;
    return isBoss() || isSemiBoss() ? stats.hpMax / bossDoomDivisor : stats.hp;
}

bool Actor::isVampiricable(float resistChance) const {
    if (kindRow().immuneTo.contains(DamageType::Drain)) return false;
    return !(kindRow().halves.contains(DamageType::Drain) && rng::chance(resistChance));
}

int Actor::applyDamage(DamageSource source, int damage, DamageType type, Actor* attacker) {
    defenceReaction = DefenceReaction::None;
    paySurcharge();
    if (actionCode == ActionCode::FallenRising) {
        if (type == DamageType::Fire) sprite().onCompleteAnimation(ActionCode::Dying);
        return DamageCode::transforming;
    }

    const bool critical = isCritical(damage);
    // Must be read before `target` is set below, since having no target is one of the things that
    // make a creature unaware.
    const bool wasUnaware = isUnaware();
    aware = true;
    if (attacker && attacker != this) target = attacker;
    if (attacker) attacker->onStrike(source, *this, wasUnaware);

    // The marker has to come off first, or halving 100060 would give 50030 and lose the critical.
    // Here it is 60, halved to 30, and the marker is put back on the answer.
    const int raw = withKindFactors(kindRow(), withoutCriticalMarker(damage), type);
    const int dealt = reduceDamage(source, raw, type, critical) % damageModulus;
    updateHP(stats.hp - dealt);

    if (attacker) {
        // `lastHitRanged` still describes the attacker's previous hit here; it is overwritten only
        // after this call.
        if (source == DamageSource::Melee) attacker->onNearAttackSuccess(attacker->lastHitRanged, *this);
        attacker->lastHitRanged = source == DamageSource::Ranged;
        attacker->afterApplyAttackDamage(source, dealt, *this);
    }
    return critical ? dealt + criticalMarker : dealt;
}

int Actor::reduceDamage(DamageSource source, int damage, DamageType type, bool critical) {
    if (isNoDamage()) return 0;
    if (source == DamageSource::Environment && isElemental(type)) return lessElementalWards(*this, damage);
    if (!isBlow(source)) return damage;

    damage = std::max(0, applyShield(damage));
    // A critical skips the defence roll altogether, so it also draws no random number and can
    // provoke no riposte.
    const auto lessDefence = [&](int amount) { return critical ? amount : std::max(0, amount - getDefense(source)); };
    if (isElemental(type)) return lessElementalWards(*this, lessDefence(damage));
    switch (type) {
        case DamageType::Physical: return lessDefence(damage);
        // Tripled before defence is taken off: 10 in water against a defence of 12 leaves 18,
        // where the other order would leave 0.
        case DamageType::Lightning: return lessDefence(standsInWater() ? damage * conductionFactor : damage);
        case DamageType::Doom: return getDoomDamage();
        case DamageType::Drain: return damage;
        default: logDiagnostic("unknown damage type %d\n", toInt(type)); return damage;
    }
}

void Actor::paySurcharge() {
    actionPoints = std::max(0, actionPoints - extraActionPoints);
    // Cleared so that the same surcharge is not charged again by the next hit.
    extraActionPoints = 0;
}

bool Actor::updateHP(int hp) {
    // Only the number changes here. Reaching 0 is reported to the caller, and `resolveReaction`
    // starts the dying.
    stats.hp = std::max(0, std::min(hp, stats.hpMax));
    setModified();
    return stats.hp == 0;
}

void Actor::heal(int amount) {
    updateHP(stats.hp + amount);
    if (amount > 0) sprite().setIncHP(amount);
}

void Actor::afterAttack(bool hit, bool byItem, Actor* victim) {
    // Attacking ends invisibility even on a miss, so this comes before the early return.
    removeBuff(BuffType::Invisibility);
    removeBuff(BuffType::Invisibility2);
    if (!hit || !victim) return;

    if (victim != this) victim->setIdle();
    if (victim->isStuned() && rng::chance(stunBreakChance)) victim->removeBuff(BuffType::Stun);
    if (victim->isMad() && rng::chance(madnessBreakChance)) {
        victim->removeBuff(BuffType::Madness);
        victim->removeBuff(BuffType::Madness2);
    }
    // Ice storm and blows by item leave the ice whole. Shots pass `byItem`, so they do not free a
    // frozen victim.
    if (victim->isFrozen() && activeSkill != SkillId::IceStorm && !byItem) {
        addChill();
        victim->removeBuff(BuffType::Frozen);
    }
    victim->wake();
    if (victim->isStopMove() && rng::chance(rootBreakChance)) victim->removeBuff(BuffType::Root);
}

void Actor::afterAttacked() {
    inBattle = true;
    wake();
    setIdle();
    burnCell = noCell;
    pickupCell = noCell;
}

}  // namespace vorthane
