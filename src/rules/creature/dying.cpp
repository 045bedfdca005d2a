/*
 * Draws a way of dying from the creature's kind, then ends its action, skill, buffs and debuffs.
 * The way is only returned; acting on it is left to the caller.
 */
#include "rules/creature/dying.h"

#include "rules/creature/actor.h"
#include "support/random.h"

namespace vorthane {
namespace {

constexpr float shamblerRiseChance = 0.2F;
constexpr float wrappedDeadRiseChance = 0.4F;

/// Some of the dead will not stay down, and a magma tick bursts.
ActionCode drawWayOfDying(ActorKind kind) {
    const auto risesWith = [](float chance) {
        return rng::chance(chance) ? ActionCode::FallenRising : ActionCode::Dying;
    };
    // The draw is made afresh at each call, so the same creature may get a different answer
    // another time.
    switch (kind) {
        case ActorKind::Shambler: return risesWith(shamblerRiseChance);
        case ActorKind::WrappedDead: return risesWith(wrappedDeadRiseChance);
        case ActorKind::MagmaTick: return ActionCode::FallenExploding;
        default: return ActionCode::Dying;
    }
}

}  // namespace

ActionCode resolveDeath(Actor& creature) {
    const ActionCode way = drawWayOfDying(creature.kind);
    // For a monster this pays the hero experience and drops its bag, which makes no sense for the
    // hero's own death.
    if (!creature.isHero()) creature.onKilled();
    creature.actionState = ActionState::Done;
    creature.activeSkill = SkillId::None;
    creature.removeAllBuff();
    creature.removeAllDebuff();
    return way;
}

}  // namespace vorthane
