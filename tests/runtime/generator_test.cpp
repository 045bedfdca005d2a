/*
 * Checks the floor generator stage by stage and then as a whole. Most tests draw a FloorPlan from
 * a text picture or grow one from a seed, run a stage on it and examine the glyphs, while the
 * Conversion tests turn the plan into a live floor and examine its tiles, structures and
 * creatures. Stages that draw random numbers are repeated over many seeds, so that a rule has to
 * hold for more than one lucky floor. The last tests enter complete floors and sample the noise
 * functions.
 */
#include <string_view>

#include <gmock/gmock.h>

#include "fixtures/test_floor.h"
#include "runtime/generator/conversion.h"
#include "runtime/generator/dungeon_generator.h"
#include "runtime/generator/floor_plan.h"
#include "runtime/generator/floor_shape.h"
#include "runtime/generator/furnishing.h"
#include "runtime/generator/glyph_meaning.h"
#include "runtime/generator/room_list.h"
#include "runtime/generator/simplex_noise.h"
#include "runtime/generator/store_stock.h"
#include "runtime/generator/validation.h"
#include "state/game_data.h"
#include "state/ground_level_data.h"
#include "support/cell_range.h"
#include "support/random.h"

namespace vorthane {
namespace {

using testing::Contains;
using testing::ElementsAre;

/// A dry, bare floor with the picture in its top left corner.
FloorPlan draw(const std::vector<std::string_view>& picture, int floorIndex = 0) {
    FloorPlan plan(floorIndex);
    // Noise stays roughly between -1 and 1. Water appears below its threshold, so -2 keeps it
    // away, and a grass threshold of 2 is out of reach as well. A test that wants water raises the
    // first value to 2.
    plan.waterThreshold = -2;
    plan.grassThreshold = 2;
    // Both stairs rooms have to be listed even though they cover no cells, because checkGenKey
    // refuses a plan without them, as the -3000 further down shows.
    plan.rooms = {{.roomType = RoomType::StairsUp}, {.roomType = RoomType::StairsDown}};
    for (int y = 0; y < std::ssize(picture); ++y) {
        for (int x = 0; x < std::ssize(picture[y]); ++x) plan.setTile({x, y}, picture[y][x], glyph::floor);
    }
    return plan;
}

TEST(FloorChecks, RefuseFloorsThatCannotBeFinished) {
    const std::vector<std::pair<std::string_view, int>> cases{
        {"u.U@.d", 0},    {"u.@U.d", -8000}, {"u/=.=d", 0},    {"u=/.d", -8000}, {"`xxu~d", 0}, {"`xu~xd", -8000},
        {"ux~U@d", 0},    {"u.%.d", -8000},  {"u.L.d", -8000}, {"u.|.d", -8000}, {"u.:", 0},    {"ud@", -4000},
        {"udkkC", -5000}, {"udkGC", 0},      {"ud`", -6000},   {"%ud%", -7002},
    };
    for (const auto& [row, expected] : cases) {
        const FloorPlan plan = draw({row});
        const int keys = checkGenKey(plan);
        // The path is examined only when the keys are in order, so a row reports the first check
        // that refuses it.
        EXPECT_EQ(keys != 0 ? keys : validatePath(plan), expected) << row;
    }

    FloorPlan plan = draw({"ud.X/"});
    // The room is the single cell at x = 4, which lies behind the X at x = 3.
    plan.rooms.push_back({.area = {4, 0, 1, 1}, .roomType = RoomType::Collapsed});
    countDoorEachRoom(plan);
    EXPECT_EQ(validatePath(plan), -9000);
    // Takes out the StairsUp room that draw put first.
    plan.rooms.erase(plan.rooms.begin());
    EXPECT_EQ(checkGenKey(plan), -3000);
}

TEST(FloorKeys, LieBeforeTheirLocksAndOneLeverServesEveryIronDoor) {
    for (int seed = 0; seed < 50; ++seed) {
        rng::seed(seed);
        // The two = doors stand on either side of u, at x = 3 and x = 11. One lever has to serve
        // both, so it must lie between them for the path to be valid.
        FloorPlan plan = draw({"...=...u...=...@...~...d"});
        // draw places glyphs only, so the start is given by hand to match the u at x = 7.
        plan.upStairs = {7, 0};
        setUnlockKey(plan);
        EXPECT_EQ(plan.featureLayer.count(glyph::lever), 1);
        EXPECT_EQ(checkGenKey(plan), 0);
        EXPECT_EQ(validatePath(plan), 0);
    }
}

TEST(RoomList, FollowsTheRhythmOfARun) {
    const SaveFolder folder;
    // One run passes through all the floors in order, because the rooms due on a floor depend on
    // those that earlier floors have had.
    GameData& run = *GameData::newGameData(HeroClassId::Warrior);
    for (int floorIndex = 0; floorIndex < 30; ++floorIndex) {
        SCOPED_TRACE(floorIndex);
        FloorPlan plan(floorIndex);
        plan.cliffFloor = floorIndex == 6;
        plan.belowCliff = floorIndex == 7;
        run.currentFloorIndex = floorIndex;
        selectRoomTypes(plan, run, 10);

        const auto count = [&plan](RoomType type) { return std::ranges::count(plan.roomTypes, type); };
        if (plan.isBossGroundLevel()) {
            // An arena is the only room of its floor, and its type is the index divided by 5:
            // floor 4 gives 0 and floor 9 gives 1. Floor 29 would give 5 but has a type of its
            // own.
            EXPECT_THAT(plan.roomTypes, ElementsAre(floorIndex == 29 ? RoomType::FinalBoss : RoomType{floorIndex / 5}));
            continue;
        }
        EXPECT_EQ(plan.roomTypes.front(), RoomType::Plain);
        EXPECT_EQ(count(RoomType::StairsUp), 1);
        EXPECT_EQ(count(RoomType::StairsDown), 1);
        // The comparison counts as 1 or 0, so exactly one store is expected on floors 2, 7, 12 and
        // so on, and none on the other floors checked here.
        EXPECT_EQ(count(RoomType::Store), floorIndex % 5 == 2);
        EXPECT_EQ(count(RoomType::SemiBoss), floorIndex % 5 == 2);
        // A lower bound only: floor 1 needs at least one altar, and elsewhere the bound is 0 and
        // lets chance decide. The next two lines work alike.
        EXPECT_GE(count(RoomType::Altar), floorIndex == 1);
        EXPECT_GE(count(RoomType::Chasm), plan.cliffFloor);
        EXPECT_GE(count(RoomType::Collapsed), plan.belowCliff);
        EXPECT_THAT(plan.objectCounts, testing::Each(testing::Le(3)));
    }
}

TEST(FloorShape, GrowsATreeOfSeparateRoomsInsideTheBorder) {
    for (int seed = 0; seed < 40; ++seed) {
        SCOPED_TRACE(seed);
        rng::seed(seed);
        FloorPlan plan(6);
        // Odd seeds grow a cliff floor and even seeds an ordinary one.
        plan.cliffFloor = seed % 2;
        plan.roomTypes.assign(6, RoomType::Plain);
        plan.roomTypes.insert(plan.roomTypes.end(), 6, RoomType::Armoury);
        ASSERT_TRUE(makeFirstRoom(plan));
        // Growth also ends when createFeature finds no place, so the plan may hold fewer rooms
        // than were asked for. The checks below go by the rooms that exist.
        while (!plan.allRoomsPlaced() && createFeature(plan)) {
        }

        std::size_t doorwaySides = 0;
        for (const DungeonRect& room : plan.rooms) {
            const std::vector<Cell> ring = room.area.ring();
            EXPECT_TRUE(std::ranges::all_of(ring, isOnGrid));
            const std::size_t doorways = plan.featureLayer.select(ring, glyph::doorways).size();
            const bool mayFall = plan.cliffFloor && room.roomType == RoomType::Corridor;
            // Where no chasm is allowed the wall is listed twice, which leaves a set of walls
            // alone.
            const glyph::Set walls{glyph::wall, mayFall ? glyph::chasm : glyph::wall};
            // Each cell around a room is a doorway or a permitted wall, so no room lies open to
            // its neighbour.
            EXPECT_EQ(doorways + plan.featureLayer.select(ring, walls).size(), ring.size());
            doorwaySides += doorways;
        }
        // A tree of n rooms has n - 1 doorways, and each of them is on the rings of the two rooms
        // it joins. Four rooms have 3 doorways, counted 6 times. A loop would raise the count and
        // a detached room would lower it.
        EXPECT_EQ(doorwaySides, 2 * (plan.rooms.size() - 1));
        for (const char lock : {glyph::ironDoor, glyph::keyDoor, glyph::rubble})
            EXPECT_LE(plan.featureLayer.count(lock), 1);
    }
}

class Conversion : public testing::Test {
protected:
    /// Builds a plan into the floor that is being entered.
    GroundLevelData& build(const FloorPlan& plan) {
        GameData::newGameData(HeroClassId::Warrior);
        // Stops the entry ahead of ChooseRooms. By then there is a floor to write to, but no rooms
        // have been chosen for it, so its contents come from the given plan.
        enterFloor({.floorIndex = plan.floorIndex}, LevelLoadStep{toInt(GenerationStep::ChooseRooms)});
        makeGroundLevelData(plan, *GameRuntime::getFloor());
        return *GameRuntime::getFloor();
    }

