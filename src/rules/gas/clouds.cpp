/*
 * Gives each kind of cloud its effect on a creature in its cell and its limit on spreading. The
 * base class decides when a cloud acts and calls `affect`; poison, sleep and stun drift on while
 * young enough, whereas the regenerating and protecting gases stay where they are.
 */
#include "rules/creature/actor.h"
#include "rules/gas/gas.h"
#include "runtime/display/actor_view.h"
#include "runtime/game_runtime.h"
#include "support/random.h"

namespace vorthane {
namespace {

// Compared after the generation has gone up, so a source of generation 0 spreads at 1 and 2 and
// stops at 3.
constexpr int lastPoisonGeneration = 2;
constexpr int lastCloudGeneration = 4;
constexpr float poisonHealingShare = 0.02F;
constexpr int regenerationPercent = 6;
constexpr float stunChance = 0.5F;

constexpr Affliction poisoning{.buff = BuffType::Poison, .turns = 40, .value = 3, .tickInterval = 10};
constexpr Affliction drowsiness{.buff = BuffType::Sleep, .turns = 30, .value = 20, .tickInterval = 10};
constexpr Affliction daze{.buff = BuffType::Stun, .turns = 20};

void feedOnPoison(Actor& eater) {
    // With 120 greatest hit points the gain is 2.4, which takes 50 to 52 and shows 2. With 30 it
    // is 0.6, and nothing is gained.
    const float gain = static_cast<float>(eater.stats.hpMax) * poisonHealingShare;
    eater.updateHP(static_cast<int>(static_cast<float>(eater.stats.hp) + gain));
    eater.sprite().setIncHP(static_cast<int>(gain));
}

void chokeOnPoison(Actor& victim) {
    // Grows by one every two floors: 1 at index 0, 2 at index 1 and 16 at index 29.
    const int strength = (GameRuntime::getInstance().floorIndex + 3) / 2;
    const int damage = victim.applyDamage(DamageSource::Environment, strength, DamageType::Poison, nullptr);
    // Gas has no attacker, so the victim's own sprite stands in for one. Damage brought down to
    // nothing is not shown.
    if (damage > 0) victim.sprite().setAttacked(victim.sprite(), damage, victim.getActionDuration(), HitKind::MainHand);
}

}  // namespace

ToxicGas::ToxicGas(int amount, int generation, Cell cell)
    : Gas(ObjectTypeCode::ToxicGas, GasType::Poison, amount, generation, cell) {}

bool ToxicGas::canBeSpread(Cell to) const {
    return canDrift(to, lastPoisonGeneration);
}

void ToxicGas::affect(Actor& victim) {
    if (victim.kind == ActorKind::BoneAbbot) {
        feedOnPoison(victim);
    } else {
        chokeOnPoison(victim);
    }
    // Laid on either way, even on the abbot that has just fed.
    afflict(victim, poisoning);
}

SleepGas::SleepGas(int amount, int generation, Cell cell)
    : Gas(ObjectTypeCode::SleepGas, GasType::Sleep, amount, generation, cell) {}

bool SleepGas::canBeSpread(Cell to) const {
    return canDrift(to, lastCloudGeneration);
}

void SleepGas::affect(Actor& victim) {
    afflict(victim, drowsiness);
}

RegenGas::RegenGas(int amount, int generation, Cell cell)
    : Gas(ObjectTypeCode::RegenGas, GasType::Regeneration, amount, generation, cell) {}

void RegenGas::affect(Actor& victim) {
    // Multiplying before dividing keeps the share from vanishing: 50 gives 3, though 16 or fewer
    // still give 0.
    victim.heal(victim.stats.hpMax * regenerationPercent / 100);
}

NoDamageGas::NoDamageGas(int amount, int generation, Cell cell)
    : Gas(ObjectTypeCode::NoDamageGas, GasType::Invulnerability, amount, generation, cell) {}

StunGas::StunGas(int amount, int generation, Cell cell)
    : Gas(ObjectTypeCode::StunGas, GasType::Stun, amount, generation, cell) {}

bool StunGas::canBeSpread(Cell to) const {
    return canDrift(to, lastCloudGeneration);
}

void StunGas::affect(Actor& victim) {
    // Rolled anew each time the gas acts, so a creature that stays may escape one step and be
    // stunned at the next.
    if (rng::uniform() < stunChance) afflict(victim, daze);
}

}  // namespace vorthane
