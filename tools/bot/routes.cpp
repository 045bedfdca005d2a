/*
 * Runs Dijkstra's search once, from the hero's cell over the terrain it has seen, and answers
 * later questions from the stored costs, predecessors and order of arrival. nextTap walks back to
 * where the hero stands now, so an instance serves only until the hero moves.
 */
#include "bot/routes.h"

#include <algorithm>
#include <queue>

#include "bot/sight.h"
#include "rules/structure/structure.h"
#include "support/cell_range.h"
#include "support/enums.h"

namespace vorthane::bot {
namespace {

// Detours worth taking, on the scale of `Routes::stepCost`.
constexpr int diagonalDetour = 1;
// With a plain step at 10, a ware is walked round if that takes fewer than 4 extra steps, and a
// danger if it takes fewer than 60.
constexpr int wareDetour = 40;
constexpr int creatureDetour = 80;
constexpr int plantDetour = 150;
constexpr int furnitureDetour = 300;
constexpr int dangerDetour = 600;

// The first match decides and nothing is added up: a creature standing in fire costs 600, not 680.
// A structure that can no longer be activated costs nothing extra.
int detourFor(Cell cell) {
    if (showsHazard(cell)) return dangerDetour;
    if (seenCreature(cell)) return creatureDetour;
    if (seenTerrain(cell) == TileType::ShopFloor && seenItem(cell)) return wareDetour;
    if (Routes::holdsFurniture(cell)) return furnitureDetour;

    const Structure* structure = seenStructure(cell);
    if (!structure || !structure->isActivatable(true)) return 0;
    if (structure->isTrap()) return dangerDetour;
    return structure->getActivateType() == StructureActivateType::Plant ? plantDetour : 0;
}

/// Stairs have one open side.
bool fitsStairs(Cell from, Cell to) {
    // Stairs down at 5,5 connect only with 5,6, and other stairs there only with 5,4. Both ends of
    // a step are tested, so the rule holds for entering and for leaving.
    const auto fits = [](Cell stairs, Cell other) {
        const TileType tile = seenTerrain(stairs);
        return !isStairs(tile) || other == stairs + Cell{0, tile == TileType::StairsDown ? 1 : -1};
    };
    return fits(from, to) && fits(to, from);
}

}  // namespace

Routes::Routes() {
    using Entry = std::pair<int, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    const Cell start = hero().cell;
    // A negative cost marks a cell as not reached, which is what `reaches` tests.
    cost_.fill(-1);
    cost_[cellIndex(start)] = 0;
    from_[cellIndex(start)] = start;

    // A cell costs the same from every side but for the diagonal's trifle, so the first way found to it is kept.
    for (open.emplace(0, cellIndex(start)); !open.empty();) {
        const Cell cell = cellAtIndex(open.top().second);
        open.pop();
        reached_.push_back(cell);
        // Stairs and locked doors are recorded as reached but never expanded, so no way leads
        // through them. The start is exempt, or a hero standing on stairs could go nowhere.
        if (cell != start && !isThoroughfare(cell)) continue;
        for (const Cell next : cellsAround(cell, 1)) {
            if (reaches(next) || !isWalkableTerrain(seenTerrain(next)) || !fitsStairs(cell, next)) continue;
            const int slant = next.x != cell.x && next.y != cell.y ? diagonalDetour : 0;
            // A diagonal step onto a shop's ware costs 10 + 1 + 40 = 51 on top of the way so far.
            cost_[cellIndex(next)] = costOf(cell) + stepCost + slant + detourFor(next);
            from_[cellIndex(next)] = cell;
            open.emplace(costOf(next), cellIndex(next));
        }
    }
}

// Cells were recorded by rising cost, so the first match is the cheapest. The hero's own cell
// comes first, at cost 0, unless the condition rules it out.
std::optional<Cell> Routes::nearest(const std::function<bool(Cell)>& isWanted) const {
    const auto found = std::ranges::find_if(reached_, isWanted);
    return found == reached_.end() ? std::nullopt : std::optional(*found);
}

Cell Routes::nextTap(Cell goal) const {
    if (!reaches(goal)) return noCell;
    Cell tap = goal;
    // Going from the goal back to the hero, the last cell kept is the one closest to the hero that
    // holds no furniture. With furniture on the first step, the tap lands on the cell behind it.
    for (Cell cell = goal; cell != hero().cell; cell = from_[cellIndex(cell)]) {
        if (!holdsFurniture(cell)) tap = cell;
    }
    return tap;
}

bool Routes::isThoroughfare(Cell cell) {
    const TileType tile = seenTerrain(cell);
    if (!isWalkableTerrain(tile) || isStairs(tile)) return false;
    const Structure* structure = seenStructure(cell);
    return !structure || (!structure->isLockedDoor() && structure->open != Passage::Locked &&
                          structure->kind != StructureKind::SealedDoor);
}

bool Routes::holdsFurniture(Cell cell) {
    const Structure* structure = seenStructure(cell);
    if (!structure || structure->isWalkable() || structure->kind == StructureKind::Door) return false;

    using enum StructureKind;
    // Only these containers stop counting as furniture once used up; another unwalkable structure
    // still does in that state.
    const bool isEmptied = structure->state == StructureState::UsedUp &&
                           isOneOf(structure->kind, GlassChest, LockedChest, Chest, Urn, MonsterChest);
    return !isEmptied;
}

}  // namespace vorthane::bot
