// The clockwork of a performance: what it waits for, and the cues that its animation gives.

#include <utility>

#include "engine/action/actions.h"
#include "engine/scene/assets.h"
#include "rules/creature/actor.h"
#include "rules/creature/chores.h"
#include "rules/creature/eating.h"
#include "rules/item/item.h"
#include "rules/structure/structure.h"
#include "runtime/game_runtime.h"
#include "support/enums.h"
#include "text/sounds.h"
#include "view/creature/actor_sprite.h"
#include "view/effect/effects.h"

namespace vorthane {
namespace {

constexpr float lungeShare = 0.5F;
constexpr float lungeSeconds = 0.1F;
constexpr float standBackSeconds = 0.125F;

/// The moment at which an action takes effect, whatever the action is.
bool isCue(std::string_view event) {
    return event == "event_atk" || event == "event_cast" || event == "event_fire" || event == "event_action" ||
           event == "event_eat";
}

TextId footstepSound(Cell cell) {
    const GameRuntime& runtime = GameRuntime::getInstance();
    // Water is tested first and wins over whatever structure stands in the cell. Grass that is no
    // longer Fresh sounds like plain floor.
    if (runtime.isWater(cell)) return Text::WaterStepSound;
    const Structure* underfoot = runtime.getStructure(cell);
    const bool isGrass = underfoot && isGrassKind(underfoot->kind) && underfoot->state == StructureState::Fresh;
    return isGrass ? Text::GrassStepSound : Text::FootstepSound;
}

}  // namespace

// Starts a performance with no waits. The caller must add at least one through wait() or
// waitForAnimation(), because finish() is reached only when a wait ends. cancel() comes first, so
// that no timer of the previous performance can count against the new one.
void ActorSprite::begin(ActionCode action, Cell toward) {
    cancel();
    performance_ = Performance{.action = action, .toward = toward};
    currentAction = action;
    isAnimating = true;
    itemOperationDone_ = false;
}

void ActorSprite::cancel() {
    performance_.reset();
    // The new number tells a step still running further up the call stack that its performance is
    // over. endWait() and makeUpMissedCues() compare it before they touch performing() again.
    ++performanceId_;
    figure().stopActions(waitTag);
}

// Keeps the performance open for this long, then runs the step, if there is one. Waits may
// overlap, and the performance finishes when the last of them ends. Outside a performance the call
// does nothing, and the step is dropped.
void ActorSprite::wait(float seconds, Step step) {
    // A step may have got its own creature killed, and must not prolong the death with what it had planned.
    if (!performance_ || isDown_) return;
    ++performance_->waits;
    // The tag lets cancel() stop the timer together with all the other waits.
    figure().after(seconds, [this, step = std::move(step)] { endWait(step); }).tag = waitTag;
}

// The animation counts as a single wait, however many cues it gives. With whole set, that wait
// lasts until the animation ends; otherwise the last cue ends it.
void ActorSprite::waitForAnimation(int cues, bool whole) {
    Performance& performance = performing();
    ++performance.waits;
    performance.cuesLeft = cues;
    performance.waitsForAnimation = true;
    performance.needsWholeAnimation = whole;

    const bool isMissing = skeleton().currentAnimation().empty();
    // With no animation playing, no end event would ever come and the performance would hang. A
    // timer of zero seconds stands in for it, and onSkeletonEnd() then makes up the cues.
    if (isMissing) figure().after(0, [this] { onSkeletonEnd(); }).tag = waitTag;
}

// Needs a running performance and a creature that is not down. The new wait is added before the
// animation's wait is dropped, so the count goes from 1 to 2 and back to 1 and never touches 0,
// which nothing here would notice. Cues still to come are ignored, but other waits already running
// still count.
void ActorSprite::cutShort(float seconds) {
    wait(seconds);
    Performance& performance = performing();
    performance.cuesLeft = 0;
    if (std::exchange(performance.waitsForAnimation, false)) --performance.waits;
}

void ActorSprite::endWait(const Step& step) {
    const unsigned id = performanceId_;
    if (step) {
        step();
        showKnockBacks();
    }
    // The step runs before its wait is counted off, so any waits it adds keep the performance
    // open. If the step cancelled or replaced the performance, the number differs, and the count
    // of the new one must not be lowered.
    if (id == performanceId_ && --performing().waits == 0) finish(performing().action);
}

bool ActorSprite::isSkeletonTaken() const {
    // Walking does not claim the skeleton, so a pose such as hovering may replace the walk
    // animation.
    return isDown_ || (performance_ && performance_->action != ActionCode::Move);
}

void ActorSprite::onSkeletonEvent(const std::string& event) {
    if (!performance_) return;

    if (isCue(event)) {
        // Cues beyond the number asked for are ignored, so an animation may hold more of them than
        // the action needs.
        if (performance_->cuesLeft > 0) takeCue();
    } else if (event == "soundFX") {
        playCueSound();
    } else if (event == "event_approach") {
        lunge(lungeShare, lungeSeconds);
    } else if (event == "event_stand_back") {
        figure().sway(engine::act::moveTo(standBackSeconds * timeScale_, {}));
    } else if (event == "event_torch") {
        attachTorch(actor_.isTorchEnabled());
    } else if (event == "show_weapon") {
        showWeapon();
    } else if (event == "hide_weapon") {
        unequipItem(true, true, false);
    } else if (event == "show_pickax" && hero()) {
        figure().emptyHands(true, true);
        figure().holdInRightHand(Item::getImageFilenameByItemType(ItemType::Pickaxe));
    }
}

void ActorSprite::onSkeletonEnd() {
    const bool isLap = !skeleton().currentAnimation().empty();
    // A looping animation also reports an end after each lap, and is then still current. Only a
    // true end goes further.
    if (isLap) return;

    if (performance_ && performance_->waitsForAnimation) {
        // Cleared before the cues are made up, so that a later end event cannot count the same
        // wait off twice.
        performance_->waitsForAnimation = false;
        endWait([this] { makeUpMissedCues(); });
    } else if (!isDown_ && !holdsPose_) {
        playIdle();
    }
}

void ActorSprite::takeCue() {
    Performance& performance = performing();
    const bool isLast = --performance.cuesLeft == 0;
    // Each cue goes through endWait(), which counts one wait off. The last cue gives up the
    // animation's own wait; the others add one first to balance it. With two cues and whole unset,
    // waits goes 1, 2, 1 at the first cue and 1, 0 at the second, which finishes the action unless
    // the cue has added a wait, such as a missile in flight.
    if (isLast && !performance.needsWholeAnimation) {
        performance.waitsForAnimation = false;
    } else {
        ++performance.waits;
    }
    endWait([this] { carryOutCue(); });
}

// An animation may end with fewer cues than the action counted on. The rest are carried out here
// at once, so the action still takes effect.
void ActorSprite::makeUpMissedCues() {
    if (performing().cuesLeft > 0) engine::reportMissing("event of animation", playingAnimation_);
    // A cue may end the performance, and with it the loop.
    for (const unsigned id = performanceId_; id == performanceId_ && performing().cuesLeft > 0;) {
        --performing().cuesLeft;
        carryOutCue();
    }
}

void ActorSprite::carryOutCue() {
    using enum ActionCode;
    switch (performing().action) {
        case Attack:
            // An attack without an item is a blow or a skill. With an item it is a spell or a
            // shot, so shoot() can count on usedItem being set.
            if (!usedItem) return landBlow();
            return isCasting() ? releaseSpell() : shoot();
        case DodgeCounter:
        case ShieldCounter:
        case ParryCounter: return landCounter();
        case Throw: return lob();
        case Eat: return eat();
        default: return resolveChore(actor_, performing().action);
    }
}

void ActorSprite::eat() {
    if (!usedItem) return;
    const MealOutcome meal = resolveMeal(actor_, *usedItem);
    if (meal.heals) addEffect(EffectFile::heal, creatureEffectScale, EffectAnchor::Ground);
    if (meal.stuns) addEffect(EffectFile::stunLiquid, creatureEffectScale, EffectAnchor::Ground);
}

void ActorSprite::playCueSound() {
    switch (performing().action) {
        case ActionCode::Move: return playSound(footstepSound(actor_.cell));
        case ActionCode::UseStructure: return playSound(Text::WorkSound);
        case ActionCode::Attack:
            if (!usedItem) return playSound(actor_.attackHitQueue.head().swingSound);
            // An attack with any other item makes no sound at this event.
            if (usedItem->isArrow()) playSound(Text::BowShotSound);
            return;
        default: return;
    }
}

}  // namespace vorthane
