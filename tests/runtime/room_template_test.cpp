/*
 * Checks the hand-drawn room templates against the rules that the floor generator builds on. Each
 * template is copied into a glyph layer, and the tests then count glyphs, probe the ways in and
 * flood the floor. The table as a whole is checked for its order and for a way into every type of
 * room from every side.
 */
#include <string>

#include <gtest/gtest.h>

#include "runtime/generator/floor_plan.h"
#include "runtime/generator/room_template.h"
#include "runtime/generator/store_stock.h"
#include "support/enums.h"
#include "support/flood_fill.h"

namespace vorthane {
namespace {

GlyphLayer layerOf(const RoomTemplate& room) {
    GlyphLayer layer;
    for (const Cell cell : Area{0, 0, room.width(), room.height()}.cells()) layer.set(cell, room.at(cell));
    return layer;
}

void forEachTemplate(auto check) {
    for (const RoomTemplate& room : roomTemplateTable()) {
        // The trace names the failing template by its place in the table, worked out from its
        // address, and by its top row.
        SCOPED_TRACE("template " + std::to_string(&room - roomTemplateTable().data()) + ", " +
                     std::string(room.map[0]));
        check(room, layerOf(room), Area{0, 0, room.width(), room.height()}.cells());
    }
}

TEST(RoomTemplates, EveryTypeCanBeEnteredFromEverySide) {
    EXPECT_EQ(roomTemplateTable().size(), 159U);
    // Sorting keeps the templates of one type next to each other.
    EXPECT_TRUE(std::ranges::is_sorted(roomTemplateTable(), {}, &RoomTemplate::type));
    for (int type = 0; type < specialRoomTypeCount; ++type) {
        // The rules are looked up by type number, so each must stand at the place of its own type.
        EXPECT_EQ(roomTypeRule(RoomType{type}).type, RoomType{type});
        for (const Direction side : allDirections) {
            const auto isOpen = [side](const RoomTemplate& room) { return room.isOpen(side); };
            EXPECT_TRUE(std::ranges::any_of(roomTemplatesOf(RoomType{type}), isOpen)) << type << " " << toInt(side);
        }
    }
}

TEST(RoomTemplates, AreRectanglesWithFloorBehindTheWayIn) {
    forEachTemplate([](const RoomTemplate& room, const GlyphLayer&, const std::vector<Cell>&) {
        const int width = room.width();
        const int height = room.height();
        // A failed ASSERT leaves only this lambda, so the later reads are skipped for a ragged
        // template while the next template is still checked.
        for (int y = 0; y < height; ++y) ASSERT_EQ(std::ssize(room.map[y]), width);
        if (isBossRoom(room.type) || isOneOf(room.type, RoomType::Store, RoomType::Chasm)) return;

        // The middle of the top, bottom, left and right edge, in the order of Direction's index. A
        // room 7 wide and 5 high gives {3, 0}, {3, 4}, {0, 2} and {6, 2}.
        const std::array<Cell, 4> waysIn{
            {{width / 2, 0}, {width / 2, height - 1}, {0, height / 2}, {width - 1, height / 2}}};
        for (const Direction side : allDirections) {
            EXPECT_TRUE(!room.isOpen(side) || glyph::anyRoomFloor.has(room.at(waysIn[toIndex(side)]))) << toInt(side);
        }
    });
}

// Keys are laid by a walk that passes over stairs from any side, so no floor may depend on that. The check of a
// finished floor walks without diagonals, so an arena's sealed door needs floor straight above it, in its wall.
TEST(RoomTemplates, HaveOneFloorWithAStepBeforeTheStairs) {
    forEachTemplate([](const RoomTemplate& room, const GlyphLayer& layer, const std::vector<Cell>& cells) {
        if (room.type == RoomType::Chasm) return;
        for (const Cell cell : cells) {
            const char here = layer.at(cell);
            if (!isOneOf(here, glyph::stairsUp, glyph::stairsDown, glyph::sealedDoor)) continue;
            // Rows count downwards, so +1 is the cell below the stairs down, and -1 the cell above
            // the stairs up or a sealed door.
            const Cell step = cell + Cell{0, here == glyph::stairsDown ? 1 : -1};
            EXPECT_TRUE(glyph::anyRoomFloor.has(layer.at(step))) << here << " at " << cell.x << ", " << cell.y;
        }

        // A cliff room's prize is meant to be cut off, but nothing may be dealt onto its ledge.
        const glyph::Set& ground = room.type == RoomType::Cliff ? glyph::roomFloors : glyph::anyRoomFloor;
        std::vector<Cell> unvisited = layer.select(cells, ground);
        // Without any ground there is no cell to start the flood from.
        if (unvisited.empty()) return;
        floodFill(unvisited.front(), [&](Cell cell) {
            std::erase(unvisited, cell);
            // Dead ends and stairs count as reached, but the flood does not go on through them.
            // Floor that can be reached only across stairs therefore stays in the list and fails.
            return !(glyph::deadEnds + glyph::Set{glyph::stairsUp, glyph::stairsDown}).has(layer.at(cell));
        });
        EXPECT_TRUE(unvisited.empty());
    });
}

TEST(RoomTemplates, HoldWhatTheirTypeIsFor) {
    forEachTemplate([](const RoomTemplate& room, const GlyphLayer& layer, const std::vector<Cell>& cells) {
        using enum RoomType;
        const auto count = [&](glyph::Set wanted) { return layer.select(cells, wanted).size(); };
        const bool arena = isBossRoom(room.type);
        // The right side is a bool compared with a number: true asks for exactly one such glyph,
        // false for none. Where a room may hold several, the count is first turned into a bool
        // with > 0.
        EXPECT_EQ(count({glyph::stairsUp}), arena || room.type == StairsUp);
        EXPECT_EQ(count({glyph::stairsDown}), room.type == StairsDown);
        EXPECT_EQ(count({glyph::sealedDoor}), arena);
        EXPECT_EQ(count({glyph::boss, glyph::semiBoss}), arena || room.type == SemiBoss);
        EXPECT_EQ(count({glyph::lever}), room.type == Collapsed);
        EXPECT_EQ(count({glyph::lockedChest, glyph::glassChest}) > 0, room.type == Treasury);
        EXPECT_EQ(count({glyph::upgradeStation, glyph::spellUpgradeStation}) > 0, room.type == Memorial);
        // The staples are shelved last, so a smaller store would never have them.
        EXPECT_EQ(count({glyph::shopItem}), room.type == Store ? storeStockSize : 0);
        // Pikes may not share a template with a chasm or with stairs down.
        EXPECT_TRUE(count({glyph::pike}) == 0 || count({glyph::chasm, glyph::stairsDown}) == 0);
        EXPECT_EQ(count({glyph::hiddenGate}), 0U);
    });
}

}  // namespace
}  // namespace vorthane
