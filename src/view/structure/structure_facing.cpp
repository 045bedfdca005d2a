/*
 * Works out from the terrain around a cell which way a structure should face, keeping no state of
 * its own. `needsTurning` has a rule for each group of kinds, and for lamps it relies on
 * `cellBeforeLamp`, which the lighting also uses, so a lamp faces the cell that it is lit by.
 */
#include "view/structure/structure_facing.h"

#include "rules/structure/structure.h"
#include "runtime/game_runtime.h"
#include "support/enums.h"
#include "view/map/map_geometry.h"

namespace vorthane {
namespace {

bool isWalled(const GameRuntime& runtime, Cell cell) {
    return isWallLike(runtime.getTileType(cell));
}

bool hasLoreStatue(const GameRuntime& runtime, Cell cell) {
    const Structure* structure = runtime.getStructure(cell);
    return structure && structure->kind == StructureKind::LoreStatue;
}

/// Monuments also mind the statues beside them, so that a row of them faces one way.
bool monumentNeedsTurning(const GameRuntime& runtime, Cell cell) {
    if (!isWalled(runtime, cell + backLeft)) return false;
    // In a corner, with wall on both sides, only a statue to the front left turns it.
    if (isWalled(runtime, cell + backRight)) return hasLoreStatue(runtime, cell + frontLeft);
    return isOnGrid(cell + frontRight) && !hasLoreStatue(runtime, cell + frontRight);
}

}  // namespace

bool needsTurning(const GameRuntime& runtime, const Structure& structure) {
    using enum StructureKind;
    const StructureKind kind = structure.kind;
    const Cell cell = structure.cell;
    if (isOneOf(kind, KeyDoor, IronDoor, Door, Barricade, HiddenGate, Rubble, OreRubble, SealedDoor)) {
        // A doorway whose back left is open runs the other way, so the door is turned.
        return isOnGrid(cell + backLeft) && !isWalled(runtime, cell + backLeft);
    }
    if (isOneOf(kind, UpgradeStation, SpellUpgradeStation, BrightShrine, DarkShrine, MonsterChest, LoreStatue)) {
        return monumentNeedsTurning(runtime, cell);
    }
    if (kind == WallLamp) return isOnGrid(cell + frontLeft) && cellBeforeLamp(runtime, cell) != cell + frontLeft;
    return isWalled(runtime, cell + backLeft);
}

Cell cellBeforeLamp(const GameRuntime& runtime, Cell wall) {
    // A door floor to the front left does not count, so the lamp then shines to the front right.
    // That second cell is the fallback and is not tested.
    const TileType left = runtime.getTileType(wall + frontLeft);
    return wall + (isWalkableTerrain(left) && left != TileType::DoorFloor ? frontLeft : frontRight);
}

}  // namespace vorthane
