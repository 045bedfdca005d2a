// How a creature takes what is done to it.

#include <algorithm>

#include "engine/action/actions.h"
#include "rules/combat/reaction.h"
#include "rules/creature/actor.h"
#include "rules/tables/actor_kind_table.h"
#include "runtime/game_runtime.h"
#include "runtime/levitation.h"
#include "text/sounds.h"
#include "view/creature/actor_sprite.h"
#include "view/creature/animation_table.h"

namespace vorthane {
namespace {

namespace act = engine::act;

/// The item if some action still has it, else null: an effect that comes late must not find it used up.
Item* ifStillInUse(Item* item) {
    // The item is compared by address and never dereferenced, because it may have been destroyed
    // before the late effect asks for it.
    const auto holdsIt = [item](const Actor* actor) { return actor->sprite().usedItem.get() == item; };
    return std::ranges::any_of(GameRuntime::getInstance().getActors(), holdsIt) ? item : nullptr;
}

}  // namespace

// Called on the attacker's sprite. The rules choose the answer, the victim shows it, and if it is
// slain showReaction() comes back to the attacker through setKilled(). Those already fallen are
// left out.
void ActorSprite::setAttacked(ActorView& victimView, int damageCode, float duration, HitKind reaction) {
    auto* victim = dynamic_cast<ActorSprite*>(&victimView);
    if (!victim || isFallen(victim->actor_.actionCode)) return;

    const Reaction answer = resolveReaction(actor_, victim->actor_, damageCode, reaction, victim->isDown_);
    victim->showReaction(*this, answer, damageCode, duration);
    // A negative code above miss is shown on the attacker instead: a code of -7 passes 7 to its
    // own setDecHP().
    if (damageCode > DamageCode::miss && damageCode < 0) setDecHP(-damageCode);
}

void ActorSprite::showReaction(ActorSprite& attacker, const Reaction& answer, int damage, float duration) {
    if (answer.action == ActionCode::None) return;
    if (answer.showsDamage) setDecHP(damage);
    // Death replaces the rest of the reaction: the sound, the returned damage and the slowing are
    // all skipped. The damage number has been shown by then.
    if (answer.slain) return attacker.setKilled(*this, damage, duration);

    playSound(answer.sound);
    if (answer.returned) attacker.setDecHP(*answer.returned);
    if (answer.slows) KTRSpineAnimation::setSlow(true);
    runAction(answer.action, duration, attacker.actor_.cell);
}

void ActorSprite::setKilled(ActorView& victimView, int, float duration) {
    auto* victim = dynamic_cast<ActorSprite*>(&victimView);
    // Several blows may kill the same victim at once. Only the first starts the dying; a later one
    // must not start it again.
    if (!victim || victim->isDown_ || victim->actor_.isDyingOrDead()) return;

    playSound(victim->actor_.kindRow().voiceSound);
    if (victim->actor_.kind == ActorKind::AnimatedStatue) victim->unequipItem(true, true, false);
    victim->runAction(ActionCode::Dying, duration, actor_.cell);
}

void ActorSprite::onLevitationAttack(OperationId operation, ActorView* source, Item* item) {
    const auto pose = [this](std::string_view animation) {
        if (isSkeletonTaken() || !skeleton().hasAnimation(animation)) return;
        // None marks the pose as one that belongs to no action. comeDown reads this mark later to
        // tell whether the pose is still showing.
        playingAction_ = ActionCode::None;
        play(animation, true);
    };
    const auto comeDown = [this, operation, item] {
        // The idle animation returns only if nothing else has taken the skeleton since. The
        // landing is resolved either way, even when no pose could be shown.
        if (playingAction_ == ActionCode::None && !isSkeletonTaken()) playIdle();
        resolveLevitationLanding(actor_, operation, ifStillInUse(item));
    };

    pose(Animation::hover);
    figure().lift().run(
        act::repeat(2, CreatureFigure::bob(0.4F * timeScale_)), [pose] { pose(Animation::fall); },
        act::moveTo(0.1F * timeScale_, {}), comeDown);
    // Holds the thrower's performance open, and with it the item in usedItem that ifStillInUse()
    // looks for. A null source fails the cast, and a thrower that is not performing is unaffected.
    if (auto* thrower = dynamic_cast<ActorSprite*>(source)) thrower->wait(timeScale_);
}

}  // namespace vorthane
