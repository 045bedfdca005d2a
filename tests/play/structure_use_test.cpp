/*
 * Taps structures from a distance on small drawn floors and checks that the walk ends with control
 * back in the player's hands. One test goes through the usable kinds in an open hall, the other
 * tries locks without their key in a corridor one cell wide. Each round draws its own floor and
 * restarts the game at its end.
 */
#include "play/game_driver.h"
#include "rules/tables/structure_table.h"

namespace vorthane {
namespace {

constexpr Cell start{1, 2};
constexpr Cell spot{4, 2};

// The @ stands at column 1 of row 2, counted from 0, which is start. The structure goes on spot,
// three cells to its right.
void startInHall(GameDriver& game) {
    game.startRunOn({"#######",  //
                     "#.....#",  //
                     "#@....#",  //
                     "#.....#",  //
                     "#######"});
    TestFloor::hero().stats.hp = TestFloor::hero().stats.hpMax = 5000;
}

void tapAndBackOutOfAnyWindow(GameDriver& game, Cell cell) {
    game.tapCell(cell);
    game.advance(4);
    // Some kinds open a window and others do not. An open one has to be left before the turn can
    // come back.
    if (game.topWindow()) game.backKey();
    game.waitForTurn();
    game.advance(1);
}

TEST(StructureUse, EveryKindTappedFromAfarIsWalkedUpToAndGivesTheTurnBack) {
    GameDriver game;
    for (const StructureKindInfo& row : structureRows()) {
        if (row.activateType == StructureActivateType::None) continue;
        SCOPED_TRACE(toInt(row.kind));
        startInHall(game);
        TestFloor::addStructure(spot, row.kind);
        if (row.requiredItem != ItemType::None) TestFloor::give(row.requiredItem);

        ASSERT_NO_THROW(tapAndBackOutOfAnyWindow(game, spot));
        EXPECT_FALSE(TestFloor::runtime().paused);
        EXPECT_NE(TestFloor::hero().cell, start);
        // A structure that blocks the way has to be used from a neighbouring cell. On an open one
        // the hero may stand, so the distance is not checked.
        if (row.open != Passage::Open) {
            EXPECT_EQ(stepDistance(TestFloor::hero().cell, spot), 1);
        }
        game.restart();
    }
}

TEST(StructureUse, ALockWithoutItsKeyEndsTheWalkBeforeIt) {
    using enum StructureKind;
    GameDriver game;
    for (const StructureKind lock : {KeyDoor, IronDoor, Barricade, Rubble, OreRubble, SecretDoor, SealedDoor}) {
        SCOPED_TRACE(toInt(lock));
        game.startRunOn({"#######", "#@....#", "#######"});
        TestFloor::addStructure({4, 1}, lock).message = 1000;  // Too hard to be noticed in passing.
        // Marks the cell behind the lock as visited, so that the first tap below can aim at a
        // place beyond it.
        TestFloor::runtime().setTileVisit({5, 1}, true);

        for (const Cell cell : {Cell{5, 1}, Cell{4, 1}}) {
            ASSERT_NO_THROW(tapAndBackOutOfAnyWindow(game, cell));
            // The lock stands at x 4 and fills the corridor, so the hero has to stop at x 3 or
            // earlier for both taps.
            EXPECT_LT(TestFloor::hero().cell.x, 4);
            EXPECT_EQ(TestFloor::hero().actionCode, ActionCode::Idle);
        }
        game.restart();
    }
}

}  // namespace
}  // namespace vorthane
