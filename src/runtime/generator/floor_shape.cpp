#include "runtime/generator/floor_shape.h"

#include <algorithm>
#include <optional>

#include "runtime/generator/floor_plan.h"
#include "runtime/generator/room_template.h"
#include "support/enums.h"
#include "support/log.h"
#include "support/random.h"

namespace vorthane {
namespace {

constexpr int triesPerParent = 200;

/// A feature that has been designed but not drawn yet.
struct Draft {
    DungeonRect rect;
    const RoomTemplate* picture = nullptr;
};

struct Range {
    int low;
    int high;
};

struct PlainRoomShape {
    /// Chosen when a roll from 0 to 100 is at most this.
    int upTo;
    Range width;
    Range height;
    int traps;
    Range monsters;
};

constexpr std::array<PlainRoomShape, 5> plainRoomShapes{{
    {.upTo = 25, .width = {2, 3}, .height = {2, 3}, .traps = 1, .monsters = {0, 1}},
    {.upTo = 40, .width = {2, 2}, .height = {4, 6}, .traps = 2, .monsters = {1, 3}},
    {.upTo = 55, .width = {4, 6}, .height = {2, 2}, .traps = 2, .monsters = {1, 3}},
    {.upTo = 95, .width = {3, 5}, .height = {3, 5}, .traps = 3, .monsters = {1, 3}},
    {.upTo = 100, .width = {4, 7}, .height = {4, 7}, .traps = 3, .monsters = {2, 4}},
}};

// Designing

DungeonRect designPlainRoom() {
    const int roll = rng::between(0, 100);
    const PlainRoomShape& shape = *std::ranges::lower_bound(plainRoomShapes, roll, {}, &PlainRoomShape::upTo);
    return {.area = {.width = rng::between(shape.width.low, shape.width.high),
                     .height = rng::between(shape.height.low, shape.height.high)},
            .roomType = RoomType::Plain,
            .exits = 3,
            .trapCapacity = shape.traps,
            .minMonsters = shape.monsters.low,
            .maxMonsters = shape.monsters.high};
}

/// A random template of the type that is open on the side of its doorway.
const RoomTemplate* drawTemplate(RoomType type, Direction direction) {
    std::vector<const RoomTemplate*> fitting;
    for (const RoomTemplate& picture : roomTemplatesOf(type)) {
        if (picture.isOpen(opposite(direction))) fitting.push_back(&picture);
    }
    if (fitting.empty()) {
        logDebug("엥?!!!! 방 타입의 템플릿이 없다!!!  %d, %d\n", toInt(type), toInt(direction));
        return nullptr;
    }
    return fitting[rng::index(static_cast<int>(fitting.size()), 10'000)];
}

/// Decides what guards a room that asks for a lock: a floor gets two such doorways at most, and never two alike.
/// Only an iron door may have more of the floor behind it.
void chooseLock(const FloorPlan& plan, DungeonRect& room) {
    const GlyphLayer& layer = plan.featureLayer;
    const int keyDoors = layer.count(glyph::keyDoor);
    const int ironDoors = layer.count(glyph::ironDoor);
    const int rubbleDoors = layer.count(glyph::rubble);
    room.doorChar = glyph::door;
    if (keyDoors + ironDoors + rubbleDoors + layer.count(glyph::barricade) > 1) return;

    const auto lockWith = [&room](char lock, int exits) {
        room.doorChar = lock;
        room.exits = exits;
    };
    const float roll = rng::uniform();
    if (roll <= 0.2F && room.exits > 1) {
        if (ironDoors == 0 && !plan.belowCliff) lockWith(glyph::ironDoor, 1);
    } else if (roll <= 0.4F) {
        if (rubbleDoors == 0) lockWith(glyph::rubble, 0);
    } else if (roll <= 0.8F) {
        if (keyDoors == 0) lockWith(glyph::keyDoor, 0);
    }
}

/// Moves a room so that the doorway meets the middle of its near side.
void centreOnDoorway(Area& area, Cell doorway, Direction direction) {
    area.x = doorway.x - area.width / 2;
    area.y = doorway.y - area.height / 2;
    switch (direction) {
        case Direction::Up: area.y = doorway.y - area.height; break;
        case Direction::Down: area.y = doorway.y + 1; break;
        case Direction::Left: area.x = doorway.x - area.width; break;
        case Direction::Right: area.x = doorway.x + 1; break;
    }
}

std::optional<Draft> designRoom(const FloorPlan& plan, Cell doorway, Direction direction) {
    const RoomType type = plan.roomTypes.at(plan.placedRoomCount);
    Draft draft;
    if (type == RoomType::Plain) {
        draft.rect = designPlainRoom();
    } else {
        draft.picture = drawTemplate(type, direction);
        if (!draft.picture) return std::nullopt;
        draft.rect = {.area = {.width = draft.picture->width(), .height = draft.picture->height()},
                      .roomType = type,
                      .exits = draft.picture->doorCount - 1,
                      .doorChar = draft.picture->doorChar};
    }
    centreOnDoorway(draft.rect.area, doorway, direction);
    return draft;
}

/// A corridor starts on the cell beyond the doorway and runs straight on, or off to either side.
Draft designCorridor(const FloorPlan& plan, Cell doorway, Direction direction) {
    constexpr float doubleWidthChance = 0.08F;
    const bool horizontal = rng::chance(0.5F);
    const int length = rng::between(3, 6);
    const int breadth = rng::chance(doubleWidthChance) ? 2 : 1;

    const Cell step = stepOf(direction);
    const int onward = horizontal ? step.x : step.y;
    const bool backwards = onward == 0 ? rng::chance(0.5F) : onward < 0;
    const int shift = backwards ? length - 1 : 0;
    const Cell start = doorway + step;
    return {.rect = {.area = horizontal ? Area{start.x - shift, start.y, length, breadth}
                                        : Area{start.x, start.y - shift, breadth, length},
                     .roomType = RoomType::Corridor,
                     .exits = 4,
                     .trapCapacity = 1,
                     .maxMonsters = plan.isBossGroundLevel() ? 0 : 1}};
}

// Drawing

bool fits(const FloorPlan& plan, const Area& area) {
    if (area.x <= 0 || area.y <= 0 || area.x + area.width >= gridSize || area.y + area.height >= gridSize) return false;
    for (int y = area.y; y <= area.bottom(); ++y) {
        for (int x = area.x; x <= area.right(); ++x) {
            if (plan.featureLayer.at({x, y}) != glyph::nothing) return false;
        }
    }
    return true;
}

/// Wear comes in runs: a roll that picks nothing carries on with the previous cell's.
char rollWear(bool corridor, char previous) {
    const float roll = rng::uniform();
    if (corridor) return roll <= 0.2F ? glyph::corridor2 : roll <= 0.25F ? glyph::corridor3 : previous;
    return roll <= 0.35F ? glyph::floor2 : roll <= 0.48F ? glyph::floor3 : roll <= 0.5F ? glyph::floor4 : previous;
}

/// Draws the interior, and walls wherever a neighbour has not put one already.
void placeRect(FloorPlan& plan, const Draft& draft) {
    const Area& area = draft.rect.area;
    const bool corridor = draft.rect.roomType == RoomType::Corridor;
    const char wall = corridor && plan.cliffFloor ? glyph::chasm : glyph::wall;

    const char fill = corridor ? glyph::corridor : glyph::floor;
    char base = fill;
    for (const Cell cell : area.withWalls().cells()) {
        base = rollWear(corridor, base);
        if (!area.contains(cell)) {
            if (isOneOf(plan.featureLayer.at(cell), glyph::nothing, glyph::chasm)) plan.setTile(cell, wall, base);
        } else if (draft.picture) {
            const char feature = draft.picture->at(cell - Cell{area.x, area.y});
            plan.setTile(cell, feature, draft.picture->floorChar);
            if (feature == glyph::stairsUp) plan.upStairs = cell;
        } else {
            // Bare ground is plain; the wear lies underneath and shows wherever something is put on it.
            plan.setTile(cell, fill, base);
        }
    }
}

/// The walls that may carry further doorways. A corridor branches sideways only, never from its far end.
std::vector<Area> exitStripsOf(const Draft& draft, std::optional<Direction> entrance) {
    const Area& area = draft.rect.area;
    const std::array walls{area.topWall(), area.bottomWall(), area.leftWall(), area.rightWall()};
    std::vector<Area> strips;
    for (const Direction side : allDirections) {
        const Area& wall = walls[toIndex(side)];
        const bool open = draft.picture ? draft.picture->isOpen(side) : wall.width * wall.height > 1;
        if (open && side != entrance) strips.push_back(wall);
    }
    return strips;
}

/// Puts a draft that fits onto the floor. `entrance` is the side that its doorway is on; the first room has none.
void commit(FloorPlan& plan, Draft draft, std::optional<Direction> entrance) {
    if (draft.rect.doorChar == glyph::keyDoor) chooseLock(plan, draft.rect);
    if (!entrance) ++draft.rect.exits;
    placeRect(plan, draft);
    draft.rect.exitStrips = exitStripsOf(draft, entrance);
    if (draft.rect.roomType != RoomType::Corridor) ++plan.placedRoomCount;
    plan.rooms.push_back(std::move(draft.rect));
}

/// The stronger of the doors that two features ask for. The hero's arrival is never locked in.
char doorBetween(const DungeonRect& parent, const DungeonRect& child) {
    if (isOneOf(RoomType::StairsUp, parent.roomType, child.roomType)) return glyph::door;
    for (const char lock : {glyph::ironDoor, glyph::rubble, glyph::barricade, glyph::keyDoor}) {
        if (isOneOf(lock, parent.doorChar, child.doorChar)) return lock;
    }
    return glyph::door;
}

/// Cuts the doorway between a parent and the feature placed last.
void join(FloorPlan& plan, std::size_t parent, Cell doorway, Direction direction) {
    const DungeonRect& child = plan.rooms.back();
    const bool fromRoom = glyph::anyRoomFloor.has(plan.featureLayer.at(doorway - stepOf(direction)));
    if (child.roomType == RoomType::Corridor && !fromRoom) {
        plan.setTile(doorway, glyph::corridor, glyph::corridor);
        return;
    }

    const char door = doorBetween(plan.rooms[parent], child);
    plan.setTile(doorway, door, glyph::floor);
    if (door != glyph::ironDoor) return;
    for (DungeonRect& room : plan.rooms) {
        if (room.doorChar == glyph::ironDoor) room.doorChar = glyph::door;
    }
}

// Growing

/// In per cent. A room's last exit always leads to a corridor, which keeps the floor from closing itself off.
int roomChanceFrom(const DungeonRect& parent) {
    return parent.isNarrow() ? 85 : parent.exits > 1 ? 30 : 0;
}

bool growThrough(FloorPlan& plan, std::size_t parent, Cell doorway, Direction direction) {
    if (!glyph::anyGround.has(plan.featureLayer.at(doorway - stepOf(direction)))) return false;

    const bool room = rng::index(100) < roomChanceFrom(plan.rooms[parent]) && !plan.allRoomsPlaced();
    std::optional<Draft> draft = room ? designRoom(plan, doorway, direction) : designCorridor(plan, doorway, direction);
    if (!draft || !fits(plan, draft->rect.area)) return false;

    commit(plan, std::move(*draft), opposite(direction));
    join(plan, parent, doorway, direction);
    return true;
}

/// One try at a random cell of a random free wall.
bool growFrom(FloorPlan& plan, std::size_t parent) {
    const int stripIndex = rng::index(static_cast<int>(plan.rooms[parent].exitStrips.size()));
    const Area strip = plan.rooms[parent].exitStrips[stripIndex];
    const Cell doorway{rng::between(strip.x, strip.right()), rng::between(strip.y, strip.bottom())};
    const auto grows = [&](Direction direction) { return growThrough(plan, parent, doorway, direction); };
    if (std::ranges::none_of(allDirections, grows)) return false;

    DungeonRect& grown = plan.rooms[parent];
    --grown.exits;
    grown.exitStrips.erase(grown.exitStrips.begin() + stripIndex);
    return true;
}

}  // namespace

bool makeFirstRoom(FloorPlan& plan) {
    if (plan.allRoomsPlaced()) return false;
    std::optional<Draft> draft = designRoom(plan, {gridSize / 2, gridSize / 2}, Direction::Up);
    if (!draft || !fits(plan, draft->rect.area)) return false;
    commit(plan, std::move(*draft), std::nullopt);
    return true;
}

bool createFeature(FloorPlan& plan) {
    std::vector<std::size_t> parents;
    for (std::size_t index = 0; index < plan.rooms.size(); ++index) {
        if (plan.rooms[index].exits > 0 && !plan.rooms[index].exitStrips.empty()) parents.push_back(index);
    }
    rng::shuffle(parents);

    for (const std::size_t parent : parents) {
        for (int attempt = 0; attempt < triesPerParent; ++attempt) {
            if (growFrom(plan, parent)) return true;
        }
    }
    return false;
}

}  // namespace vorthane
