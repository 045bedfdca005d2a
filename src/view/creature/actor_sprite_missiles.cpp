// Shots and throws, from the hand to where they strike.

#include "rules/combat/blow_resolution.h"
#include "rules/combat/throw_landing.h"
#include "rules/hero/player.h"
#include "rules/item/item.h"
#include "runtime/game_runtime.h"
#include "text/sounds.h"
#include "view/creature/actor_sprite.h"
#include "view/effect/effects.h"
#include "view/effect/projectile.h"
#include "view/map/map_geometry.h"

namespace vorthane {
namespace {

/// How high on its target a missile is aimed, as a share of the shooter's height.
constexpr float aimHeightShare = 0.4F;

}  // namespace

// With no victim it aims at the middle of targetCell. For a shooter 100 high the point lies 40
// above the foot position.
engine::Vec2 ActorSprite::aimAt(ActorSprite* victim) {
    const engine::Vec2 foot = victim ? victim->figure().position() : cellCentre(targetCell);
    return foot + engine::Vec2{0, figure().height() * aimHeightShare};
}

// Without a volley index this is the ordinary target. With one it is that entry of shotTargets, or
// null when the list is too short, in which case the shot flies at targetCell.
ActorSprite* ActorSprite::shotVictim(std::optional<std::size_t> volleyShot) const {
    if (!volleyShot) return target();
    return *volleyShot < shotTargets.size() ? of(*shotTargets[*volleyShot]) : nullptr;
}

void ActorSprite::shoot() {
    // The victim is looked up again on arrival, so the flight holds on to nobody.
    std::optional<std::size_t> volleyShot;
    // takeCue() has already counted this cue off, so cuesLeft serves as an index that runs down to
    // 0: a volley of three cues shoots at entries 2, 1 and 0. The index is copied into the
    // callback because cuesLeft may have moved on before the missile arrives.
    if (actor_.activeSkill == SkillId::Volley) volleyShot = static_cast<std::size_t>(performing().cuesLeft);

    ActorSprite* victim = shotVictim(volleyShot);
    if (victim) resetDirection(victim->actor_.cell);
    const Flight flight{figure().getHandRPosition(), aimAt(victim), swiftFlight * timeScale_};
    // The wait keeps the performance open during the flight. finish() would reset usedItem, which
    // landShot() still dereferences.
    wait(launchShot(*figure().parent(), *usedItem, flight), [this, volleyShot] { landShot(shotVictim(volleyShot)); });
}

// The victim may be null, and the rules still resolve the shot. The hit effect goes on the
// creature aimed at, while the reaction goes to the victim that the rules return.
void ActorSprite::landShot(ActorSprite* victim) {
    const BlowOutcome shot = resolveShot(actor_, victim ? &victim->actor_ : nullptr, *usedItem);
    if (shot.hit) waitForEffect(victim, "effect_DMGRange_body.csb", EffectAnchor::Body, actionSeconds_);
    if (shot.victim) setAttacked(shot.victim->sprite(), shot.damageCode, actionSeconds_, shot.reaction);
}

void ActorSprite::lob() {
    if (!usedItem) return;
    // A throw is aimed at the cell, never at a creature, so null is passed even if a target is
    // set.
    const Flight flight{figure().getHandRPosition(), aimAt(nullptr), slowFlight * timeScale_};
    wait(launchLob(*figure().parent(), *usedItem, flight), [this] { onLandEvent(); });
}

void ActorSprite::onLandEvent() {
    const ThrowLanding landing = resolveThrowLanding(actor_, usedItem, targetCell);
    // When the rules report no landing, nothing is shown and the performance ends with this wait
    // unless others are still open.
    if (landing.landed) showLanding(landing);
}

// The potion's effect on those within the radius and the burst at the cell are separate, so one
// landing can show both. Of the two bursts, shattering takes precedence over exploding.
void ActorSprite::showLanding(const ThrowLanding& landing) {
    const int radius = landing.radius;
    if (landing.magicType == ItemType::HealingPotion) {
        showOnAll(targetCell, radius, EffectFile::heal, EffectAnchor::Body);
    }
    if (landing.magicType == ItemType::StunPotion) {
        showOnAll(targetCell, radius, EffectFile::stunLiquid, EffectAnchor::Ground);
    }

    if (landing.shattered) {
        playSound(Text::PotionShatterSound);
        waitForAreaEffect("effect_PotionThrow_ground.csb", targetCell);
    } else if (landing.exploded) {
        playSound(Text::ExplosionSound);
        waitForAreaEffect(EffectFile::explosion, targetCell);
    }
}

}  // namespace vorthane
