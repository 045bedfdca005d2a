/*
 * Answers questions about the floor from the game's single runtime, filtered by what the hero has
 * seen. Terrain and structures need an explored cell, while items, creatures and clouds need one
 * in sight. The broader tests are built from the narrow ones and from Routes, so a change to a
 * narrow one also shifts routes and the choice of enemies.
 */
#include "bot/sight.h"

#include <algorithm>

#include "bot/routes.h"
#include "rules/structure/structure.h"

namespace vorthane::bot {
namespace {

const GameRuntime& runtime() {
    return GameRuntime::getInstance();
}

}  // namespace

int healthPercent(const Actor& creature) {
    // The floor of 1 avoids a division by zero. The result is rounded down, so 1 of 150 points
    // gives 0 for a creature that is still alive.
    return creature.stats.hp * 100 / std::max(creature.stats.hpMax, 1);
}

bool isExplored(Cell cell) {
    return isOnGrid(cell) && runtime().getTileVisit(cell);
}

bool isInSight(Cell cell) {
    return runtime().getTileVisible(cell);
}

TileType seenTerrain(Cell cell) {
    if (!isExplored(cell)) return TileType::None;
    const Structure* structure = runtime().getStructure(cell);
    const bool isDisguised = structure && structure->kind == StructureKind::SecretDoor && structure->isHidden();
    // Reporting a wall keeps routes from giving away a door that the hero has not found.
    return isDisguised ? TileType::Wall : runtime().getTileType(cell);
}

const Structure* seenStructure(Cell cell) {
    const Structure* structure = runtime().getStructure(cell);
    return structure && !structure->isHidden() && !structure->isRemoved() && isExplored(cell) ? structure : nullptr;
}

bool showsStructure(Cell cell, StructureKind kind) {
    const Structure* structure = seenStructure(cell);
    return structure && structure->kind == kind;
}

const Item* seenItem(Cell cell) {
    // Tall grass hides what lies in it, even on a cell in sight.
    return isInSight(cell) && !runtime().isTallGrass(cell) ? runtime().getTopItem(cell) : nullptr;
}

const Actor* seenCreature(Cell cell) {
    const Actor* creature = isInSight(cell) ? runtime().getActor(cell) : nullptr;
    return creature && creature != &hero() && !creature->isDyingOrDead() ? creature : nullptr;
}

bool showsHazard(Cell cell) {
    constexpr std::array harmful{GasType::Fire, GasType::Poison, GasType::Sleep, GasType::Stun};
    return isInSight(cell) && std::ranges::any_of(harmful, [cell](GasType gas) { return runtime().getGas(cell, gas); });
}

bool isStandingRoom(Cell cell, bool evenOnATrap) {
    const Structure* structure = seenStructure(cell);
    // Being a thoroughfare already rules out unexplored cells, stairs and locked doors. The trap
    // test is separate because a caller may accept one, and a trap that can no longer be activated
    // does not count.
    return Routes::isThoroughfare(cell) && !Routes::holdsFurniture(cell) && !seenCreature(cell) && !showsHazard(cell) &&
           (evenOnATrap || !(structure && structure->isTrap() && structure->isActivatable(true)));
}

std::vector<const Actor*> seenEnemies() {
    std::vector<const Actor*> enemies;
    for (const Actor* creature : runtime().getActors()) {
        // Looking the creature up again through its cell drops the hero, the dying and those out
        // of sight in one comparison.
        if (seenCreature(creature->cell) != creature || creature->isDown() || !hero().isEnemy(*creature)) continue;
        // A blow gives away even what cannot be seen.
        if (!creature->isInvisible() || stepDistance(creature->cell, hero().cell) == 1) enemies.push_back(creature);
    }
    std::ranges::stable_sort(enemies, {}, [](const Actor* enemy) { return stepDistance(enemy->cell, hero().cell); });
    return enemies;
}

bool isMarked(Cell cell) {
    return runtime().isSelectable(cell);
}

}  // namespace vorthane::bot
