// Locks, and where their keys lie. The floor is played through on paper: whatever opens a lock is laid in the part
// that has been reached so far, and only then does the lock count as open.

#include <algorithm>

#include "runtime/generator/floor_plan.h"
#include "runtime/generator/furnishing.h"
#include "support/enums.h"
#include "support/flood_fill.h"
#include "support/random.h"

namespace vorthane {
namespace {

constexpr float keyDoorChance = 0.333F;
constexpr float ironDoorChance = 0.2F;
constexpr float secretDoorChance = 0.5F;
/// Each blocked doorway brings this many diggable walls with it, and their pickaxes.
constexpr int oreWallsPerRubble = 2;

/// The doors of the room where the hero arrives stay plain.
bool canBeLockedDoor(const FloorPlan& plan, Cell cell) {
    return std::ranges::none_of(orthogonalSteps,
                                [&](Cell step) { return plan.roomTypeAt(cell + step) == RoomType::StairsUp; });
}

/// The one way into a dead end, when it is unguarded and may be locked; otherwise `noCell`.
Cell lockableEntrance(const FloorPlan& plan, const DungeonRect& room) {
    const std::vector<Cell> ways = plan.featureLayer.select(room.area.ring(), glyph::doorways);
    const bool lockable =
        ways.size() == 1 && glyph::openDoorways.has(plan.featureLayer.at(ways[0])) && canBeLockedDoor(plan, ways[0]);
    return lockable ? ways[0] : noCell;
}

/// An empty corridor is not worth a key, and the store is open to all.
bool convertKeyDoor(FloorPlan& plan, const DungeonRect& room) {
    if (isOneOf(room.roomType, RoomType::Corridor, RoomType::Store)) return false;
    const Cell entrance = lockableEntrance(plan, room);
    if (entrance != noCell) plan.featureLayer.set(entrance, glyph::keyDoor);
    return entrance != noCell;
}

/// Bars one of the two plain doors of a room that is on the way to somewhere.
bool convertIronDoor(FloorPlan& plan, const DungeonRect& room) {
    // A corridor's own floor counts as doorways, which are too many; its worn cells must not make it an exception.
    if (room.roomType == RoomType::Corridor) return false;
    const std::vector<Cell> cells = room.area.withWalls().cells();
    const std::vector<Cell> ways = plan.featureLayer.select(cells, glyph::doorways);
    if (ways.size() != 2 || plan.featureLayer.select(ways, {glyph::door}).size() != 2) return false;
    if (!std::ranges::all_of(cells, [&](Cell cell) { return canBeLockedDoor(plan, cell); })) return false;

    plan.featureLayer.set(pickCell(ways), glyph::ironDoor);
    return true;
}

/// Turns one cell of an unbroken wall into ore rubble.
bool convertCollapsedWall(FloorPlan& plan, const DungeonRect& room) {
    using enum RoomType;
    if (isOneOf(room.roomType, Store, Cliff, Collapsed, Barricade, Chasm)) return false;

    const Area& area = room.area;
    std::vector<Cell> cells;
    for (const Area& wall : {area.topWall(), area.bottomWall(), area.leftWall(), area.rightWall()}) {
        const std::vector<Cell> solid = plan.featureLayer.select(wall.cells(), {glyph::wall});
        if (std::ssize(solid) == wall.width * wall.height) cells.insert(cells.end(), solid.begin(), solid.end());
    }
    if (!cells.empty()) plan.featureLayer.set(pickCell(cells), glyph::oreRubble);
    return !cells.empty();
}

void addLocks(FloorPlan& plan) {
    bool wantsKeyDoor = rng::chance(keyDoorChance);
    // Below a cliff the only lever is the one that lets a fallen hero out.
    bool wantsIronDoor = !plan.belowCliff && rng::chance(ironDoorChance);
    int oreWalls = oreWallsPerRubble * plan.featureLayer.count(glyph::rubble);

    for (const DungeonRect& room : plan.rooms) {
        if (wantsKeyDoor && convertKeyDoor(plan, room)) wantsKeyDoor = false;
        if (wantsIronDoor && convertIronDoor(plan, room)) wantsIronDoor = false;
        if (oreWalls > 0 && convertCollapsedWall(plan, room)) --oreWalls;
    }
}

char getUnlockTile(char lock) {
    if (lock == glyph::ironDoor) return glyph::lever;
    return isOneOf(lock, glyph::rubble, glyph::oreRubble) ? glyph::pickaxe : glyph::doorKey;
}

class KeyLayer {
public:
    explicit KeyLayer(FloorPlan& plan)
        : plan_(plan), played_(plan.featureLayer), secretDoorsAllowed_(plan.floorIndex > 0) {}

