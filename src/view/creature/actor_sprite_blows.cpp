// The moment when a blow, a skill or a counter-attack lands: the rules resolve it, and the sprite shows it.

#include "rules/combat/blow_resolution.h"
#include "rules/creature/actor.h"
#include "rules/tables/skill_table.h"
#include "runtime/display/display.h"
#include "runtime/display/map_view.h"
#include "runtime/game_runtime.h"
#include "view/creature/actor_sprite.h"

namespace vorthane {

// Gives null when there is no target. The callers pass that straight to the resolvers, so a blow
// may land with nobody aimed at.
Actor* ActorSprite::targetActor() const {
    const ActorSprite* victim = target();
    return victim ? &victim->actor_ : nullptr;
}

// An active skill replaces the plain blow altogether. The victim shown is the one the rules
// return, and a blow that returns none shows nothing.
void ActorSprite::landBlow() {
    if (actor_.activeSkill != SkillId::None) return landSkill();

    const BlowOutcome blow = resolveBlow(actor_, targetActor());
    if (blow.victim) setAttacked(blow.victim->sprite(), blow.damageCode, actionSeconds_, blow.reaction);
}

void ActorSprite::landSkill() {
    const SkillRow& active = skillRow(actor_.activeSkill);
    playSound(actor_.attackHitQueue.head().effectSound);
    playSound(active.sound);
    if (active.shakesMap) mapView().wag();
    if (!active.areaEffect.empty()) {
        // The cell is read before the strike is resolved, so a strike that moves the target does
        // not shift the effect. Without a target the effect falls on the actor's own cell.
        const Cell cell = active.effectAtTarget && target() ? target()->actor_.cell : actor_.cell;
        active.effectEndsAction ? waitForAreaEffect(active.areaEffect, cell) : addAreaEffect(active.areaEffect, cell);
    }

    // The callback runs for each victim the rules report, with that victim's own damage code and
    // reaction.
    resolveSkillStrike(actor_, targetActor(), [this](const SkillVictim& struck) {
        setAttacked(struck.victim->sprite(), struck.damageCode, actionSeconds_, struck.reaction);
    });
}

void ActorSprite::landCounter() {
    Actor* provoker = GameRuntime::getInstance().getActor(performing().toward);
    if (!provoker || provoker == &actor_ || !provoker->hasSprite() || !canBeStruck(*provoker)) return;

    // Set before the counter is resolved, so the mark appears even when no damage comes back.
    if (isPerforming(ActionCode::DodgeCounter)) setRaidMark();
    const std::optional<int> dealt = resolveCounter(actor_, provoker);
    if (!dealt) return;
    // A provoker still busy gets only the number. Going through setAttacked() could start a
    // reaction in place of the action it is performing.
    if (provoker->isAnimating()) {
        provoker->sprite().setDecHP(*dealt);
    } else {
        setAttacked(provoker->sprite(), *dealt, actionSeconds_, HitKind::MainHand);
    }
}

}  // namespace vorthane
