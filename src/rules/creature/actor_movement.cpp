/*
 * Carries a creature along its path one cell at a time and applies what the cells it enters, uses
 * or burns do. actMove() reads the next cell and then steps, opens a door, walks round another
 * creature or gives up the turn. The onEnter, onAfter and onTurn methods hold the effects of the
 * step or use itself, working on cells that were stored when it was planned. Leaving by stairs,
 * sealed door or chasm is only noted in the runtime's floorChange, and for the hero alone.
 */
#include "rules/creature/actor.h"
#include "rules/structure/structure.h"
#include "rules/tables/actor_kind_table.h"
#include "runtime/display/actor_view.h"
#include "runtime/display/display.h"
#include "runtime/display/structure_view.h"
#include "runtime/game_runtime.h"

namespace vorthane {
namespace {

constexpr int grassFireAmount = 10;
constexpr int torchFireAmount = 40;
constexpr int torchDamage = 3;

int stepCost(const Actor& walker, Cell to) {
    const WalkRules rules{.actor = &walker, .levitation = walker.isAirborne()};
    return GameRuntime::getInstance().isWalkable(to, walker.cell, rules);
}

FloorChange exitAt(Cell cell) {
    const GameRuntime& runtime = GameRuntime::getInstance();
    const Structure* structure = runtime.getStructure(cell);
    const TileType tile = runtime.getTileType(cell);
    if (tile == TileType::StairsDown || (structure && structure->kind == StructureKind::SealedDoor)) {
        return FloorChange::Down;
    }
    return tile == TileType::StairsUp ? FloorChange::Up : FloorChange::None;
}

/// Answers whether there was anything that a torch can light.
bool putTorchTo(Cell cell) {
    GameRuntime& runtime = GameRuntime::getInstance();
    if (Structure* structure = runtime.getStructure(cell)) {
        if (structure->kind == StructureKind::Barricade) {
            runtime.setGas(torchFireAmount, 0, cell, GasType::Fire);
            return true;
        }
        // Any other structure ends the matter here, so a fallen creature in the same cell is not
        // looked for.
        if (structure->kind != StructureKind::Camp) return false;
        structure->state = StructureState::Switched;
        structure->view().animateActivation(false);
        structure->setModified();
        return true;
    }

    Actor* fallen = runtime.getActor(cell);
    if (!fallen || fallen->actionCode != ActionCode::FallenRising) return false;
    runtime.setGas(torchFireAmount, 0, cell, GasType::Fire);
    fallen->applyDamage(DamageSource::Environment, torchDamage, DamageType::Fire, nullptr);
    return true;
}

}  // namespace

// The creature's own cell (distance 0) is within reach, and so is a neighbour behind a closed
// door, since only an impassable cost says no.
bool Actor::canReach(Cell at) const {
    const WalkRules rules{.actor = this, .throughActors = true, .levitation = isAirborne()};
    return stepDistance(cell, at) <= 1 &&
           GameRuntime::getInstance().isWalkable(at, cell, rules) != WalkCost::impassable;
}

bool Actor::isSetOffByTreading(const Structure& structure) {
    return structure.isWalkable() && isUsedByTreading(structure) && structure.isActivatable(true);
}

ActResult Actor::actMove(ActResult last) {
    const bool following = path.status == PathStatus::Following;
    // Arriving costs no points, whereas a lost path or a stop forfeits all that are left.
    if (following && path.isArrive(cell)) {
        arrive();
        return last;
    }
    if (!following || isStopMove()) {
        giveUpTurn();
        return last;
    }

    path.readPath(cell);
    const Cell next = path.current;
    // A creature that was thrown or teleported off its path cannot take it up again.
    const int cost = stepDistance(cell, next) == 1 ? stepCost(*this, next) : WalkCost::impassable;
    if (cost == WalkCost::closedDoor && kindRow().opensDoors) return openDoorOnTheWay(next, last);

    // Relies on impassable ranking no lower than closedDoor, so this catches both blocked cells
    // and doors that this kind cannot open.
    if (cost >= WalkCost::closedDoor) {
        giveUpTurn();
    } else if (payFor(ActionCode::Move)) {
        if (GameRuntime::getInstance().getActor(next)) {
            // The step is already paid, so the rest is added on top. With 30 points and a step of
            // 10, a creature that finds no way round loses the other 20 and spentThisAct becomes
            // 30; one that steps aside adds 0.
            spentThisAct += onMeetOtherActor(next);
        } else {
            stepTo(next);
        }
    }
    return last;
}

ActResult Actor::openDoorOnTheWay(Cell door, ActResult last) {
    actionCode = ActionCode::UseStructure;
    // Makes onTurnActivateObject() set the plan back to Move once the door has been used, so that
    // the path is taken up again.
    resumeMoveAfterUse = true;
    onMeetDoor();
    if (!payFor(ActionCode::UseStructure)) return last;

    useDoorCell = true;
    doorCell = door;
    sprite().interactKind = GameRuntime::getInstance().getStructure(door)->kind;
    animate(ActionCode::UseStructure, door);
    return ActResult::Animated;
}

void Actor::stepTo(Cell next) {
    animate(actionCode, next);
    GameRuntime::getInstance().moveActor(*this, next, true);
}

void Actor::arrive() {
    setIdle();
    animate(ActionCode::Idle);
    if (const FloorChange exit = exitAt(cell); isHero() && exit != FloorChange::None) {
        GameRuntime::getInstance().floorChange = exit;
    }
}

int Actor::onMeetOtherActor(Cell) {
    if (stepAround()) return 0;
    return spendActionPoint(actionPoints);
}

bool Actor::stepAround() {
    GameRuntime& runtime = GameRuntime::getInstance();
    // The old path's last step has to be read before findPath() refills the path.
    const Cell goal = target ? target->cell : path.readStep(path.count());
    // Unlike move(), this search does not ask to pass through other creatures, so the new path can
    // lead round the one in the way.
    const PathRules rules{.actor = this, .levitation = isAirborne(), .visitedOnly = exploredPathsOnly};
    actionState = ActionState::Done;

    path.status = runtime.findPath(path, cell, goal, rules);
    path.readPath(cell);
    const Cell next = path.current;
    if (path.status != PathStatus::Following || runtime.getActor(next) ||
        stepCost(*this, next) >= WalkCost::closedDoor) {
        setIdle();
        return false;
    }
    stepTo(next);
    return true;
}

void Actor::onEnterNewTile(Cell at) {
    GameRuntime& runtime = GameRuntime::getInstance();
    const Structure* structure = runtime.getStructure(at);
    if (!structure || !isGrassKind(structure->kind) || !isSetOffByTreading(*structure)) return;

    // A burning creature sets the grass alight instead of activating it.
    if (isBurning()) {
        runtime.setGas(grassFireAmount, 0, at, GasType::Fire);
    } else {
        runtime.activateStructure(at, this);
    }
}

// Returns true only when the hero starts a Take animation, which leaves the structure not yet
// activated.
bool Actor::onAfterMove(Cell at) {
    GameRuntime& runtime = GameRuntime::getInstance();
    mapView().updateCellFOV(cell, sightFadeSeconds);
    if (!isAirborne() && runtime.getTileType(at) == TileType::Chasm) {
        setIdle();
        if (isHero()) runtime.floorChange = FloorChange::Fall;
    }

    const Structure* structure = runtime.getStructure(at);
    if (!structure || !isSetOffByTreading(*structure)) return false;
    // Grass belongs to onEnterNewTile(); activating it here too would set it off twice.
    if (isGrassKind(structure->kind) || structure->kind == StructureKind::HiddenGate) return false;

    if (structure->isTrap()) {
        if (isAirborne() || isWindWalk()) return false;
        defenceReaction = DefenceReaction::None;
        sprite().isAnimating = false;
        runtime.activateStructure(at, this);
        return false;
    }
    if (isHero()) {
        animate(ActionCode::Take, at);
        return true;
    }
    onAfterPluck(cell);
    return false;
}

void Actor::onAfterPluck(Cell at) {
    GameRuntime& runtime = GameRuntime::getInstance();
    const Structure* structure = runtime.getStructure(at);
    if (!structure || isGrassKind(structure->kind)) return;

    // A structure in the Waiting state can go off here even if it is not one that works by
    // treading.
    const bool waiting = structure->state == StructureState::Waiting && structure->isActivatable(true);
    if (waiting || isSetOffByTreading(*structure)) runtime.activateStructure(at, this);
}

void Actor::onTurnActivateObject() {
    GameRuntime& runtime = GameRuntime::getInstance();
    sprite().bumpBack();
    if (!runtime.activateStructure(currentUseCell(), this)) {
        // The use has not happened yet, so neither has the time that it takes.
        runtime.addActionPoint(-kindRow().stats(currentGameMode()).apOther);
    } else if (useDoorCell) {
        useDoorCell = false;
    } else {
        useCell = noCell;
    }
    // A creature that went down while using the structure keeps its state instead of walking on.
    if (resumeMoveAfterUse && !isDown()) actionCode = ActionCode::Move;
}

void Actor::onTurnBurn() {
    sprite().bumpBack();
    // With nothing to light, both burnCell and the Torch buff stay, so the torch is not used up.
    if (!putTorchTo(burnCell)) return;
    burnCell = noCell;
    removeBuff(BuffType::Torch);
}

}  // namespace vorthane
