// What a step costs, and the searches built on that.

#include <algorithm>
#include <array>
#include <cstdlib>

#include "rules/hero/player.h"
#include "rules/path/path_finder.h"
#include "rules/structure/structure.h"
#include "runtime/display/actor_view.h"
#include "runtime/game_runtime.h"
#include "support/cell_range.h"
#include "support/enums.h"
#include "support/flood_fill.h"
#include "support/random.h"

namespace vorthane {
namespace {

// Rows are counted downwards, so a step north lowers y.
constexpr Cell north{0, -1};
constexpr Cell south{0, 1};
constexpr Cell west{-1, 0};
constexpr Cell east{1, 0};
constexpr std::array splashOrder{west, east, north, south};
// The centre comes first, then the four sides, then the corners. getAdjacentEmptyTile takes the
// first candidate in this order, so reordering the list changes where things land.
constexpr std::array<Cell, 9> nearestFirst{{{0, 0}, north, west, south, east, {-1, -1}, {-1, 1}, {1, 1}, {1, -1}}};
constexpr int outermostRing = 4;

/// Stairs have one open side: the south for those going down, the north for those going up.
bool respectsStairs(Cell cell, TileType tile, Cell from, TileType fromTile) {
    // The landing is the single cell that joins the stairs to the floor: stairs down at (5, 5)
    // have theirs at (5, 6), stairs up at (5, 4).
    const auto landing = [](Cell stairs, TileType type) {
        return stairs + (type == TileType::StairsDown ? south : north);
    };
    // Entering is judged before leaving, so a step onto stairs is decided by the landing of those
    // stairs alone.
    if (isStairs(tile)) return from == landing(cell, tile);
    return !isStairs(fromTile) || cell == landing(from, fromTile);
}

// A pike keeps to water except for the hero's own cell, which it may enter to attack. Without a
// hero, dry cells are all closed to it. The shop rule still applies after that exception.
bool isBarredTo(const Actor& actor, Cell cell, TileType tile) {
    if (actor.kind == ActorKind::CisternPike && !isWaterTile(tile)) {
        const Player* hero = Player::getInstance();
        if (!hero || hero->cell != cell) return true;
    }
    return tile == TileType::ShopFloor && !actor.isHero();
}

// A trap still hidden does not count, so the cost of a path gives nothing away about it.
bool isKnownArmedTrap(const Structure& structure) {
    return structure.isTrap() && !structure.isHidden() && structure.isActivatable(false);
}

bool isEmptiedContainer(const Structure& structure) {
    using enum StructureKind;
    return structure.state == StructureState::UsedUp &&
           isOneOf(structure.kind, GlassChest, LockedChest, Chest, Urn, MonsterChest);
}

/// Such a lock costs the hero no more than a door, but a walk that stopped to open it would try for ever.
bool neverOpensByUse(const Structure& structure) {
    return structure.isLockedDoor() && isOneOf(structure.kind, StructureKind::OreRubble, StructureKind::SecretDoor);
}

// A victim in the middle of another animation just has its loss shown. Otherwise a hit is played
// by the attacker's sprite, or by the victim's own when there is no attacker.
void splash(Actor& victim, int amount, DamageType type, DamageSource source, Actor* attacker) {
    if (type == DamageType::Lightning) victim.sprite().addLightningDamageEffect();
    const int damage = victim.applyDamage(source, amount, type, attacker);
    if (victim.isAnimating()) {
        victim.sprite().setDecHP(damage);
    } else {
        ActorView& striker = attacker ? attacker->sprite() : victim.sprite();
        striker.setAttacked(victim.sprite(), damage, victim.getActionDuration(), HitKind::MainHand);
    }
}

}  // namespace

// The target and the rules are kept in members because isWalkable and obstacleCost read them from
// there. They must be set before the search starts, and they stay in force for later cost queries
// until something replaces them.
PathStatus GameRuntime::findPath(MapPath& path, Cell from, Cell to, const PathRules& rules) {
    pathTarget_ = to;
    pathRules_ = rules;
    return pathFinder_->findPath(path, from, to);
}

// Adds the rules of the current path to a plain query. A locked rubble heap or secret door is
// refused unless it is the target itself.
int GameRuntime::isWalkable(Cell cell, Cell from, const Actor* actor) const {
    const Structure* structure = getStructure(cell);
    if (structure && cell != pathTarget_ && neverOpensByUse(*structure)) return WalkCost::impassable;
    return isWalkable(cell, from,
                      {.actor = actor, .throughActors = pathRules_.throughActors, .levitation = pathRules_.levitation});
}

// The checks run from the grid to the terrain, then to the structure, and last to the creature
// standing there. A query that names no actor falls back on the actor of the current path.
int GameRuntime::isWalkable(Cell cell, Cell from, const WalkRules& rules) const {
    const Actor* actor = rules.actor ? rules.actor : pathRules_.actor;
    if (!isOnGrid(cell) || (pathRules_.visitedOnly && !getTileVisit(cell))) return WalkCost::impassable;

    const TileType tile = getTileType(cell);
    if (actor && isBarredTo(*actor, cell, tile)) return WalkCost::impassable;
    // Passing noCell as the origin leaves the stairs rule out, for callers that ask about a cell
    // and not about a step.
    if (from != noCell && !respectsStairs(cell, tile, from, getTileType(from))) return WalkCost::impassable;
    if (!isWalkableTerrain(tile)) {
        const bool leavesTheGround = rules.levitation || (actor && actor->allowDeepCells);
        // Bottomless cells are free to those off the ground, and this returns before the contents
        // of the cell are looked at. Walls stay closed even to them.
        return isBottomless(tile) && leavesTheGround ? WalkCost::free : WalkCost::impassable;
    }

    const MapCell& contents = at(cell);
    const Structure* structure = contents.structure;
    if (structure && rules.lockedDoorsBlock && structure->isLockedDoor()) return WalkCost::impassable;
    // A walkable structure settles the cost before any occupant is considered, so callers that
    // need an empty cell must check for a creature themselves.
    if (structure && structure->isWalkable()) {
        return isKnownArmedTrap(*structure) && !(actor && actor->isWindWalk()) ? WalkCost::costly : WalkCost::free;
    }
    // The walker's own body never blocks it.
    if (contents.actor && contents.actor != actor) return rules.throughActors ? WalkCost::costly : WalkCost::impassable;
    return structure ? obstacleCost(cell, *structure, actor) : WalkCost::free;
}

// Reached for a structure that cannot simply be walked over, once no other creature is in the
// cell. The order matters: the target has its own prices, and a plain door is settled before locks
// are considered.
int GameRuntime::obstacleCost(Cell cell, const Structure& structure, const Actor* actor) const {
    using enum StructureKind;
    if (isEmptiedContainer(structure)) return WalkCost::free;
    if (cell == pathTarget_) {
        // Items lying in an unopened door jam it. As the target, such a door is impassable if
        // locked and has the closed-door price if not; without items it is merely costly.
        const bool jammed =
            isOneOf(structure.kind, IronDoor, Door, SealedDoor) && !structure.isOpenedDoor() && getItemNum(cell) > 0;
        if (!jammed) return WalkCost::costly;
        return structure.isLockedDoor() ? WalkCost::impassable : WalkCost::closedDoor;
    }
    if (structure.kind == Door) return WalkCost::closedDoor;
    if (structure.open != Passage::Locked) return WalkCost::costly;
    // Locked structures of other kinds can be passed by the hero, or by a query with no actor, but
    // not by other creatures.
    return !actor || actor->isHero() ? WalkCost::closedDoor : WalkCost::impassable;
}

// Counts the sides that can be entered at no cost and looks the rate up: three free sides give
// 0.7, none gives 0. A side that is merely costly, such as one with a closed door, does not count.
float GameRuntime::getDodgeRate(Cell cell) const {
    constexpr std::array byFreeSides{0.0F, 0.1F, 0.3F, 0.7F, 1.0F};
    const auto isFree = [&](Cell side) { return isWalkable(cell + side, cell, nullptr) == WalkCost::free; };
    return byFreeSides[static_cast<std::size_t>(std::ranges::count_if(orthogonalSteps, isFree))];
}

// Tries the centre and its neighbours first, unless startRing is above 1. A fallback on the grid
// then wins over the outer rings, so a caller that wants those searched must pass one with a
// negative x.
Cell GameRuntime::getAdjacentEmptyTile(Cell center, Cell fallback, int startRing) const {
    const auto isCandidate = [this](Cell cell) { return getTileVisible(cell) && isVacant(cell); };
    if (startRing <= 1) {
        for (const Cell offset : nearestFirst) {
            if (isCandidate(center + offset)) return center + offset;
        }
    }
    if (fallback.x >= 0) return fallback;

    for (int ring = std::max(startRing, 2); ring <= outermostRing; ++ring) {
        std::vector<Cell> candidates;
        for (const Cell cell : cellsAround(center, ring)) {
            // Keeps to cells exactly this many steps away, so a nearer ring is used up before a
            // farther one is tried.
            if (stepDistance(cell, center) == ring && isCandidate(cell)) candidates.push_back(cell);
        }
        if (!candidates.empty()) return candidates[rng::index(static_cast<int>(candidates.size()), 100'000)];
    }
    // Here the fallback has a negative x, which tells the caller that no cell was found.
    return fallback;
}

// Shop floor and stairs are not open floor, so they are never vacant. A removed structure counts
// as no structure.
bool GameRuntime::isVacant(Cell cell) const {
    const Structure* structure = getStructure(cell);
    return isOpenFloor(getTileType(cell)) && !getActor(cell) && (!structure || structure->isRemoved());
}

// The fill spreads through corridors, water and occupied cells, but collects room floor that has
// neither creature nor structure. The callback's result says whether the fill may go on from the
// cell.
std::vector<Cell> GameRuntime::collectReachable(Cell start) const {
    std::vector<Cell> found;
    floodFill(start, [&](Cell cell) {
        const TileType tile = getTileType(cell);
        const Structure* structure = at(cell).structure;
        if (isBottomless(tile) || tile == TileType::Wall) return false;
        // A doorway holding something other than a plain door ends the fill, so rooms behind it
        // are left out.
        if (tile == TileType::DoorFloor && structure && structure->kind != StructureKind::Door) return false;
        if (isRoomFloor(tile) && !at(cell).actor && !structure) found.push_back(cell);
        return true;
    });
    return found;
}

std::vector<Cell> GameRuntime::getReachableTiles(Cell origin, int limit) {
    // isWalkable reads this member even when it is given its own rules; left set, it would refuse
    // cells the hero has not yet visited.
    pathRules_.visitedOnly = false;
    const WalkRules heroOnFoot{.actor = Player::getInstance(), .throughActors = true, .lockedDoorsBlock = true};
    std::vector<Cell> found;
    floodFill(origin, [&](Cell cell) {
        // Once the limit is reached each further cell is refused, which lets the fill run dry.
        if (std::ssize(found) >= limit || getTileType(cell) == TileType::ShopFloor) return false;
        const int cost = isWalkable(cell, noCell, heroOnFoot);
        // Both distances must exceed one: from (5, 5), the cell (7, 7) qualifies and (9, 5) does
        // not.
        const bool isAway = std::abs(cell.x - origin.x) > 1 && std::abs(cell.y - origin.y) > 1;
        // Grass and open doors cost nothing even with a creature standing in them.
        if (cost == WalkCost::free && isAway && !at(cell).actor) found.push_back(cell);
        // Costly cells are not collected but still let the fill through, so floor behind a
        // creature or an unlocked door is found.
        return cost != WalkCost::impassable;
    });
    return found;
}

void GameRuntime::applyDamageWaterSplash(Cell center, int amount, DamageType type, DamageSource source, int radius,
                                         Actor* attacker) {
    const auto soak = [&](Cell cell) {
        // The centre is let in even when dry, so its occupant is hit in any case.
        if (stepDistance(cell, center) > radius || (cell != center && !isWater(cell))) return false;
        if (Actor* victim = at(cell).actor) splash(*victim, amount, type, source, attacker);
        // Only water carries the splash on, so from a dry centre it goes no further.
        return isWater(cell);
    };
    floodFill(center, soak, splashOrder);
}

}  // namespace vorthane
