/*
 * Checks what the runtime answers about the grid: the cost of a step, the cells that a path, a
 * landing or a splash can reach, and what can be seen. Each test draws a small floor as text, with
 * x counted from the left and y from the top, both from 0, and adds creatures or structures that
 * the picture leaves out. The sight tests run several updates in a row, because explored cells
 * have to outlast the moment in which they were visible.
 */
#include <gmock/gmock.h>

#include "fixtures/test_floor.h"

namespace vorthane {
namespace {

using testing::ElementsAre;

TEST(WalkCost, FollowsTerrainFurnitureAndWhoIsAsking) {
    TestFloor floor({"@.$:+...~", "...#.....", ".>..<....", "........."});
    const Actor* hero = &floor.hero();
    const Actor* rat = &floor.addMonster({1, 0});
    const Actor* pike = &floor.addMonster({8, 0}, ActorKind::CisternPike);
    floor.addStructure({5, 0}, StructureKind::KeyDoor);
    // The two traps differ only in hidden. An undiscovered trap has to cost as little as bare
    // floor, or routes that bend around it would give it away.
    floor.addStructure({6, 0}, StructureKind::FireTrap).hidden = true;
    floor.addStructure({7, 0}, StructureKind::FireTrap).hidden = false;

    // The direction of a step matters only at stairs: > at (1, 2) can be entered from (1, 3) but
    // not from (0, 2), and < at (4, 2) can be left towards (4, 1) but not towards (4, 3). The
    // other cases pass noCell because they turn on the cell alone.
    const struct {
        const char* what;
        Cell cell;
        Cell from;
        WalkRules rules;
        int cost;
    } cases[] = {
        {"off the grid", {-1, 0}, noCell, {hero}, WalkCost::impassable},
        {"wall in the air", {3, 1}, noCell, {.actor = hero, .levitation = true}, WalkCost::impassable},
        {"creature", {1, 0}, noCell, {hero}, WalkCost::impassable},
        {"through a creature", {1, 0}, noCell, {.actor = hero, .throughActors = true}, WalkCost::costly},
        {"shop, hero", {2, 0}, noCell, {hero}, WalkCost::free},
        {"shop, monster", {2, 0}, noCell, {rat}, WalkCost::impassable},
        {"chasm", {3, 0}, noCell, {hero}, WalkCost::impassable},
        {"chasm in the air", {3, 0}, noCell, {.actor = hero, .levitation = true}, WalkCost::free},
        {"door", {4, 0}, noCell, {rat}, WalkCost::closedDoor},
        {"locked door, hero", {5, 0}, noCell, {hero}, WalkCost::closedDoor},
        {"locked door, monster", {5, 0}, noCell, {rat}, WalkCost::impassable},
        {"locked door that blocks", {5, 0}, noCell, {.actor = hero, .lockedDoorsBlock = true}, WalkCost::impassable},
        {"hidden trap", {6, 0}, noCell, {hero}, WalkCost::free},
        {"known trap", {7, 0}, noCell, {hero}, WalkCost::costly},
        {"fish on land", {8, 1}, noCell, {pike}, WalkCost::impassable},
        {"onto the stairs down", {1, 2}, {1, 3}, {hero}, WalkCost::free},
        {"onto them from the side", {1, 2}, {0, 2}, {hero}, WalkCost::impassable},
        {"off the stairs up", {4, 1}, {4, 2}, {hero}, WalkCost::free},
        {"off them at the back", {4, 3}, {4, 2}, {hero}, WalkCost::impassable},
    };
    for (const auto& c : cases) EXPECT_EQ(floor.runtime().isWalkable(c.cell, c.from, c.rules), c.cost) << c.what;
}

TEST(WalkCost, APathLeadsUpToOreOrASecretDoorButNeverThroughIt) {
    for (const StructureKind kind : {StructureKind::OreRubble, StructureKind::SecretDoor}) {
        TestFloor floor({"@..", "+#+", "..."});
        floor.addStructure({1, 0}, kind);
        MapPath path;
        const auto pathTo = [&](Cell goal) {
            floor.runtime().findPath(path, {0, 0}, goal, {.actor = &floor.hero()});
            return path.points;
        };
        // With (1, 0) closed, the way leads round through both doors. The points leave out the
        // start and include the goal.
        EXPECT_THAT(pathTo({2, 0}), ElementsAre(Cell{0, 1}, Cell{1, 2}, Cell{2, 1}, Cell{2, 0}));
        // As a goal the same cell is accepted, in a single step.
        EXPECT_THAT(pathTo({1, 0}), ElementsAre(Cell{1, 0}));
    }
}

TEST(Grid, DodgingNeedsRoom) {
    TestFloor floor({"####...", "#.....@", "####..."});
    // The end of the corridor has one open neighbour and gives 0.1, while (4, 1) has walls on two
    // corners only and already gives the full rate.
    EXPECT_FLOAT_EQ(floor.runtime().getDodgeRate({1, 1}), 0.1F);
    EXPECT_FLOAT_EQ(floor.runtime().getDodgeRate({4, 1}), 1.0F);
}

TEST(Grid, FindsTheNearestFreeCellInSight) {
    TestFloor floor({"#####", "#@..#", "#####"});
    const Cell hero = floor.hero().cell;
    EXPECT_EQ(floor.runtime().getAdjacentEmptyTile(hero, noCell, 1), (Cell{2, 1}));
    floor.addMonster({2, 1});
    // Naming the hero's own cell as the second argument makes it a valid answer although the hero
    // stands on it.
    EXPECT_EQ(floor.runtime().getAdjacentEmptyTile(hero, hero, 1), hero);
    // With (2, 1) taken the search goes on to (3, 1), and once that is taken as well it ends in
    // noCell.
    EXPECT_EQ(floor.runtime().getAdjacentEmptyTile(hero, noCell, 1), (Cell{3, 1}));
    floor.addMonster({3, 1});
    EXPECT_EQ(floor.runtime().getAdjacentEmptyTile(hero, noCell, 1), noCell);
    EXPECT_EQ(floor.runtime().addRandomMonster({3, 1}, ActorKind::None), nullptr);
}

TEST(Grid, LandingCellsLieBehindPlainDoorsButNotLockedOnes) {
    TestFloor floor({"@,+.+.:."});
    // Locking the door at x = 4 cuts off all that lies beyond it. On the near side only x = 3,
    // behind the plain door, is offered, and neither x = 1 nor the door itself.
    floor.runtime().getStructure({4, 0})->kind = StructureKind::KeyDoor;
    EXPECT_THAT(floor.runtime().collectReachable({0, 0}), ElementsAre(Cell{3, 0}));
}

TEST(Grid, ASplashTravelsOnlyThroughJoinedWaterWithinItsRadius) {
    TestFloor floor({"~.~~~~~", "~......", "@......"});
    std::vector<Actor*> swimmers;
    for (const int x : {0, 1, 4, 5}) swimmers.push_back(&floor.addMonster({x, 0}, ActorKind::TombOgre));
    // The splash starts at x = 2. The swimmer at x = 0 is near enough but cut off by the dry cell
    // at x = 1, the one at x = 4 is joined and two cells away, and the one at x = 5 is joined but
    // a cell too far.
    floor.runtime().applyDamageWaterSplash({2, 0}, 3, DamageType::Lightning, DamageSource::Direct, 2, nullptr);

    std::vector<bool> hurt;
    for (const Actor* swimmer : swimmers) hurt.push_back(swimmer->stats.hp < swimmer->stats.hpMax);
    EXPECT_THAT(hurt, ElementsAre(false, false, true, false));
}

TEST(Sight, ReachesABlockerButNotPastItAndExploredCellsStayExplored) {
    TestFloor floor({R"(.#.@.".)"});
    GameRuntime& runtime = floor.runtime();
    runtime.updateFieldOfView({3, 0}, 5);
    // The wall at x = 1 and the structure at x = 5 are seen themselves but hide x = 0 and x = 6,
    // which a radius of 5 would otherwise reach.
    for (int x = 0; x < 7; ++x) EXPECT_EQ(runtime.getTileVisible({x, 0}), x >= 1 && x <= 5) << x;

    // A radius of 0 leaves just the viewer's own cell in sight, so x = 4 goes dark but stays
    // explored.
    runtime.updateFieldOfView({3, 0}, 0);
    EXPECT_TRUE(runtime.getTileVisible({3, 0}));
    EXPECT_FALSE(runtime.getTileVisible({4, 0}));
    EXPECT_TRUE(runtime.getTileVisit({4, 0}));
}

TEST(Sight, IsADiscThatTheHerosOwnGrassDoesNotDim) {
    TestFloor floor;
    floor.addStructure({5, 5}, StructureKind::Grass);
    floor.runtime().updateFieldOfView({5, 5}, 3);
    for (const Cell rim : {Cell{2, 5}, Cell{8, 5}, Cell{5, 2}, Cell{5, 8}, Cell{7, 7}}) {
        EXPECT_TRUE(floor.runtime().getTileVisible(rim));
    }
    // The offset is (3, 1), and 9 + 1 = 10 is more than the squared radius of 9. The rim cell (7,
    // 7) has 4 + 4 = 8 and is inside.
    EXPECT_FALSE(floor.runtime().getTileVisible({8, 6}));
}

TEST(Sight, ALitCellIsSeenFromAnywhereUntilItsLightRunsOut) {
    TestFloor floor;
    const Cell far{40, 40};
    floor.runtime().getCell(far)->lightCountdown = 10;
    // Nine of the ten points leave the cell lit, and the tenth, added below, puts it out. Sight is
    // updated after each change before it is read.
    floor.runtime().addGasActionPoint(9);
    floor.runtime().setUpdateFOV();
    EXPECT_TRUE(floor.runtime().getTileVisible(far));

    floor.runtime().addGasActionPoint(1);
    floor.runtime().setUpdateFOV();
    EXPECT_FALSE(floor.runtime().getTileVisible(far));
    EXPECT_TRUE(floor.runtime().getTileVisit(far));
}

}  // namespace
}  // namespace vorthane