    void run() {
        Reach reach = setVisitable();
        int lastLocksOpened = 0;
        while (!reach.locks.empty()) {
            lastLocksOpened = openOneKindOfLock(reach);
            reach = setVisitable();
        }
        layRewardKeys(reach.deadEndCells, lastLocksOpened + 1);
    }

private:
    /// What the hero can get to with the locks opened so far.
    struct Reach {
        std::vector<Cell> locks;
        std::vector<Cell> deadEndCells;
        std::vector<Cell> otherCells;
    };

    Reach setVisitable() const {
        constexpr glyph::Set locks{glyph::keyDoor, glyph::ironDoor, glyph::rubble, glyph::oreRubble};
        Reach reach;
        floodFill(plan_.upStairs, [&](Cell cell) {
            const char here = played_.at(cell);
            if (glyph::deadEnds.has(here) || plan_.roomTypeAt(cell) == RoomType::Store) return false;
            if (locks.has(here)) {
                if (here != glyph::ironDoor || !plan_.belowCliff) reach.locks.push_back(cell);
                return false;
            }
            if (glyph::anyGround.has(here)) {
                const DungeonRect* room = plan_.roomAt(cell);
                (room && room->singleDoor ? reach.deadEndCells : reach.otherCells).push_back(cell);
            }
            return true;
        });
        return reach;
    }

    /// Opens a random lock and all the reached ones that open the same way. Answers how many those were.
    int openOneKindOfLock(Reach& reach) {
        rng::shuffle(reach.locks);
        rng::shuffle(reach.deadEndCells);
        rng::shuffle(reach.otherCells);
        std::vector<Cell>& keyCells = reach.deadEndCells;
        keyCells.insert(keyCells.end(), reach.otherCells.begin(), reach.otherCells.end());

        const char key = getUnlockTile(played_.at(reach.locks.front()));
        std::erase_if(reach.locks, [&](Cell lock) { return getUnlockTile(played_.at(lock)) != key; });

        // One lever raises every iron door.
        const std::size_t keys = key == glyph::lever ? 1 : reach.locks.size();
        for (std::size_t i = 0; i < std::min(keys, keyCells.size()); ++i) layKey(keyCells[i], key);
        if (key == glyph::lever) played_.replaceAll(glyph::ironDoor, glyph::door);
        for (const Cell lock : reach.locks) {
            played_.set(lock, played_.at(lock) == glyph::oreRubble ? glyph::wall : glyph::door);
        }
        return static_cast<int>(reach.locks.size());
    }

    /// The key's room may get a secret door. Once one key has gone without, so do all the rest.
    void layKey(Cell cell, char key) {
        played_.set(cell, key);
        plan_.featureLayer.set(cell, key);

        secretDoorsAllowed_ = rng::chance(secretDoorChance) && secretDoorsAllowed_;
        const DungeonRect* room = plan_.roomAt(cell);
        if (!secretDoorsAllowed_ || !room) return;
        if (const Cell entrance = lockableEntrance(plan_, *room); entrance != noCell) {
            plan_.featureLayer.set(entrance, glyph::secretDoor);
        }
    }

    /// A chest key for each treasury and an ember for each workshop, side by side in a dead end.
    void layRewardKeys(const std::vector<Cell>& cells, std::size_t next) {
        std::vector<char> keys(plan_.countRooms(RoomType::Treasury), glyph::chestKey);
        keys.insert(keys.end(), plan_.countRooms(RoomType::Memorial), glyph::forgeEmber);
        for (const char key : keys) {
            if (next < cells.size()) plan_.featureLayer.set(cells[next++], key);
        }
    }

    FloorPlan& plan_;
    /// The floor with the opened locks taken out.
    GlyphLayer played_;
    bool secretDoorsAllowed_;
};

}  // namespace

void setUnlockKey(FloorPlan& plan) {
    addLocks(plan);
    KeyLayer(plan).run();
}

}  // namespace vorthane
