// A spell from its casting, by way of its release and flight, to what is seen where it works.

#include <algorithm>
#include <vector>

#include "engine/scene/director.h"
#include "rules/creature/actor.h"
#include "rules/item/item.h"
#include "rules/tables/item_table.h"
#include "runtime/display/display.h"
#include "runtime/display/hud.h"
#include "runtime/display/map_view.h"
#include "runtime/game_runtime.h"
#include "runtime/spell_casting.h"
#include "support/cell_range.h"
#include "text/log.h"
#include "text/sprites.h"
#include "view/creature/actor_sprite.h"
#include "view/creature/animation_table.h"
#include "view/effect/effects.h"
#include "view/effect/spell_looks.h"
#include "view/map/map_geometry.h"

namespace vorthane {
namespace {

// Seconds at time scale 1. It is both the life of a flourish effect and, for AfterCircle spells,
// the wait before release, so such a spell goes off as its circle ends.
constexpr float flourishSeconds = 0.7F;
constexpr float ringsDelay = 7.0F / 6;
constexpr float boltSeconds = 0.3F;
constexpr int conductionRadius = 2;

// Circle shows its effect at once, None shows nothing, and any other flourish shows its effect
// only after the delay below. Rings differ from the rest just in the anchor.
void showFlourish(CreatureFigure& figure, CastFlourish flourish, float timeScale) {
    const auto show = [&figure, timeScale](std::string_view file, EffectAnchor anchor) {
        figure.addEffect(file, creatureEffectScale, anchor, flourishSeconds * timeScale);
    };
    if (flourish == CastFlourish::Circle) {
        show("effect_CastMagicSuare_ground.csb", EffectAnchor::BehindGround);
    } else if (flourish != CastFlourish::None) {
        const EffectAnchor anchor = flourish == CastFlourish::Rings ? EffectAnchor::Ground : EffectAnchor::BehindGround;
        // The delayed call takes its own copy of `show`, because the local one is gone by the time
        // it runs.
        figure.after(ringsDelay * timeScale, [show, anchor] { show("effect_Buff_ground.csb", anchor); });
    }
}

/// The cell struck, and the water joined to it that carries the charge.
std::vector<Cell> conductingCells(Cell struck) {
    // The list serves as its own queue: cells found are appended and then searched in their turn.
    // The loop goes by index because push_back may move the elements. If the struck cell is dry
    // the loop never runs, and that cell alone is answered.
    const GameRuntime& runtime = GameRuntime::getInstance();
    std::vector<Cell> cells{struck};
    for (std::size_t next = 0; next < cells.size() && runtime.isWater(struck); ++next) {
        for (const Cell step : {Cell{-1, 0}, Cell{1, 0}, Cell{0, -1}, Cell{0, 1}}) {
            const Cell cell = cells[next] + step;
            // Distance is taken from the struck cell, not from the cell being searched. With a
            // straight channel of water, the cell two steps away is included and the one three
            // steps away is not.
            const bool conducts = stepDistance(cell, struck) <= conductionRadius && runtime.isWater(cell);
            if (conducts && std::ranges::find(cells, cell) == cells.end()) cells.push_back(cell);
        }
    }
    return cells;
}

// Null when nobody stands there. The callers test for it or hand it to waitForEffect, which
// ignores it.
ActorSprite* spriteOn(Cell cell) {
    const Actor* creature = GameRuntime::getInstance().getActor(cell);
    return creature ? ActorSprite::of(*creature) : nullptr;
}

}  // namespace

bool ActorSprite::isCasting() const {
    return usedItem && findSpellLook(usedItem->getMagicType());
}

// Dereferences both the item and the look found for its magic type, so it may be called only while
// isCasting() holds.
const SpellLook& ActorSprite::spellLook() const {
    return *findSpellLook(usedItem->getMagicType());
}

// AfterCircle is the one delivery that schedules its own release here, after 0.7 seconds times the
// time scale, however long the animation runs. The others wait on the animation instead.
void ActorSprite::startCast() {
    const SpellLook& look = spellLook();
    if (!look.cast.empty()) addEffect(look.cast, creatureEffectScale, EffectAnchor::Ground);
    if (!look.castBody.empty()) addEffect(look.castBody, creatureEffectScale, EffectAnchor::Body);
    showFlourish(figure(), look.flourish, timeScale_);

    play(look.thrusts ? Animation::thrustCast : Animation::raisedCast);
    if (look.delivery == SpellDelivery::AfterCircle) {
        wait(flourishSeconds * timeScale_, [this] { releaseSpell(); });
    } else {
        waitForAnimation(1, false);
    }
}

// The rules are asked first, so a failed cast ends before anything flies or fades. AtOnce and
// AfterCircle part ways only in startCast; by now both simply land.
void ActorSprite::releaseSpell() {
    if (fizzles()) return;

    switch (spellLook().delivery) {
        case SpellDelivery::AtOnce:
        case SpellDelivery::AfterCircle: return landSpell(true);
        case SpellDelivery::Missile:
        case SpellDelivery::FromAbove: return sendMissiles(spellLook().missiles);
        case SpellDelivery::Lightning:
            showLightning(*figure().parent(), figure().getHandRPosition(), aimAt(target()), boltSeconds * timeScale_);
            // The same duration as the bolt, so that the landing comes when the bolt ends.
            return wait(boltSeconds * timeScale_, [this] { landSpell(true); });
        case SpellDelivery::CasterFades: return teleport(true);
        case SpellDelivery::TargetFades: return teleport(false);
    }
}

// More than a query: it puts the release through the rules and logs a failure, so call it once per
// release. Want of energy is logged for the hero alone, a curse for any caster.
bool ActorSprite::fizzles() {
    switch (resolveSpellRelease(actor_, *usedItem)) {
        case SpellFailure::None: return false;
        case SpellFailure::NoEnergy:
            if (hero()) hud().log(Text::LogNoEnergyToCast);
            return true;
        case SpellFailure::Cursed: hud().log(Text::LogCursedCastFails, usedItem->type, -1, usedItem.get()); return true;
    }
    return false;
}

// Sends one missile and, from its landing, the next. A count of 3 lands with isLast false, false,
// then true. The aim is taken afresh for each missile, so a later one follows a target that has
// moved.
void ActorSprite::sendMissiles(int count) {
    const SpellLook& look = spellLook();
    engine::Node& map = *figure().parent();
    const engine::Vec2 to = aimAt(target());
    const float pace = look.secondsPerPoint * timeScale_;
    // Both launchers answer the flight time, which sets the wait for the landing. A falling
    // missile starts above the aim point by twice the caster's height: 200 up for a figure 100
    // high.
    const float seconds =
        look.delivery == SpellDelivery::FromAbove
            ? launchFalling(map, look.missile, {to + engine::Vec2{0, 2 * figure().height()}, to, pace})
            : launchMissile(map, look.missile, {figure().getHandRPosition(), to, pace});
    wait(seconds, [this, count] {
        landSpell(count == 1);
        // The landing may have ended the attack, and then the missiles still left are not sent.
        if (count > 1 && isPerforming(ActionCode::Attack)) sendMissiles(count - 1);
    });
}

// The order hides the jump: fade out, let the rules move the creature in landSpell, put the sprite
// in its new place, fade in. Without a traveller the spell lands at once.
void ActorSprite::teleport(bool caster) {
    const auto traveller = [this, caster] { return caster ? this : target(); };
    if (!traveller()) return landSpell(true);

    traveller()->fadeOut(actionSeconds_, {});
    wait(actionSeconds_, [this, traveller] {
        landSpell(true);
        // Looked up again, because the landing may have changed who the target is or left none.
        ActorSprite* arrived = traveller();
        if (!arrived) return;
        arrived->resetPosition();
        arrived->fadeIn(actionSeconds_, {});
        GameRuntime::getInstance().redrawFieldOfView();
        wait(actionSeconds_);
    });
}

// The sound comes before the rules are asked, so it is heard even when the landing fails. A
// failure shows no effect at all.
void ActorSprite::landSpell(bool isLast) {
    playSound(usedItem->row().castSound);
    if (resolveSpellLanding(actor_, *usedItem, targetCell, isLast, itemOperationDone_) != SpellFailure::None) {
        if (hero()) hud().log(Text::LogNoEnergyToCast, -1, -1, usedItem.get());
        return;
    }
    showSpell();
}

void ActorSprite::showSpell() {
    const SpellLook& look = spellLook();
    if (look.shakesMap) mapView().wag();
    showImpact();
    if (!look.hitGround.empty()) waitForEffect(target(), look.hitGround, EffectAnchor::Ground, actionSeconds_);
    if (look.area.empty()) return;
    look.waitsForArea ? waitForAreaEffect(look.area, targetCell) : addAreaEffect(look.area, targetCell);
}

void ActorSprite::showImpact() {
    const SpellLook& look = spellLook();
    const float hitSeconds = look.hitLingers ? effectSeconds : actionSeconds_;
    switch (look.impact) {
        case SpellImpact::None: return;
        case SpellImpact::OnTarget: return waitForEffect(target(), look.hit, look.hitAnchor, hitSeconds);
        // Asks who stands in the cell now, after the rules have run, which need not be the answer
        // of target().
        case SpellImpact::OnTargetCell:
            return waitForEffect(spriteOn(targetCell), look.hit, look.hitAnchor, hitSeconds);
        case SpellImpact::Summon: return showSummoning();
        case SpellImpact::InRadius:
            showOnAll(targetCell, usedItem->operationValue, look.hit, look.hitAnchor);
            return wait(actionSeconds_ * timeScale_);
        case SpellImpact::InSight:
        case SpellImpact::OnWholeFloor:
            for (const Actor* other : GameRuntime::getInstance().getActors()) {
                // InSight leaves out creatures that are not visible, OnWholeFloor does not.
                // Neither touches the caster.
                const bool isReached = look.impact == SpellImpact::OnWholeFloor || other->isVisible();
                if (isReached && other != &actor_)
                    other->sprite().addEffect(look.hit, creatureEffectScale, look.hitAnchor);
            }
            return wait(actionSeconds_ * timeScale_);
        case SpellImpact::Conduction: return showConduction();
        case SpellImpact::EarthFury: return showEarthFury();
        case SpellImpact::Telekinesis: return showTelekinesis();
    }
}

// Relies on landSpell having run the rules first, so that the new creature already stands in the
// target cell. If none does, there is neither effect nor wait.
void ActorSprite::showSummoning() {
    ActorSprite* summoned = spriteOn(targetCell);
    if (!summoned) return;

    const float seconds = actionSeconds_ * summoned->timeScale_;
    summoned->addEffect(spellLook().hit, creatureEffectScale, spellLook().hitAnchor);
    summoned->figure().addEffect("effect_SommonSuare_ground.csb", 1, EffectAnchor::BehindGround, seconds);
    wait(seconds);
}

void ActorSprite::showEarthFury() {
    const GameRuntime& runtime = GameRuntime::getInstance();
    const int radius = usedItem->operationValue;
    // Drawn anew for each axis of each flame, so the flames do not line up from cell to cell.
    const auto within = [] { return engine::director().random(0.1F, 0.9F); };
    for (const Cell cell : cellsAround(actor_.cell, radius)) {
        const TileType tile = runtime.getTileType(cell);
        // Ground effects keep to visited floor and water, so they give away nothing of the
        // unexplored map.
        if (!runtime.getTileVisit(cell) || !(isDryFloor(tile) || isWaterTile(tile))) continue;
        addAreaEffect("effect_FuryOfTheEarth_ground.csb", cell);
        showAreaEffect(*figure().parent(), EffectFile::flame, toPoint(cell) + engine::Vec2{within(), within()},
                       effectSeconds * timeScale_);
    }
    showOnAll(actor_.cell, radius, EffectFile::fireHit, EffectAnchor::Body);
    wait(effectSeconds * timeScale_);
}

// With a target, the creature is hurt and slides if it was pushed. Without one, the item last
// picked up flies from the target cell back to the caster's hand. With neither, nothing is shown.
void ActorSprite::showTelekinesis() {
    if (ActorSprite* pushed = target()) {
        setAttacked(*pushed, DamageCode::hurt, actionSeconds_, HitKind::MainHand);
        if (pushed->knockbackFrom != noCell) pushed->slideToCell(pushed->knockbackFrom, 0.6F, 0.7F);
        wait(actionSeconds_);
    } else if (actor_.lastPickedType != ItemType::None) {
        const Flight flight{cellCentre(targetCell), figure().getHandRPosition(), slowFlight * timeScale_};
        wait(launchFetch(*figure().parent(), actor_.lastPickedType, flight));
    }
}

void ActorSprite::showConduction() {
    for (const Cell cell : conductingCells(targetCell)) {
        waitForEffect(spriteOn(cell), EffectFile::lightningHit, EffectAnchor::Body, actionSeconds_);
    }
}

// Effect and wait both run on the time scale of the creature struck, not the caster's: a lifetime
// of 1 at scale 0.5 gives half a second. Null means no effect and no wait.
void ActorSprite::waitForEffect(ActorSprite* on, std::string_view file, EffectAnchor anchor, float lifetime) {
    if (!on) return;
    on->figure().addEffect(file, creatureEffectScale, anchor, lifetime * on->timeScale_);
    wait(lifetime * on->timeScale_);
}

void ActorSprite::waitForAreaEffect(std::string_view file, Cell cell) {
    addAreaEffect(file, cell);
    wait(effectSeconds * timeScale_);
}

// Sets no wait of its own, so callers add one if the action must last as long as the effects.
void ActorSprite::showOnAll(Cell center, int radius, std::string_view file, EffectAnchor anchor) {
    for (const Cell cell : cellsAround(center, radius)) {
        if (ActorSprite* sprite = spriteOn(cell)) sprite->addEffect(file, creatureEffectScale, anchor);
    }
}

}  // namespace vorthane
