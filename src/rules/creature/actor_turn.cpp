/*
 * Runs one act of a creature and keeps its account of action points. act() clears the per-act
 * state, carryOutPlan() picks the handler for actionCode, and afterAct() advances the buffs by
 * spentThisAct, so whatever a handler spends must end up in that field. Handlers that cannot go
 * ahead return the result they were given. Many pay through payFor(), which drops the plan when
 * points are short.
 */
#include <algorithm>
#include <cmath>
#include <utility>

#include "rules/creature/action_ending.h"
#include "rules/creature/actor.h"
#include "rules/tables/actor_kind_table.h"
#include "runtime/display/actor_view.h"
#include "runtime/display/display.h"
#include "runtime/game_runtime.h"
#include "text/sounds.h"

namespace vorthane {
namespace {

constexpr int riseCost = 20;
constexpr int explodeCost = 10;

/// The blast of an exploding creature covers its own cell and the three behind it.
constexpr std::array<Cell, 4> blastSteps{{{-1, -1}, {0, -1}, {-1, 0}, {0, 0}}};

}  // namespace

int Actor::getRequiredActionPoint(ActionCode code) const {
    const auto baseCost = [&]() -> float {
        switch (code) {
            case ActionCode::Move: {
                const float step = static_cast<float>(stats.apMove) * (1 - getMoveSpeedBuff());
                // A boss preparing a skill walks at double cost: apMove 10 with a speed buff of
                // 0.25 comes to 7.5, rounded to 8, or to 15 while preparing.
                return isBoss() && isPreparingSkill() ? step * 2 : step;
            }
            case ActionCode::Attack: return static_cast<float>(stats.apAttack) * (1 - getAttackSpeedBuff());
            case ActionCode::FallenRising: return riseCost;
            case ActionCode::FallenExploding: return explodeCost;
            default: return static_cast<float>(stats.apOther);
        }
    };
    // A creature hasted to a cost of nothing would never end its turn.
    return std::max(1, static_cast<int>(std::lround(baseCost() + static_cast<float>(extraActionPoints))));
}

// Time taken back from everybody can leave a creature in debt; it then sits out turn cycles until it is paid off.

void Actor::addActionPoint(int ap) {
    actionPoints += ap;
}

int Actor::spendActionPoint(int ap) {
    // A surcharge counts for one spending only. payFor() works out the price before this line
    // clears it.
    extraActionPoints = 0;
    actionPoints -= ap;
    return ap;
}

void Actor::spend(int ap) {
    // Sets rather than adds, so a second spend() in the same act would hide the first from the
    // buffs.
    spentThisAct = spendActionPoint(ap);
}

bool Actor::canAfford(ActionCode code) {
    if (actionPoints >= getRequiredActionPoint(code)) return true;
    notEnoughActionPoint();
    return false;
}

// After false the plan has already been dropped: notEnoughActionPoint() calls setIdle(), which
// also puts back an item in use. Callers only have to return.
bool Actor::payFor(ActionCode code) {
    if (!canAfford(code)) return false;
    spend(getRequiredActionPoint(code));
    return true;
}

void Actor::notEnoughActionPoint() {
    actionState = ActionState::Done;
    setIdle();
    // Reads the code after setIdle(), so it shows Idle unless the creature is down or
    // resurrecting.
    animate(actionCode);
}

void Actor::giveUpTurn() {
    spend(actionPoints);
    setIdle();
    animate(ActionCode::Idle);
}

void Actor::doesNeedToMoreAction() {
    if (ai() && getRequiredActionPoint(actionCode) <= actionPoints) actionState = ActionState::Ready;
}

ActResult Actor::act(ActResult last) {
    if (standsInWater()) {
        removeBuff(BuffType::Burning);
        removeBuff(BuffType::Burning2);
    }
    movedThisTurn = false;
    spentThisAct = 0;
    actionState = ActionState::Done;

    const ActResult result = carryOutPlan(last);
    afterAct();
    return result;
}

void Actor::afterAct() {
    progressBuff(spentThisAct);
    setModified();
}

ActResult Actor::carryOutPlan(ActResult last) {
    using enum ActionCode;
    switch (actionCode) {
        case Idle: actIdle(); return last;
        case Move: return actMove(last);
        case Attack: return actAttack(last);
        case FallenRising: return actRise(last);
        case FallenExploding: return actExplode(last);
        case Plant:
        case Eat: return actWithItem(cell, last);
        case Throw: return actWithItem(targetCell, last);
        case UseStructure: return actOnCell(currentUseCell(), last);
        case Burn: return actOnCell(burnCell, last);
        case Pickup: animate(Pickup, cell); return ActResult::Animated;
        case Drop:
            if (!payFor(Drop)) return last;
            onTurnDrop();
            // A drop starts no animation, so its completion is reported by hand.
            sprite().currentAction = Drop;
            sprite().onCompleteAnimation(Drop);
            return ActResult::Animated;
        case Wait:
            sprite().currentAction = None;
            animate(Idle);
            return payFor(Wait) ? ActResult::Acted : last;
        case Dying:
        case Dead: spentThisAct = std::exchange(actionPoints, 0); return last;
        default: return last;
    }
}

void Actor::actIdle() {
    animate(ActionCode::Idle);
    // A stun with nothing left to wait for ends with the turn, like any other buff.
    const int stunLeft = getLeftStunActionPoint();
    // With 100 points and 30 of the stun left, 30 are spent and 70 kept; with 100 or more of it
    // left, the whole 100 go.
    if (isStuned() && stunLeft > 0 && stunLeft < actionPoints) {
        // The stun's end restarts the turn timer, and the creature acts with what it has left.
        spend(stunLeft);
        actionState = ActionState::Acting;
    } else {
        spend(actionPoints);
    }
}

ActResult Actor::actRise(ActResult last) {
    // Compared directly instead of through payFor(), so that a shortage leaves the creature as it
    // is, with its points untouched for a later act.
    if (actionPoints < riseCost) return last;
    spend(riseCost);
    // The kind changes first, because the stats and the new look are to be those of the risen
    // creature.
    kind = ActorKind::RisenBones;
    stats = kindRow().stats(currentGameMode());
    sprite().reskinActorSprite();
    animate(ActionCode::Resurrection);
    return ActResult::Acted;
}

ActResult Actor::actExplode(ActResult last) {
    if (actionPoints < explodeCost) return last;
    spend(explodeCost);
    actionCode = ActionCode::Dead;
    for (const Cell step : blastSteps) {
        if (Actor* victim = GameRuntime::getInstance().getActor(cell + step)) blast(*victim);
    }
    sprite().addAreaEffect("effect_FireballBoom_ground.csb", cell);
    hud().playSound(Text::ExplosionSound);
    markRemoved(*this);
    sprite().showRemoved();
    return ActResult::Acted;
}

void Actor::blast(Actor& victim) {
    // Only the amount is doubled: a doubled marker would no longer read as one.
    const int blow = getAttackDamage(&victim, HitKind::MainHand, nullptr, SkillId::None);
    // A blow of 12 that carries a marker becomes 24 with the same single marker.
    const int doubled = blow + withoutCriticalMarker(blow);
    const int dealt = victim.applyDamage(DamageSource::Melee, doubled, DamageType::Physical, this);
    if (victim.isAnimating()) {
        victim.sprite().setDecHP(dealt);
    } else {
        sprite().setAttacked(victim.sprite(), dealt, getActionDuration(), HitKind::MainHand);
    }
}

ActResult Actor::actWithItem(Cell toward, ActResult last) {
    if (!payFor(actionCode)) return last;
    sprite().targetSprite = nullptr;
    sprite().targetCell = toward;
    // Ownership passes to the sprite, so a later setIdle() has nothing to put back. This must
    // follow payFor(), whose failure path still needs the item.
    sprite().usedItem = std::move(itemInUse);
    animate(actionCode, toward);
    return ActResult::Animated;
}

ActResult Actor::actOnCell(Cell at, ActResult last) {
    // Only openDoorOnTheWay() asks to walk on after a use; an action carried out here clears any
    // such request left over.
    resumeMoveAfterUse = false;
    if (!payFor(actionCode)) return last;
    animate(actionCode, at);
    return ActResult::Animated;
}

}  // namespace vorthane
