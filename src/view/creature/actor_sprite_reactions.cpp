// How a creature takes what is done to it.

#include <algorithm>

#include "engine/action/actions.h"
#include "rules/combat/blow_resolution.h"
#include "rules/creature/actor.h"
#include "rules/tables/actor_kind_table.h"
#include "runtime/game_runtime.h"
#include "text/sounds.h"
#include "view/creature/actor_sprite.h"
#include "view/creature/animation_table.h"

namespace vorthane {
namespace {

namespace act = engine::act;

struct Defence {
    ActionCode action = ActionCode::Hurt;
    TextId sound = TextId::None;
};

Defence defenceFor(DefenceReaction reaction) {
    switch (reaction) {
        case DefenceReaction::ShieldBlock: return {ActionCode::ShieldDefence, Text::ShieldBlockSound};
        case DefenceReaction::ShieldCounter: return {ActionCode::ShieldCounter, Text::ShieldBlockSound};
        case DefenceReaction::Parry: return {ActionCode::Parry, Text::ParrySound};
        case DefenceReaction::StrongParry: return {ActionCode::StrongParry, Text::ParrySound};
        case DefenceReaction::Riposte: return {ActionCode::ParryCounter, Text::ParrySound};
        case DefenceReaction::DodgeCounter: return {ActionCode::DodgeCounter, Text::DodgeSound};
        default: return {};
    }
}

/// The item if some action still has it, else null: an effect that comes late must not find it used up.
Item* ifStillInUse(Item* item) {
    const auto holdsIt = [item](const Actor* actor) { return actor->sprite().usedItem.get() == item; };
    return std::ranges::any_of(GameRuntime::getInstance().getActors(), holdsIt) ? item : nullptr;
}

}  // namespace

void ActorSprite::setAttacked(ActorView& victimView, int damageCode, float duration, HitKind reaction) {
    auto* victim = dynamic_cast<ActorSprite*>(&victimView);
    if (!victim || isFallen(victim->actor_.actionCode)) return;
    Actor& struck = victim->actor_;
    struck.afterAttacked();

    if (damageCode <= DamageCode::hurt) {
        victim->runAction(ActionCode::Hurt, duration, actor_.cell);
    } else if (damageCode <= DamageCode::death) {
        victim->runAction(ActionCode::Dying, duration, actor_.cell);
    } else if (damageCode <= DamageCode::miss) {
        if (struck.isHero()) {
            playSound(Text::DodgeSound);
            struck.onDodge(reaction);
        }
        const bool counters = struck.defenceReaction == DefenceReaction::DodgeCounter;
        if (counters) KTRSpineAnimation::setSlow(true);
        victim->runAction(counters ? ActionCode::DodgeCounter : ActionCode::Dodge, duration, actor_.cell);
    } else {
        actor_.afterAttackAnimation();
        victim->takeHit(*this, damageCode, duration, reaction);
        if (damageCode < 0) setDecHP(-damageCode);
    }
}

void ActorSprite::takeHit(ActorSprite& attacker, int damage, float duration, HitKind reaction) {
    if (isDown_ || actor_.isDyingOrDead()) return;
    setDecHP(damage);
    if (actor_.stats.hp <= 0) {
        attacker.actor_.onKillTarget(reaction, actor_);
        return attacker.setKilled(*this, damage, duration);
    }

    const Defence defence = defenceFor(actor_.defenceReaction);
    playSound(defence.sound);
    if (defence.action == ActionCode::StrongParry) {
        attacker.setDecHP(resolveStrongParry(actor_, attacker.actor_));
    }
    if (defence.action != ActionCode::Hurt) KTRSpineAnimation::setSlow(true);
    runAction(defence.action, duration, attacker.actor_.cell);
}

void ActorSprite::setKilled(ActorView& victimView, int, float duration) {
    auto* victim = dynamic_cast<ActorSprite*>(&victimView);
    if (!victim || victim->isDown_ || victim->actor_.isDyingOrDead()) return;

    playSound(victim->actor_.kindRow().voiceSound);
    if (victim->actor_.kind == ActorKind::AnimatedStatue) victim->unequipItem(true, true, false);
    victim->runAction(ActionCode::Dying, duration, actor_.cell);
}

void ActorSprite::onLevitationAttack(OperationId operation, ActorView* source, Item* item) {
    const auto pose = [this](std::string_view animation) {
        if (isSkeletonTaken() || !skeleton().hasAnimation(animation)) return;
        playingAction_ = ActionCode::None;
        play(animation, true);
    };
    const auto comeDown = [this, operation, item] {
        if (playingAction_ == ActionCode::None && !isSkeletonTaken()) playIdle();
        if (!actor_.isDyingOrDead()) runOperation(operation, actor_.cell, ifStillInUse(item));
    };

    pose(Animation::hover);
    figure().lift().run(
        act::repeat(2, CreatureFigure::bob(0.4F * timeScale_)), [pose] { pose(Animation::fall); },
        act::moveTo(0.1F * timeScale_, {}), comeDown);
    if (auto* thrower = dynamic_cast<ActorSprite*>(source)) thrower->wait(timeScale_);
}

}  // namespace vorthane
