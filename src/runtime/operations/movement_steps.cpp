#include <utility>
#include <vector>

#include "rules/hero/player.h"
#include "runtime/display/actor_view.h"
#include "runtime/operations/step.h"
#include "support/cell_range.h"
#include "support/random.h"

namespace vorthane::operations {
namespace {

constexpr int banishDraws = 100;

/// How many cells a teleport's search collects before it stops walking outward.
constexpr int teleportReach = 200;

/// The walk cost overlooks a creature that stands in grass or in a doorway, so that is asked apart.
bool isFreeFor(const GameRuntime& runtime, const Actor& mover, Cell cell, Cell from, const WalkRules& rules) {
    const Actor* occupant = runtime.getActor(cell);
    return (!occupant || occupant == &mover) && runtime.isWalkable(cell, from, rules) == WalkCost::free;
}

Cell drawFreeCell(const Step& step, const Actor& mover) {
    const auto isFree = [&](Cell cell) {
        return isFreeFor(step.runtime, mover, cell, noCell, {.actor = step.context.user, .throughActors = true});
    };
    for (int draw = 0; draw < banishDraws; ++draw) {
        const Cell cell{rng::index(gridSize), rng::index(gridSize)};
        if (isFree(cell)) return cell;
    }

    Cell found = noCell;
    for (const Cell cell : gridCells) {
        if (isFree(cell) && (found == noCell || rng::chance(0.5F))) found = cell;
    }
    return found;
}

/// The neighbour farthest from `pusher`, preferring straight back; the victim's own cell when none is better.
Cell chooseKnockBackCell(const GameRuntime& runtime, const Actor& victim, Cell pusher) {
    const WalkRules rules{.actor = &victim, .throughActors = true, .levitation = victim.isAirborne()};
    Cell best = victim.cell;
    float bestScore = GameRuntime::getSquareDistance(pusher, best);
    for (const Cell cell : cellsAround(victim.cell, 1)) {
        if (!isFreeFor(runtime, victim, cell, victim.cell, rules)) continue;
        const float straightBonus = GameRuntime::isSameLine(pusher, cell, victim.cell) ? 1 : 0;
        const float score = GameRuntime::getSquareDistance(pusher, cell) + straightBonus;
        if (score > bestScore) {
            best = cell;
            bestScore = score;
        }
    }
    return best;
}

/// Answers the cell that the victim left, or `noCell` when there was nowhere to push it.
Cell push(GameRuntime& runtime, Actor& victim, const Actor& pusher) {
    const Cell from = victim.cell;
    const Cell to = chooseKnockBackCell(runtime, victim, pusher.cell);
    if (to == from) return noCell;
    runtime.moveActor(victim, to, true);
    return from;
}

Cell farthestCellInSight(const GameRuntime& runtime, bool arenaOnly) {
    const Player* hero = Player::getInstance();
    if (!hero) return noCell;

    Cell farthest = noCell;
    int greatest = 0;
    for (const Cell cell : gridCells) {
        if (!runtime.getTileVisible(cell) || runtime.getActor(cell)) continue;
        const TileType tile = runtime.getTileType(cell);
        const bool suits = arenaOnly ? isBossFloorTile(tile) || tile == TileType::DeepWater : isOpenFloor(tile);
        const int distance = distanceSquared(cell, hero->cell);
        if (suits && distance > greatest) {
            farthest = cell;
            greatest = distance;
        }
    }
    return farthest;
}

Cell drawReachableCell(GameRuntime& runtime, Cell origin) {
    const std::vector<Cell> cells = runtime.getReachableTiles(origin, teleportReach);
    return cells.empty() ? noCell
                         : cells[static_cast<std::size_t>(rng::index(static_cast<int>(cells.size()), 100'000))];
}

/// The destination may have been taken while the creature faded; then it reappears where it was.
void arrive(GameRuntime& runtime, Actor& creature, Cell destination) {
    if (!runtime.getActor(destination)) runtime.moveActor(creature, destination, false);
    creature.sprite().resetPosition();
    runtime.redrawFieldOfView();
}

void onTeleportFadeIn(Actor& creature) {
    creature.sprite().isTeleporting = false;
    creature.setIdle();
    creature.resetActorSprite();
    creature.animate(creature.actionCode);
    GameRuntime::getInstance().progressAct();
}

void onTeleportFadeOut(Actor& creature, Cell destination) {
    arrive(GameRuntime::getInstance(), creature, destination);
    creature.sprite().fadeIn(creature.getActionDuration(), [&creature] { onTeleportFadeIn(creature); });
}

}  // namespace

void blink(const Step& step) {
    Actor* user = step.context.user;
    if (!user || step.creature()) return;
    step.runtime.moveActor(*user, step.context.cell, true);
    user->resetActorSprite();
}

void banish(const Step& step) {
    Actor* creature = step.creature();
    if (!creature) return;
    const Cell destination = drawFreeCell(step, *creature);
    if (destination != noCell && destination != creature->cell) step.runtime.moveActor(*creature, destination, true);
}

void knockBack(const Step& step) {
    Actor* user = step.context.user;
    if (!user) return;

    Actor* victim = step.creature();
    if (victim && victim != user) {
        // One effect may push a creature more than once; it slides from where it stood at first.
        const Cell from = push(step.runtime, *victim, *user);
        if (victim->sprite().knockbackFrom == noCell) victim->sprite().knockbackFrom = from;
    } else if (step.row.p2 == 1) {
        user->onTurnPickup(step.context.cell, false);
    }
}

void slideBack(const Step& step) {
    Actor* victim = step.creature();
    if (!victim || !step.context.user) return;

    // One with nowhere to go is shaken just the same, and its action is cut short all the same.
    const Cell from = victim->cell;
    push(step.runtime, *victim, *step.context.user);
    showHit(step, *victim, DamageCode::hurt);
    victim->sprite().slideFrom(from);
}

void fadeTeleport(const Step& step) {
    Actor* creature = step.creature();
    if (!creature || creature->sprite().isTeleporting) return;

    const Cell destination = step.row.p1 == 1 ? farthestCellInSight(step.runtime, step.row.p2 == 1)
                                              : drawReachableCell(step.runtime, step.context.cell);
    if (destination == noCell) return;
    if (!creature->hasSprite()) return arrive(step.runtime, *creature, destination);

    // The creature owns the sprite, so the callbacks cannot outlive it.
    creature->sprite().isTeleporting = true;
    creature->sprite().fadeOut(creature->getActionDuration(),
                               [creature, destination] { onTeleportFadeOut(*creature, destination); });
}

void levitate(const Step& step) {
    const OperationContext& context = step.context;
    step.recordRadius(step.row.p2);

    // The first creature to come down ends the thrower's action. The flag stays set when there is none to do it.
    if (context.out) *context.out = true;
    for (const Cell cell : cellsAround(context.cell, step.row.p2)) {
        Actor* creature = step.runtime.getActor(cell);
        if (!creature) continue;
        const bool endsAction = context.out && std::exchange(*context.out, false) && context.user;
        creature->sprite().onLevitationAttack(OperationId{step.row.p1}, endsAction ? &context.user->sprite() : nullptr,
                                              context.item);
    }
}

}  // namespace vorthane::operations
