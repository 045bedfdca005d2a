#pragma once

#include <vector>

#include "rules/hero/player.h"
#include "rules/structure/structure_kind.h"
#include "runtime/game_runtime.h"

/// What the screen shows of the floor. The bot's decisions read the floor only through these, so it knows no more than
/// a player: nothing of unexplored cells, hidden things or creatures out of sight.
namespace vorthane::bot {

inline const Player& hero() {
    return *Player::getInstance();
}

int healthPercent(const Actor& creature);

bool isExplored(Cell cell);
bool isInSight(Cell cell);
/// `None` where unexplored. A secret door is a wall until it is found.
TileType seenTerrain(Cell cell);
/// Null for what is hidden or gone.
const Structure* seenStructure(Cell cell);
bool showsStructure(Cell cell, StructureKind kind);
/// The top of the pile on a cell in sight.
const Item* seenItem(Cell cell);
/// Anyone but the hero.
const Actor* seenCreature(Cell cell);
/// Whether fire or a harmful cloud shows there.
bool showsHazard(Cell cell);
/// A cell that the hero can step onto and stand on unharmed, as far as it can see; a trap that is set only if so told.
bool isStandingRoom(Cell cell, bool evenOnATrap = false);
/// The standing enemies in sight, nearest first.
std::vector<const Actor*> seenEnemies();
/// Whether the cell is marked in the current targeting.
bool isMarked(Cell cell);

}  // namespace vorthane::bot
