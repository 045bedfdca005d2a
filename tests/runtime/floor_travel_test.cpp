/*
 * Checks how resolveFloorChange answers the request held in the runtime's floorChange. The answer
 * names a destination, ends the run or does neither. A granted journey leaves the request set,
 * while a refusal clears it and logs the reason.
 */
#include <gtest/gtest.h>

#include "fixtures/test_floor.h"
#include "runtime/floor_travel.h"
#include "state/progress_info.h"
#include "support/enums.h"
#include "text/map.h"

namespace vorthane {
namespace {

/// Changes of floor settled straight through the rules, with no map to leave or load.
TEST(FloorTravel, StairsLeadToTheNextFloorUnlessTheTopOrALivingBossBarsThem) {
    struct Case {
        int floorIndex;
        FloorChange change;
        bool bossLives;
        std::optional<int> destination;
        TextId refusal;
    };
    // A living boss bars the way up and not the way down: on floor 4 with the boss alive, Up is
    // refused and Down leads to 5. Floor 0 refuses Up with no boss involved.
    for (const Case& c :
         {Case{0, FloorChange::Up, false, std::nullopt, Text::LogNoWayOut},
          Case{0, FloorChange::Down, false, 1, TextId::None}, Case{3, FloorChange::Up, false, 2, TextId::None},
          Case{4, FloorChange::Up, true, std::nullopt, Text::LogBossBarsStairs},
          Case{4, FloorChange::Up, false, 3, TextId::None}, Case{4, FloorChange::Down, true, 5, TextId::None},
          Case{7, FloorChange::Fall, false, 8, TextId::None}}) {
        SCOPED_TRACE(c.floorIndex);
        SCOPED_TRACE(toInt(c.change));
        TestFloor floor(TestFloor::plainRoom(), HeroClassId::Warrior, c.floorIndex);
        if (c.bossLives) floor.addMonster({2, 2}, ActorKind::OldSump);
        floor.runtime().floorChange = c.change;

        const FloorTravel travel = resolveFloorChange(floor.runtime());
        EXPECT_FALSE(travel.endsRun);
        // Stops the test on a mismatch, so the destination is read below only where there is one.
        ASSERT_EQ(travel.destination.has_value(), c.destination.has_value());
        if (c.destination) {
            EXPECT_EQ(travel.destination->floorIndex, *c.destination);
            // The hero comes out at the opposite stairs: going down ends at the stairs up. A fall
            // counts as going down and is told apart by fell alone.
            const bool down = c.change != FloorChange::Up;
            EXPECT_EQ(travel.destination->arrival, down ? TileType::StairsUp : TileType::StairsDown);
            EXPECT_EQ(travel.destination->fell, c.change == FloorChange::Fall);
            EXPECT_EQ(floor.runtime().floorChange, c.change) << "the journey is still under way";
        } else {
            EXPECT_EQ(floor.runtime().floorChange, FloorChange::None);
            EXPECT_TRUE(floor.hud.logged(c.refusal));
        }
    }
}

TEST(FloorTravel, GoingDownFromTheLastFloorEndsTheRunAndRecordsTheDepth) {
    TestFloor floor(TestFloor::plainRoom(), HeroClassId::Warrior, 29);
    floor.runtime().floorChange = FloorChange::Fall;
    const FloorTravel travel = resolveFloorChange(floor.runtime());
    EXPECT_TRUE(travel.endsRun);
    EXPECT_FALSE(travel.destination);
    EXPECT_EQ(floor.runtime().floorChange, FloorChange::None);
    // Floors are indexed from 0 but the recorded depth counts from 1, so index 29 is recorded as
    // 30.
    EXPECT_EQ(ProgressInfo::getInstance().getMaxGroundLevel(), 30);
}

TEST(FloorTravel, NoChangeGoesNowhere) {
    TestFloor floor;
    const FloorTravel travel = resolveFloorChange(floor.runtime());
    // With no request made, the answer is empty on both counts.
    EXPECT_FALSE(travel.endsRun || travel.destination);
}

}  // namespace
}  // namespace vorthane
