/*
 * Fills a floor whose rooms and doorways are already drawn, by overwriting single cells of the
 * feature layer with furniture, traps, monsters, items and lamps. That layer is the shared record
 * of what is taken: traps, monsters and items look for ground that still shows there, so one stage
 * does not cover another's work. Furniture is written without such a check and has to come before
 * them. The per-room allowances for traps and monsters are used up as pieces are placed, so a
 * stage cannot be repeated on the same plan with the same result.
 */
#include "runtime/generator/furnishing.h"

#include <algorithm>
#include <numeric>

#include "rules/depths.h"
#include "runtime/generator/floor_monsters.h"
#include "runtime/generator/floor_plan.h"
#include "support/enums.h"
#include "support/flood_fill.h"
#include "support/random.h"

namespace vorthane {
namespace {

// Takes a pointer to member, so that one loop can total trap capacities as well as monster
// allowances.
int sumOver(const FloorPlan& plan, int DungeonRect::*field) {
    int sum = 0;
    for (const DungeonRect& room : plan.rooms) sum += room.*field;
    return sum;
}

// Needs at least one room. The trap and monster loops ensure this by first checking a total over
// the rooms, which is zero for an empty list.
int drawRoomIndex(const FloorPlan& plan) {
    return rng::index(static_cast<int>(plan.rooms.size()));
}

// A cell that already holds furniture, a trap or a monster no longer shows a floor glyph and so
// drops out. Worn floor and corridor cells count as free.
std::vector<Cell> freeCellsOf(const FloorPlan& plan, const DungeonRect& room) {
    return plan.featureLayer.select(room.area.cells(), glyph::plainGround);
}

// Looks at the outermost cells inside the area, not at the wall itself. In a 3 by 3 room only the
// centre fails; in a room 2 cells wide every cell passes.
bool isAlongWall(const Area& area, Cell cell) {
    return isOneOf(cell.x, area.x, area.right()) || isOneOf(cell.y, area.y, area.bottom());
}

// Furniture

bool isClearOfDoorways(const FloorPlan& plan, Cell cell) {
    // Anything but wall or room floor on one of the four sides counts against the cell, so new
    // kinds of doorway are covered without being listed. Room areas keep off the grid's edge,
    // which keeps these lookups inside it.
    return std::ranges::all_of(orthogonalSteps, [&](Cell step) {
        const char neighbour = plan.featureLayer.at(cell + step);
        return neighbour == glyph::wall || glyph::roomFloors.has(neighbour);
    });
}

/// The cells along a room's walls in random order, those before a doorway last.
std::vector<Cell> furnitureCells(const FloorPlan& plan, const Area& area) {
    std::vector<Cell> quiet;
    std::vector<Cell> busy;
    for (const Cell cell : area.cells()) {
        if (isAlongWall(area, cell)) (isClearOfDoorways(plan, cell) ? quiet : busy).push_back(cell);
    }
    // Each group is shuffled by itself before they are joined. Shuffling the joined list would mix
    // the cells before doorways in with the rest.
    rng::shuffle(quiet);
    rng::shuffle(busy);
    quiet.insert(quiet.end(), busy.begin(), busy.end());
    return quiet;
}

/// Floor by floor down, plants slowly take the place of urns, and mimics that of chests.
char getRandomObjectTile(int floorIndex) {
    // One roll is compared with rising limits, so each share is the gap between two of them. On
    // the first floor that gives 5% memorials, 20% chests, 60% urns, 5% camps and 10% sarcophagi,
    // with no plants or mimics.
    const float roll = rng::uniform();
    if (roll <= 0.05F) return glyph::memorial;
    if (floorIndex == 0) {
        if (roll <= 0.25F) return glyph::chest;
        if (roll <= 0.85F) return glyph::urn;
        return roll <= 0.9F ? glyph::camp : glyph::sarcophagus;
    }

    // Counted from 1. On floor number 10 an urn keeps its place with a chance of 0.93333 -
    // 0.03332, about 0.9, and a chest with 0.9 - 0.05 = 0.85.
    const auto floorNumber = static_cast<float>(floorIndex + 1);
    if (roll <= 0.65F) return rng::chance(0.93333F - floorNumber * 0.01666F / 5) ? glyph::urn : glyph::plant;
    if (roll <= 0.7F) return glyph::camp;
    if (roll <= 0.8F) return glyph::sarcophagus;
    return rng::chance(0.9F - floorNumber * 0.05F / 10) ? glyph::chest : glyph::falseChest;
}

// Traps

enum class TrapSpot { ByADoor, ByAWall, Anywhere };

// Bare corridor cells and hidden gates are not in this set, although they count as doorways
// elsewhere.
bool adjacentDoor(const FloorPlan& plan, Cell cell) {
    constexpr glyph::Set doors =
        glyph::guardedDoorways + glyph::Set{glyph::door, glyph::templateDoor, glyph::oreRubble};
    return !plan.featureLayer.select(Area{cell.x, cell.y, 1, 1}.ring(), doors).empty();
}

// ByADoor is the narrower form of ByAWall: the cell must lie along a wall and also touch a door.
// If no cell qualifies, nothing is laid and the caller is not told.
void layTrap(FloorPlan& plan, const DungeonRect& room, TrapSpot spot) {
    std::vector<Cell> cells = freeCellsOf(plan, room);
    std::erase_if(cells, [&](Cell cell) {
        if (spot == TrapSpot::Anywhere) return false;
        return !isAlongWall(room.area, cell) || (spot == TrapSpot::ByADoor && !adjacentDoor(plan, cell));
    });
    if (cells.empty()) return;
    // A trap keeps the look of the ground it was laid on: a worn tile amid plain ones would give it away.
    const Cell cell = pickCell(cells);
    plan.setTile(cell, glyph::trap, plan.featureLayer.at(cell));
}

/// The next corridor, or room, from a random feature on that can take another trap.
DungeonRect* findTrapSite(FloorPlan& plan, bool corridor) {
    const std::size_t start = drawRoomIndex(plan);
    for (std::size_t offset = 0; offset < plan.rooms.size(); ++offset) {
        // The index wraps round, so every feature is looked at once: with 6 features and a start
        // at 4 the order is 4, 5, 0, 1, 2, 3.
        DungeonRect& room = plan.rooms[(start + offset) % plan.rooms.size()];
        if (room.isNarrow() == corridor && room.trapCapacity > 0) return &room;
    }
    return nullptr;
}

// Monsters

bool addMonsterTo(FloorPlan& plan, DungeonRect& room) {
    // The allowance is charged only when a monster is really placed; a full room returns false
    // with its counters unchanged.
    const std::vector<Cell> cells = freeCellsOf(plan, room);
    if (cells.empty()) return false;
    plan.featureLayer.set(pickCell(cells), glyph::monster);
    --room.maxMonsters;
    return true;
}

// Items

/// A run of the run's `specialFloors`, each entry naming a floor that gets one such item.
struct OwedItems {
    int first;
    int last;
    char item;
};

// Both ends of a range are inclusive indices into `specialFloors`, which must therefore hold at
// least 118 entries. The order of the rows matters when cells run short, since items further down
// are the first to be dropped.
constexpr std::array<OwedItems, 16> owedItems{{
    {0, 9, glyph::ration},
    {10, 12, glyph::pie},
    {13, 15, glyph::healingPotion},
    {16, 20, glyph::darknessPotion},
    {21, 26, glyph::energyPotion},
    {27, 44, glyph::material},
    {45, 46, glyph::emptyBottle},
    {47, 56, glyph::strengthPotion},
    {57, 60, glyph::elderScroll},
    {77, 85, glyph::temperingOil},
    {61, 76, glyph::craftScroll},
    {86, 89, glyph::levitationPotion},
    {112, 117, glyph::equipment},
    {90, 91, glyph::firePotion},
    {92, 97, glyph::herb},
    {98, 103, glyph::ingredient},
}};

std::vector<char> specialItemsOf(int floorIndex, std::span<const int> specialFloors) {
    constexpr float scrollChance = 0.9F;
    std::vector<char> items;
    for (const OwedItems& owed : owedItems) {
        const auto entries = specialFloors.subspan(owed.first, owed.last - owed.first + 1);
        // One item per matching entry: if two of the entries 0 to 9 name this floor, it gets two
        // rations.
        items.insert(items.end(), std::ranges::count(entries, floorIndex), owed.item);
    }
    if (rng::chance(scrollChance)) items.push_back(glyph::scroll);
    return items;
}

/// Where items may lie, in random order: in rooms, and now and then in a corridor.
std::vector<Cell> itemCells(const FloorPlan& plan) {
    constexpr glyph::Set roomGround = glyph::roomFloors + glyph::Set{glyph::shallowWater, glyph::garden};
    constexpr float corridorChance = 0.1F;
    std::vector<Cell> cells;
    for (const DungeonRect& room : plan.rooms) {
        // Left out as whole rooms, because their floor may use the same glyphs as any other
        // room's.
        if (isBossRoom(room.roomType) || isStairsRoom(room.roomType) || room.roomType == RoomType::Store) continue;
        for (const Cell cell : room.area.cells()) {
            const char ground = plan.featureLayer.at(cell);
            // The chance is rolled per corridor cell, so a corridor of 6 cells offers 0.6 cells on
            // average.
            if (roomGround.has(ground) || (glyph::corridorFloors.has(ground) && rng::chance(corridorChance))) {
                cells.push_back(cell);
            }
        }
    }
    rng::shuffle(cells);
    return cells;
}

// Lamps

/// Only the right and bottom walls turn their face to the camera.
void setWallLampTile(FloorPlan& plan, const Area& area) {
    std::vector<Cell> walls = area.rightWall().cells();
    for (const Cell cell : area.bottomWall().cells()) walls.push_back(cell);
    // Doorways and lamps already in these walls are filtered out, so a lamp never replaces a way
    // through. With no plain wall left, the room goes without.
    walls = plan.featureLayer.select(std::move(walls), {glyph::wall});
    if (!walls.empty()) plan.featureLayer.set(pickCell(walls), glyph::wallLamp);
}

}  // namespace

void countDoorEachRoom(FloorPlan& plan) {
    for (int index = 0; DungeonRect & room : plan.rooms) {
        for (const Cell cell : room.area.cells()) plan.roomIndexMap[cellIndex(cell)] = index;
        // Every kind of doorway counts, locked and secret ones included, so this has to run once
        // the doorways are drawn.
        const std::size_t doorways = plan.featureLayer.select(room.area.ring(), glyph::doorways).size();
        room.singleDoor = doorways == 1 && !isStairsRoom(room.roomType);
        ++index;
    }
}

void setNormalRoomObject(FloorPlan& plan) {
    // The pieces count down from the budget, and three of the numbers are set aside. A floor that runs out of
    // space before it reaches one of them goes without.
    std::vector<int> numbers(plan.objectBudget);
    // The first three numbers are read for every piece drawn, so a budget that furnishes anything
    // must be at least 3.
    std::iota(numbers.begin(), numbers.end(), 0);
    rng::shuffle(numbers);
    const auto pieceNumbered = [&](int number) {
        if (number == numbers[0]) return glyph::giftChest;
        if (isOneOf(number, numbers[1], numbers[2])) return glyph::messageStone;
        return getRandomObjectTile(plan.floorIndex);
    };

    auto count = plan.objectCounts.begin();
    for (const DungeonRect& room : plan.rooms) {
        // Counts are matched to plain rooms by order, not by index: other rooms use up no entry,
        // and plain rooms beyond the last count stay empty.
        if (room.roomType != RoomType::Plain || count == plan.objectCounts.end()) continue;
        const std::vector<Cell> cells = furnitureCells(plan, room.area);
        for (int piece = 0; piece < *count; ++piece) {
            const char furniture = pieceNumbered(plan.objectBudget--);
            // A piece without a cell is skipped, but it has already been taken off the budget.
            if (piece < std::ssize(cells)) plan.setTile(cells[piece], furniture, glyph::floor4);
        }
        ++count;
    }
}

void setTrap(FloorPlan& plan) {
    constexpr int firstTrappedFloor = 3;
    constexpr int maxTraps = 17;
    constexpr float corridorChance = 0.25F;
    if (plan.floorIndex < firstTrappedFloor || plan.isBossGroundLevel()) return;

    const int wanted = rollUpwards(plan.floorIndex / 2 + 2, maxTraps, 1.0F / 3);
    // The total capacity limits the number of traps, so while any are left some feature can still
    // take one. If the kind drawn has none, the loop simply draws again.
    for (int left = std::min(wanted, sumOver(plan, &DungeonRect::trapCapacity)); left > 0;) {
        const bool corridor = rng::chance(corridorChance);
        DungeonRect* site = findTrapSite(plan, corridor);
        if (!site) continue;
        layTrap(plan, *site, corridor ? TrapSpot::Anywhere : static_cast<TrapSpot>(rng::index(3)));
        // Charged even when no cell was found for the trap. Both counters must fall together, or
        // the loop could run out of sites and never end.
        --site->trapCapacity;
        --left;
    }
}

int setMonster(FloorPlan& plan) {
    constexpr int capOfFirstDepth = 15;
    constexpr int highestCap = 18;
    int reserve = monsterBudget(plan.floorIndex);
    // Integer division raises the cap by one per depth: 15 in the first, 16 in the second, and 18
    // from the fourth on.
    const int cap = std::min(capOfFirstDepth + plan.floorIndex / floorsPerDepth, highestCap);
    int left = std::min({cap, reserve, sumOver(plan, &DungeonRect::maxMonsters)});

    // Minimums are served first, in room order, so that the random draws below cannot use up the
    // monsters that these rooms need.
    for (DungeonRect& room : plan.rooms) {
        while (left > 0 && room.minMonsters > 0 && addMonsterTo(plan, room)) {
            --room.minMonsters;
            --left;
            --reserve;
        }
    }
    while (left > 0) {
        DungeonRect& room = plan.rooms[drawRoomIndex(plan)];
        if (room.maxMonsters < 1) continue;
        if (addMonsterTo(plan, room)) --reserve;
        // Falls even when the room drawn was full, which keeps the loop finite. The reserve is
        // then not charged, so that monster stays available for later.
        --left;
    }
    return reserve;
}

void setGroundItem(FloorPlan& plan, std::span<const int> specialFloors) {
    const int ordinary = rollUpwards(4, 10, 0.6666F);
    const std::vector<Cell> cells = itemCells(plan);
    std::vector<char> items = specialItemsOf(plan.floorIndex, specialFloors);
    if (items.size() > cells.size()) plan.featureLayer.print();

    // Ordinary items go behind the owed ones, so they are the first to be lost when there are
    // fewer cells than items.
    items.insert(items.end(), ordinary, glyph::anyItem);
    for (std::size_t i = 0; i < std::min(items.size(), cells.size()); ++i) plan.featureLayer.set(cells[i], items[i]);
}

void setWallLamp(FloorPlan& plan) {
    constexpr glyph::Set evidentWays =
        glyph::openDoorways + glyph::corridorFloors + glyph::Set{glyph::ironDoor, glyph::keyDoor, glyph::rubble};
    constexpr std::size_t decoyLamps = 3;

    std::vector<Area> decoys;
    for (const DungeonRect& room : plan.rooms) {
        const std::vector<Cell> cells = room.area.withWalls().cells();
        // A room whose only way in is a secret door gets no lamp; the lamp belongs on the side
        // from which the door has to be found. Corridors pass this test through their own floor.
        if (plan.featureLayer.select(cells, evidentWays).empty()) continue;
        if (plan.featureLayer.select(cells, {glyph::secretDoor}).empty()) {
            decoys.push_back(room.area);
        } else {
            setWallLampTile(plan, room.area);
        }
    }
    rng::shuffle(decoys);
    decoys.resize(std::min(decoys.size(), decoyLamps));
    for (const Area& area : decoys) setWallLampTile(plan, area);
}

}  // namespace vorthane