    SaveFolder folder;
};

TEST_F(Conversion, WaterKeepsBackFromStairsAndChasms) {
    FloorPlan plan = draw({"d.;.;|(."});
    // A threshold of 2 would flood all the open ground. The cell at x = 3 does turn to water, but
    // x = 1 beside the stairs and x = 4 beside the chasm stay dry. The ( at x = 6 stays deep even
    // though it touches the chasm.
    plan.waterThreshold = 2;
    const GroundLevelData& floor = build(plan);

    std::vector<TileType> row;
    for (int x = 0; x < 8; ++x) row.push_back(floor.getTile({x, 0}));
    using enum TileType;
    EXPECT_THAT(
        row, ElementsAre(StairsDown, RoomFloor, ShallowWater, ShallowWater, RoomFloor, Chasm, DeepWater, ShallowWater));
    EXPECT_EQ(floor.getTile({20, 20}), Void);
}

TEST_F(Conversion, BareGroundIsPlainAndItsWearShowsOnlyUnderWhatIsPutOnIt) {
    for (int seed = 0; seed < 8; ++seed) {
        SCOPED_TRACE(seed);
        rng::seed(seed);
        FloorPlan plan = draw({}, 6);
        plan.roomTypes.assign(8, RoomType::Plain);
        ASSERT_TRUE(makeFirstRoom(plan));
        while (!plan.allRoomsPlaced() && createFeature(plan)) {
        }
        // Copied before setTrap, which puts the trap glyph where the ground glyph was. The copy is
        // needed to know what the trap should look like.
        const GlyphLayer ground = plan.featureLayer;
        setTrap(plan);
        const GroundLevelData& floor = build(plan);

        int worn = 0;
        int traps = 0;
        for (const DungeonRect& room : plan.rooms) {
            const bool corridor = room.roomType == RoomType::Corridor;
            for (const Cell cell : room.area.cells()) {
                // Adds 1 for each cell whose base glyph is not the plain one of its room. Such a
                // cell must still show the plain tile below unless a trap lies on it.
                worn += plan.baseLayer.at(cell) != (corridor ? glyph::corridor : glyph::floor);
                if (plan.featureLayer.at(cell) == glyph::trap) {
                    // Laid on bare ground, it looks like the bare ground around it.
                    ++traps;
                    EXPECT_EQ(floor.getTile(cell), terrainOfGlyph(ground.at(cell)));
                } else {
                    EXPECT_EQ(floor.getTile(cell), corridor ? TileType::Corridor : TileType::RoomFloor);
                }
            }
        }
        // Makes sure that the floor had wear and traps at all, as the checks in the loop would
        // otherwise pass without testing either.
        EXPECT_GT(worn, 0);
        EXPECT_GT(traps, 0);
    }
}

TEST_F(Conversion, OnlyTwoStatuesWorkAndAFallLandsOnTheLever) {
    // The glyphs stand at x = 0, 2, 4, 6 and 8, and the states below follow that order: the third
    // ? comes out UsedUp, while the lever at x = 8 is Fresh and gives the entry cell.
    FloorPlan plan = draw({"? ? ? & /"}, 3);
    plan.belowCliff = true;
    const GroundLevelData& floor = build(plan);

    std::vector<StructureState> states;
    for (const auto& structure : floor.heldStructures()) states.push_back(structure->state);
    using enum StructureState;
    EXPECT_THAT(states, ElementsAre(Fresh, Fresh, UsedUp, Switched, Fresh));
    EXPECT_EQ(floor.entryCell, (Cell{8, 0}));
}

TEST_F(Conversion, CompanionsNeverShareACell) {
    // Each block packs eight creatures around a single free cell, so there is little room for
    // companions and two of them could easily be given the same one.
    build(draw({"MMM MMM MMM", "M.M M.M M.M", "MMM MMM MMM"}, 12));
    const GameRuntime& runtime = GameRuntime::getInstance();
    EXPECT_EQ(runtime.countActor(ActorKind::SparkSentry, noOid), 3);
    // A cell gives back one creature, so if two stood on it the lookup would fail for at least one
    // of them.
    for (const Actor* creature : runtime.getActors()) EXPECT_EQ(runtime.getActor(creature->cell), creature);
}

TEST_F(Conversion, AStoreSellsItsStaplesUncursedAndRestocksForExtraShelves) {
    const GroundLevelData& floor = build(draw({"{{{{{{{{{{{{{{{{{{{{"}, 2));
    std::vector<ItemType> types;
    for (const auto& [cell, item] : floor.dropList->drops()) {
        EXPECT_EQ(item->blessState, BlessState::Normal);
        types.push_back(item->type);
    }
    EXPECT_THAT(types, Contains(ItemType::Ration));
    EXPECT_THAT(types, Contains(ItemType::EnergyPotion));
    // x counts from 0, so a drop at x = storeStockSize lies on the first shelf beyond one full
    // stock. Reaching it shows that the stock was filled again.
    EXPECT_GE(floor.dropList->drops().back().cell.x, static_cast<int>(storeStockSize));
}

TEST(Generator, ASeedFixesAFloor) {
    const auto generate = [](std::uint64_t seed) {
        const SaveFolder folder;
        // Seeded before the run is created, so that draws made while creating it are repeated too.
        rng::seed(seed);
        GameData::newGameData(HeroClassId::Warrior);
        enterFloor({.floorIndex = 0, .arrival = TileType::StairsUp});
        std::vector<int> contents;
        for (const GameRuntime& runtime = GameRuntime::getInstance(); const Cell cell : gridCells) {
            // Three numbers for each cell: its tile, its topmost item and whether a creature
            // stands there.
            contents.insert(contents.end(), {toInt(runtime.getTileType(cell)), toInt(runtime.getTopItemType(cell)),
                                             runtime.getActor(cell) != nullptr});
        }
        return contents;
    };
    EXPECT_EQ(generate(7), generate(7));
    EXPECT_NE(generate(7), generate(8));
}

TEST(Generator, ABossFloorGetsNoFurnitureLocksOrTraps) {
    const SaveFolder folder;
    GameData::newGameData(HeroClassId::Warrior);
    // The floors before it have had the rooms that are due on the way down.
    for (int floorIndex = 0; floorIndex < 4; ++floorIndex) enterFloor({.floorIndex = floorIndex});
    const FloorEntry entry{.floorIndex = 4, .arrival = TileType::StairsUp};
    std::vector<int> steps;
    for (LevelLoadStep step = enterFloor(entry, LevelLoadStep::FirstGeneration); step != LevelLoadStep::SaveFloor;) {
        if (step == LevelLoadStep::RetryGeneration) steps.clear();
        steps.push_back(toInt(step));
        step = GameRuntime::getInstance().enterNewLevel(step, entry);
    }
    // The numbers jump from 10 to 14: the three steps between them are left out on a boss floor.
    EXPECT_THAT(steps, ElementsAre(5, 6, 7, 8, 9, 10, 14, 15, 16, 17, 18));
}

template <std::size_t Dimensions>
void expectSmoothAndBounded() {
    float lowest = 0;
    float highest = 0;
    // Starting from 0 also tests the origin, where step 0 takes its sample: the noise there has to
    // be within 0.08 of 0.
    float previous = 0;
    for (int step = 0; step < 20'000; ++step) {
        noise::Point<Dimensions> point;
        // Each axis moves at its own pace, 0.005, 0.0013, -0.0024 and -0.0061 per step, so the
        // line runs at a slant and not along an axis.
        for (std::size_t axis = 0; axis < Dimensions; ++axis) point[axis] = step * (0.005F - 0.0037F * axis);
        const float value = noise::raw(point);
        ASSERT_NEAR(value, previous, 0.08F) << Dimensions << "D at step " << step;
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
        previous = value;
    }
    EXPECT_NEAR(lowest, -0.85F, 0.2F);
    EXPECT_NEAR(highest, 0.85F, 0.2F);
}

TEST(SimplexNoise, IsSmoothAndFillsItsRange) {
    expectSmoothAndBounded<2>();
    expectSmoothAndBounded<3>();
    expectSmoothAndBounded<4>();
    // A single octave is the raw noise taken at the coordinates times the scale.
    EXPECT_FLOAT_EQ(noise::octaves<2>(1, 0.5F, 0.1F, {13, 27}), noise::raw<2>({13 * 0.1F, 27 * 0.1F}));
    // The range -1 to 1 is stretched over 10 to 20, so -0.5 lies a quarter of the way up: 10 +
    // 0.25 * 10 = 12.5.
    EXPECT_FLOAT_EQ(noise::scaledTo(10, 20, -0.5F), 12.5F);
}

}  // namespace
}  // namespace vorthane
