/*
 * Plays one creature's turn. ai() first settles death and anything that freezes the creature, then
 * finds the nearest enemy, lets updateTarget turn it into a target, and has chooseAction attack,
 * chase, flee, follow the hero or idle. The steps share the fields target and aware, so
 * updateTarget must come before chooseAction. Enemies are ranked by the steps of a real path,
 * while noticing and chasing use the plain distance between cells.
 */
#include "rules/creature/actor.h"
#include "rules/hero/player.h"
#include "rules/structure/structure.h"
#include "rules/tables/actor_kind_table.h"
#include "runtime/display/actor_view.h"
#include "runtime/display/display.h"
#include "runtime/game_runtime.h"
#include "support/cell_range.h"
#include "support/random.h"

namespace vorthane {
namespace {

constexpr int noPath = -1;
constexpr int fleeRadius = 2;
/// That a creature loses an action to surprise when it first notices an enemy.
constexpr float startleChance = 0.5F;

int pathLength(Cell from, Cell to, const PathRules& rules) {
    MapPath way;
    return GameRuntime::getInstance().findPath(way, from, to, rules) == PathStatus::Following ? way.count() : noPath;
}

// Between the hero and another creature the line is traced from the hero's cell whichever of them
// is watching, so both get the same answer even if the trace depends on its direction.
bool sees(const Actor& watcher, const Actor& other) {
    if (other.isInvisible()) return false;
    return watcher.isHero() ? watcher.aiCanSee(watcher.cell, other.cell, false)
                            : watcher.aiCanSee(other.cell, watcher.cell, false);
}

// A mad hunter fails this test each turn, so its target is always chosen afresh from the nearest
// enemy.
bool canKeepTarget(const Actor& hunter, const Actor& target) {
    const bool distracted = hunter.isSleep() || hunter.isMad() || hunter.isFear();
    return !distracted && &target != &hunter && !target.isInvisible() && !target.isDown();
}

}  // namespace

bool Actor::isEnemy(const Actor& other) const {
    if (!isValid(kind) || !isValid(other.kind)) return false;
    const bool sameSide = isHeroSide(kind) == isHeroSide(other.kind);
    // Madness swaps the sides: a sane monster is hostile to the hero's side only, a mad one to
    // other monsters only. Only this creature's madness counts, so the answer can differ when the
    // two are exchanged.
    return sameSide == isMad();
}

Actor* Actor::selectTarget() {
    const GameRuntime& runtime = GameRuntime::getInstance();
    const PathRules rules{
        .actor = this, .throughActors = true, .levitation = isAirborne(), .visitedOnly = exploredPathsOnly};

    Actor* nearest = nullptr;
    int fewestSteps = gridCellCount;
    for (Actor* other : runtime.getActors()) {
        // A mad creature is its own enemy by isEnemy, hence the separate test for itself.
        if (other == this || other->isDown() || !isEnemy(*other) || !runtime.getTileVisit(other->cell)) continue;
        // No path is shorter than the straight line, which spares most searches.
        if (stepDistance(cell, other->cell) >= fewestSteps) continue;

        const int steps = pathLength(cell, other->cell, rules);
        if (steps != noPath && steps < fewestSteps) {
            nearest = other;
            fewestSteps = steps;
        }
    }
    return nearest;
}

// Measures the pursuit rather than the flight: levitation is the hero's, and actors in between do
// not block the way, so a mere body in a corridor does not pass for distance.
int Actor::countFleePathLength(Cell from, Cell to) {
    const Player* hero = Player::getInstance();
    return pathLength(from, to, {.actor = this, .throughActors = true, .levitation = hero && hero->isLevitation()});
}

bool Actor::ai() {
    if (isFallen(actionCode)) return true;
    if (!checkStillAlive()) {
        actionState = ActionState::Done;
        return false;
    }

    const Player* hero = Player::getInstance();
    const bool timeStopped = hero && hero->getTimeStopBuff();
    // Set on every turn, not just when time stops, so that the colour returns once the buff is
    // over.
    sprite().setGrey(timeStopped);
    if (timeStopped || isStuned() || isFrozen()) {
        setIdle();
        return true;
    }

    Actor* nearest = selectTarget();
    // Tested before fear clears nearest, so a frightened creature with an enemy within reach stays
    // in battle.
    if (!nearest) inBattle = false;
    if (isFear()) nearest = nullptr;
    updateTarget(nearest);
    chooseAction(nearest);
    return true;
}

bool Actor::checkStillAlive() {
    if (isDyingOrDead()) return false;
    if (stats.hp <= 0) {
        animate(ActionCode::Dying, cell);
        return false;
    }
    if (kind == ActorKind::CisternPike && !standsInWater()) {
        // The loss shown is all the hp that remains, so it has to be read before updateHP(0).
        sprite().setDecHP(stats.hp);
        updateHP(0);
        return false;
    }
    return true;
}

void Actor::updateTarget(Actor* nearest) {
    if (target && !canKeepTarget(*this, *target)) {
        // Falling asleep over its prey makes the next sight of it a surprise again.
        if (isSleep()) aware = false;
        target = nullptr;
    }

    if (target) {
        // A kept target is engaged again each turn, because selectSkill may answer with a
        // different one.
        engage(*target);
    } else if (nearest && sees(*this, *nearest) && (aware || notices(*nearest))) {
        engage(*nearest);
    } else {
        aware = false;
    }
}

bool Actor::notices(const Actor& enemy) const {
    const bool dulled = isSleep() || isBlind();
    if (dulled && !enemy.movedThisTurn) return false;

    const float distance = GameRuntime::getSquareDistance(cell, enemy.cell);
    const float hiding = enemy.getHidePoint();
    // With a distance of 4, no hiding and no unhide buff, an alert creature gets 4 * 0.5 = 2 and a
    // chance of 1/2; a sleeping or blind one gets 6 and 1/6.
    const float obscurity = dulled ? distance * 1.5F + hiding / 3 : distance * 0.5F + hiding / 10;
    return rng::chance((1 + getUnhideBuff()) / obscurity);
}

void Actor::engage(Actor& enemy) {
    target = selectSkill(enemy);
    // Must precede the assignment below, or no creature would ever be startled.
    if (!aware) startle();
    aware = true;
    wake();
}

void Actor::startle() {
    sprite().setAwareMark();
    if (kindRow().voiceSound != TextId::None) hud().playSound(kindRow().voiceSound);
    if (isHero()) return;

    if (rng::chance(startleChance) && getUnhideBuff() < 1 && extraActionPoints <= 0) {
        extraActionPoints = stats.apOther;
    } else {
        paySurcharge();
    }
}

void Actor::chooseAction(const Actor* nearest) {
    if (isSleep()) return setIdle();

    if (target && isAttackable(target->cell)) {
        if (itemInUse) targetCell = target->cell;
        return attack(target->cell);
    }
    // The chase reaches as far as the creature's eyes do unaided; light and blindness do not change it.
    if (target && distanceSquared(cell, (nearest ? nearest : target)->cell) <= stats.sight * stats.sight) {
        // A rooted creature can still attack a neighbour above; it only loses the chase.
        if (catchedByRoot()) return setIdle();
        move(target->cell);
        return;
    }

    const Player* hero = Player::getInstance();
    // Flight is always from the hero. If no cell is better than the present one, a frightened ally
    // falls through to following him.
    if (const Cell refuge = hero && isFear() ? findFleeCell(hero->cell) : noCell; refuge != noCell) {
        move(refuge);
    } else if (hero && !hero->isEnemy(*this)) {
        move(hero->cell);
    } else {
        aware = false;
        setIdle();
    }
}

Cell Actor::findFleeCell(Cell threat) {
    // Here other actors do block, since the creature must really be able to reach the refuge.
    const PathRules rules{.actor = this, .levitation = isAirborne()};
    Cell refuge = noCell;
    int farthest = countFleePathLength(cell, threat);
    for (const Cell candidate : cellsAround(cell, fleeRadius)) {
        const Structure* structure = GameRuntime::getInstance().getStructure(candidate);
        if (structure && !structure->isWalkable()) continue;
        if (pathLength(cell, candidate, rules) == noPath) continue;

        // Strictly longer, so the first of equal cells wins. From 4 steps away, candidates at 4, 6
        // and 6 give the first 6; if none exceeds 4, the result is noCell.
        if (const int steps = countFleePathLength(candidate, threat); steps > farthest) {
            refuge = candidate;
            farthest = steps;
        }
    }
    return refuge;
}

}  // namespace vorthane
