/*
 * Turns the result of a landed blow into the reaction that the struck creature shows. The damage
 * code picks the branch: special negative codes mean a flinch, a death or a dodge, and anything
 * else is a hit. A hit then leads to dying or to the answer that `defenceReaction` recorded while
 * the damage was reduced, so the damage must be applied first.
 */
#include "rules/combat/reaction.h"

#include "rules/combat/blow_resolution.h"
#include "rules/creature/actor.h"
#include "text/sounds.h"

namespace vorthane {
namespace {

/// The answer of a creature that a hit found and did not kill.
Reaction defenceFor(DefenceReaction reaction) {
    switch (reaction) {
        case DefenceReaction::ShieldBlock: return {ActionCode::ShieldDefence, Text::ShieldBlockSound};
        case DefenceReaction::ShieldCounter: return {ActionCode::ShieldCounter, Text::ShieldBlockSound};
        case DefenceReaction::Parry: return {ActionCode::Parry, Text::ParrySound};
        case DefenceReaction::StrongParry: return {ActionCode::StrongParry, Text::ParrySound};
        case DefenceReaction::Riposte: return {ActionCode::ParryCounter, Text::ParrySound};
        case DefenceReaction::DodgeCounter: return {ActionCode::DodgeCounter, Text::DodgeSound};
        default: return {ActionCode::Hurt};
    }
}

Reaction dodge(Actor& struck, HitKind hitKind) {
    Reaction dodged{.action = ActionCode::Dodge};
    if (struck.isHero()) {
        dodged.sound = Text::DodgeSound;
        // Called before `defenceReaction` is read below, so a reaction set by this call still
        // counts.
        struck.onDodge(hitKind);
    }
    if (struck.defenceReaction == DefenceReaction::DodgeCounter) {
        dodged.action = ActionCode::DodgeCounter;
        dodged.slows = true;
    }
    return dodged;
}

Reaction takeHit(Actor& attacker, Actor& struck, HitKind hitKind, bool alreadyDown) {
    // Runs for each hit, even when the victim is already down and the answer is empty.
    attacker.afterAttackAnimation();
    if (alreadyDown || struck.isDyingOrDead()) return {};
    if (struck.stats.hp <= 0) {
        attacker.onKillTarget(hitKind, struck);
        return {.action = ActionCode::Dying, .showsDamage = true, .slain = true};
    }

    Reaction defence = defenceFor(struck.defenceReaction);
    defence.showsDamage = true;
    // The parry is not just shown: this deals the returned damage to the attacker.
    if (defence.action == ActionCode::StrongParry) defence.returned = resolveStrongParry(struck, attacker);
    defence.slows = defence.action != ActionCode::Hurt;
    return defence;
}

}  // namespace

Reaction resolveReaction(Actor& attacker, Actor& struck, int damageCode, HitKind hitKind, bool alreadyDown) {
    struck.afterAttacked();
    // The lowest code is tested first. A miss, -10,000,000, passes the first two tests and stops
    // at the third; 60 or 100060 passes all three.
    if (damageCode <= DamageCode::hurt) return {.action = ActionCode::Hurt};
    if (damageCode <= DamageCode::death) return {.action = ActionCode::Dying};
    if (damageCode <= DamageCode::miss) return dodge(struck, hitKind);
    return takeHit(attacker, struck, hitKind, alreadyDown);
}

}  // namespace vorthane
