// How each action starts.

#include <algorithm>

#include "engine/action/actions.h"
#include "rules/creature/dying.h"
#include "rules/hero/player.h"
#include "rules/item/item.h"
#include "rules/tables/item_table.h"
#include "state/text_data_manager.h"
#include "support/enums.h"
#include "text/sounds.h"
#include "text/sprites.h"
#include "view/creature/actor_sprite.h"
#include "view/creature/animation_table.h"
#include "view/map/map_geometry.h"

namespace vorthane {
namespace {

namespace act = engine::act;

// Turns a requested action into animation, movement and waits. `runAction` first asks `accepts`,
// then sends the request to a flinch, a death, idling or `perform`. Deaths and performed actions
// begin a performance, and their starters say how many cues the animation owes and whether it must
// play to its end; flinches and idling begin none. Starters rely on the order in `perform`: the
// performance exists and the pace is set before they run.
constexpr float shotInterval = 0.5F;
/// How much of a defence is seen before its counter-attack cuts in.
constexpr float dodgeShareBeforeCounter = 0.16F;
constexpr float guardShareBeforeCounter = 0.9F;

/// Shares of the way to the next cell.
constexpr float bumpShare = 0.3F;
constexpr float recoilShare = 0.1F;
constexpr float bumpSeconds = 0.3F;

bool isFlinch(ActionCode action) {
    using enum ActionCode;
    return isOneOf(action, Hurt, Dodge, ShieldDefence, Parry);
}

engine::Vec2 offsetToward(Cell from, Cell to, float share) {
    return isOnGrid(to) ? convertToViewPosition(to - from) * share : engine::Vec2{};
}

}  // namespace

void ActorSprite::runAction(ActionCode action, float duration, Cell toward) {
    if (!accepts(action)) return;

    using enum ActionCode;
    if (isFlinch(action)) return flinch(action, duration, toward);
    if (action == Dying) return die(duration, toward);
    const bool goesNowhere = action == Move && !isOnGrid(toward);
    // A move without a cell on the grid has nowhere to go, so it is treated as standing still.
    if (goesNowhere || isOneOf(action, None, Idle, IdleVariant, Wait, Drop, Walk)) return standIdle(duration);
    if (!vorthane::isDown(action)) perform(action, duration, toward);
}

bool ActorSprite::accepts(ActionCode action) const {
    if (actor_.isDyingOrDead()) return false;
    if (isDown_) {
        const bool finishesOffFallen = action == ActionCode::Dying && !hero() && isFallen(actor_.actionCode);
        // A creature that is down takes nothing until its fall has played out. Then it can be
        // resurrected or, unless it is the hero, finished off.
        return !performance_ && (action == ActionCode::Resurrection || finishesOffFallen);
    }
    if (action == ActionCode::Dying) return true;
    if (isFlinch(action)) return !isSkeletonTaken();

    // Once a structure has been used, what it asks for need not wait for the step back from it.
    const bool isSteppingBack =
        performance_ && performance_->action == ActionCode::UseStructure && performance_->cuesLeft == 0;
    return !performance_ || (isSteppingBack && action == ActionCode::Throw);
}

void ActorSprite::prepare(ActionCode action, float duration, Cell toward) {
    // Set before the pace is worked out below, because the speed depends on the action being
    // played.
    playingAction_ = action;
    holdsPose_ = false;
    attachTorch(actor_.isTorchEnabled() && isOneOf(action, ActionCode::Move, ActionCode::Burn));
    resetDirectionAndAnimationTimeScale(toward, duration);
    figure().stopSwaying();
}

void ActorSprite::play(std::string_view animation, bool loop) {
    // Only a view is kept, so the name must outlive its use here.
    playingAnimation_ = animation;
    skeleton().clearTrack(0);
    skeleton().setAnimation(0, animation, loop);
}

void ActorSprite::playThrough(std::string_view animation, int cues, bool whole) {
    play(animation);
    waitForAnimation(cues, whole);
}

void ActorSprite::playAnimation(std::string_view name) {
    if (isSkeletonTaken()) return;
    playIdle();
    // Must follow `playIdle`, which clears the flag. `playingAnimation_` still names the idle
    // animation, so a later `standIdle` finds the creature idle already and leaves the pose alone.
    holdsPose_ = name == Animation::sitDown;
    skeleton().setAnimation(0, name, false);
}

void ActorSprite::standIdle(float duration) {
    currentAction = ActionCode::Idle;
    const bool isFlinching = isFlinch(playingAction_) && !skeleton().currentAnimation().empty();
    const bool isIdle =
        playingAction_ == ActionCode::Idle && playingAnimation_ == actionAnimation(actor_, ActionCode::Idle);
    // A flinch is left to play out, and an idle loop is not started afresh unless the idle
    // animation itself has changed.
    if (isFlinching || isIdle) return;

    constexpr float stoppingShare = 0.4F;
    if (playingAction_ == ActionCode::Move) {
        // Needs the name of the walk, which `playIdle` overwrites. A duration of 0.5 s asks for a
        // blend of 0.2 s.
        skeleton().setMix(playingAnimation_, actionAnimation(actor_, ActionCode::Idle), duration * stoppingShare);
    }
    playIdle();
}

void ActorSprite::playIdle() {
    const std::string_view idle = actionAnimation(actor_, ActionCode::Idle);
    playingAction_ = ActionCode::Idle;
    holdsPose_ = false;
    attachTorch(actor_.isTorchEnabled() && idle != Animation::readyToFight);
    // What is left of a performance keeps the pace that it began with.
    if (performance_) {
        skeleton().setTimeScale(1);
    } else {
        resetDirectionAndAnimationTimeScale(noCell, 0);
        // Done only without a performance: `startHandiwork` calls this in the middle of its lunge,
        // which has to go on.
        figure().stopSwaying();
    }
    play(idle, true);
}

void ActorSprite::flinch(ActionCode reaction, float duration, Cell attacker) {
    prepare(reaction, duration, attacker);
    play(actionAnimation(actor_, reaction));

    // The minus sign turns the way to the attacker into a recoil. With an attacker off the grid
    // the offset is zero and the figure stays in place.
    const engine::Vec2 away = -offsetToward(actor_.cell, attacker, recoilShare);
    const auto moveTo = [this](float seconds, engine::Vec2 end) { return act::moveTo(seconds * timeScale_, end); };
    if (reaction == ActionCode::Hurt) {
        figure().sway(act::sequence(moveTo(0.05F, away), moveTo(0.1F, {})));
        actor_.showStat();
    } else if (reaction == ActionCode::Dodge) {
        // At normal pace this takes 0.5 s: 0.1 out, 0.2 held and 0.2 back. Unseen, it takes 0.05
        // s.
        figure().sway(act::sequence(moveTo(0.1F, away), act::delay(0.2F * timeScale_), moveTo(0.2F, {})));
        figure().floatDodgeText(std::string(getText(Text::DodgeMark)), timeScale_);
    }
}

void ActorSprite::die(float duration, Cell killer) {
    // Finishing off a creature that already lies there plays no second fall; it goes straight to
    // the ending.
    if (isDown_) return onCompleteAnimation(ActionCode::Dying);

    const ActionCode way = resolveDeath(actor_);
    begin(way, killer);
    isDown_ = true;
    prepare(way, duration, killer);
    playThrough(actionAnimation(actor_, way), 0, true);
}

void ActorSprite::perform(ActionCode action, float duration, Cell toward) {
    begin(action, toward);
    // `accepts` lets only a resurrection come this far while the creature is down.
    isDown_ = false;
    prepare(action, duration, toward);
    // Comes after `prepare`, which chooses `timeScale_`: 0.5 s becomes 0.05 s for an unseen
    // creature.
    actionSeconds_ = duration * timeScale_;

    using enum ActionCode;
    const std::string_view animation = actionAnimation(actor_, action);
    switch (action) {
        case Move: return startWalk(toward);
        case Attack: return startAttack();
        case DodgeCounter:
        case ShieldCounter:
        case ParryCounter: return startCounter(action);
        case UseStructure: return startHandiwork(structureUseAnimation(actor_, interactKind));
        case Burn: return startHandiwork(animation);
        case Throw: return playThrough(animation, 1, false);
        case Eat: return playThrough(animation, 1, true);
        case Pickup: playSound(Text::PickUpSound); return playThrough(animation, 1, true);
        default: return playThrough(animation, 0, true);
    }
}

void ActorSprite::startAttack() {
    if (const ActorSprite* victim = target()) targetCell = victim->actor_.cell;
    if (!usedItem) return startBlows();

    playSound(usedItem->row().castStartSound);
    isCasting() ? startCast() : startShots();
}

void ActorSprite::startBlows() {
    const auto animationOf = [this](int blow) {
        return attackAnimation(actor_, actor_.attackHitQueue.hits.at(static_cast<std::size_t>(blow)).animationIndex);
    };
    // Read even when `hitCount` is 0, so the queue must hold at least one hit; `at` throws
    // otherwise.
    AttackAnimation last = animationOf(0);
    play(last.name);
    // A skill strikes once, with all its might, at the first blow of its animation, and that ends the action.
    if (actor_.activeSkill != SkillId::None) return waitForAnimation(1, false);

    for (int blow = 1; blow < actor_.hitCount; ++blow) {
        const AttackAnimation next = animationOf(blow);
        // Each blow is queued by the timing of the one before it, so `last` moves on only
        // afterwards.
        skeleton().addAnimation(0, next.name, false, last.nextBlowAt);
        last = next;
    }
    // With no hits there is no cue to stop at, so the animation has to play to its end.
    waitForAnimation(actor_.hitCount, last.melee || actor_.hitCount == 0);
}

void ActorSprite::startShots() {
    const bool usesBow = usedItem->isArrow();
    if (const Item* bow = actor_.getBow(); usesBow && bow && hero()) {
        figure().emptyHands(true, true);
        // The bow stays in hand until `attachTorch` next restores the weapons, which `prepare` has
        // already done for this action.
        figure().holdInRightHand(bow->getImageFilename());
    }

    // A `hitCount` of 0 still looses one shot, so that the performance has a cue to wait for.
    const int shots = std::max(1, actor_.hitCount);
    play(usesBow ? Animation::bow : Animation::dart);
    for (int shot = 1; shot < shots; ++shot) skeleton().addAnimation(0, playingAnimation_, false, shotInterval);
    waitForAnimation(shots, false);
}

void ActorSprite::startCounter(ActionCode action) {
    const float share = action == ActionCode::DodgeCounter ? dodgeShareBeforeCounter : guardShareBeforeCounter;
    play(actionAnimation(actor_, action));
    // The counter cuts into the defence at a share of its length: in an animation of 1 s, at 0.16
    // s for a dodge and at 0.9 s for a shield or a parry.
    skeleton().addAnimation(0, counterAnimation(actor_, action), false,
                            share * skeleton().animationDuration(playingAnimation_));
    waitForAnimation(1, true);
}

void ActorSprite::startHandiwork(std::string_view animation) {
    lunge(bumpShare, bumpSeconds);
    if (hero() || skeleton().hasAnimation(animation)) return playThrough(animation, 1, false);

    // A beast has no gesture for a door: it leans on it.
    playIdle();
    // The idle animation loops and is not waited for, so a timer carries out the cue once the
    // lunge has arrived.
    wait(bumpSeconds * timeScale_, [this] { carryOutCue(); });
}

void ActorSprite::lunge(float share, float seconds) {
    // Goes one way only and leaves the figure leaning; `bumpBack` brings it home. It reads the
    // performance's cell, so `begin` must have run.
    figure().sway(act::moveTo(seconds * timeScale_, offsetToward(actor_.cell, performing().toward, share)));
}

void ActorSprite::bumpBack() {
    // Without a performance under way, one is begun so that there is something for the wait below
    // to hold open.
    if (!performance_) begin(ActionCode::UseStructure, noCell);
    figure().sway(act::moveTo(bumpSeconds * timeScale_, {}));
    wait(bumpSeconds * timeScale_);
}

}  // namespace vorthane
