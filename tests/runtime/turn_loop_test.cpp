/*
 * Steps the turn cycle on small floors and looks at who acted, who was held back and who left the
 * roster. A case sets up actors and their saved points, usually has the hero skip a turn through
 * waitATurn, and reads the outcome from the runtime. Whether the hero will accept a new command is
 * the sign that a cycle has closed, so a stalled turn shows up as false there.
 */
#include <gmock/gmock.h>

#include "fixtures/test_floor.h"
#include "runtime/display/actor_view.h"
#include "state/ground_level_data.h"

namespace vorthane {
namespace {

using testing::ElementsAre;

/// Spends its whole turn in one act, and notes when.
class Idler final : public Actor {
public:
    Idler(Cell at, ActorKind kind, int savedPoints, std::vector<int>& order)
        : Actor(0, at, kind, ObjectTypeCode::Monster), order_(order) {
        actionPoints = savedPoints;
        actionState = ActionState::Ready;
    }

    bool ai() override { return true; }
    ActResult act(ActResult) override {
        order_.push_back(cell.x);
        actionState = ActionState::Done;
        return ActResult::Acted;
    }

private:
    std::vector<int>& order_;
};

void waitATurn(TestFloor& floor) {
    floor.runtime().letPlayerSkip();
    floor.playOut();
}

TEST(TurnLoop, AlliesGoFirstThenWhoeverHasSavedMostThenWhoeverCameFirst) {
    // Declared before the floor so that it is destroyed after it, since the actors added below
    // keep a reference to this list.
    std::vector<int> order;
    TestFloor floor;
    const auto add = [&](int x, ActorKind kind, int points) {
        floor.runtime().addActor(std::make_unique<Idler>(Cell{x, 2}, kind, points, order));
    };
    add(2, ActorKind::CellarRat, 0);
    add(3, ActorKind::CellarRat, 5);
    add(4, ActorKind::CellarRat, 0);
    add(5, ActorKind::BoneServant, 0);

    waitATurn(floor);
    // The ally at 5 comes first though added last, then 3 with its 5 saved points, and 2 and 4 tie
    // at 0 and keep the order they were added in.
    EXPECT_THAT(order, ElementsAre(5, 3, 2, 4));
    EXPECT_TRUE(floor.hero().isNewCommandAcceptable());
}

TEST(TurnLoop, WaitsForAPopupAndForEveryAnimation) {
    TestFloor floor;
    Actor& rat = floor.addMonster({2, 2});
    floor.runtime().setPause(true);
    waitATurn(floor);
    EXPECT_EQ(floor.hero().actionCode, ActionCode::Wait);

    floor.runtime().setPause(false);
    rat.sprite().isAnimating = true;
    floor.runtime().progressAct();
    floor.playOut();
    EXPECT_FALSE(floor.hero().isNewCommandAcceptable());

    rat.sprite().isAnimating = false;
    floor.runtime().progressAct();
    floor.playOut();
    EXPECT_TRUE(floor.hero().isNewCommandAcceptable());
}

TEST(TurnLoop, FreezesCreaturesFarBeyondSight) {
    TestFloor floor({"@.............................."});
    Actor& far = floor.addMonster({30, 0});
    far.actionPoints = 70;
    floor.runtime().setReadyToAct(true);
    // At 30 cells from the hero the creature is marked done for the turn and its 70 saved points
    // are wiped, so it cannot store up actions while frozen.
    EXPECT_EQ(far.actionState, ActionState::Done);
    EXPECT_EQ(far.actionPoints, 0);
}

TEST(TurnLoop, ACreatureInDebtSitsOutTurnsUntilItIsPaidOff) {
    TestFloor floor({"@..."});
    Actor& rat = floor.addMonster({3, 0});
    // Already aware of the hero, so that no first sight of it settles the debt.
    rat.aware = true;
    const int wait = floor.hero().getRequiredActionPoint(ActionCode::Wait);
    // Each turn pays in the price of a wait, so the debt goes from 1 - 2 * wait to 1 - wait and
    // then to 1, which ends the loop after two turns.
    rat.actionPoints = 1 - 2 * wait;

    int turns = 0;
    while (rat.actionPoints < 0) {
        waitATurn(floor);
        ASSERT_TRUE(floor.hero().isNewCommandAcceptable()) << "the turn cycle closes without it";
        ASSERT_EQ(rat.cell, (Cell{3, 0}));
        ASSERT_LT(++turns, 10);
    }
    EXPECT_EQ(turns, 2);
    EXPECT_EQ(rat.actionPoints, 1);

    // Paid off, it is chosen again.
    while (rat.cell == Cell{3, 0}) {
        waitATurn(floor);
        ASSERT_LT(++turns, 20);
    }
}

TEST(TurnLoop, FreesTheCellOfTheDyingAndForgetsTheDead) {
    TestFloor floor({"@#.#.#"});
    Actor& victim = floor.addMonster({2, 0});
    Actor& witness = floor.addMonster({4, 0});
    victim.actionCode = ActionCode::Dying;
    victim.actionState = ActionState::Done;
    waitATurn(floor);
    // A dying actor gives up its cell while it still counts among the three in the roster.
    EXPECT_EQ(floor.runtime().getActor({2, 0}), nullptr);
    EXPECT_EQ(floor.runtime().getActors().size(), 3U);

    victim.actionCode = ActionCode::Dead;
    victim.actionState = witness.actionState = ActionState::Done;
    // The roster lets go of the dead actor, so a target still pointing at it would dangle; the
    // turn has to clear it.
    witness.target = &victim;
    waitATurn(floor);
    EXPECT_THAT(floor.runtime().getActors(), ElementsAre(&floor.hero(), &witness));
    EXPECT_EQ(witness.target, nullptr);
}

TEST(TurnLoop, RespawnsOutOfSightOnTheClockButNeverOnABossFloor) {
    for (const int floorIndex : {0, 4}) {
        TestFloor floor({"@.#..."}, HeroClassId::Warrior, floorIndex);
        ActorListData& roster = *GameRuntime::getFloor()->actorList;
        roster.setRespawnCount(2);
        roster.setRespawnTime(15);
        waitATurn(floor);
        // One wait does not use up the respawn time of 15, but three do. On floor index 4 nothing
        // comes even then.
        EXPECT_EQ(floor.runtime().getActors().size(), 1U);

        waitATurn(floor);
        waitATurn(floor);
        ASSERT_EQ(floor.runtime().getActors().size(), floorIndex == 0 ? 2U : 1U);
        if (floorIndex == 0) {
            // The wall at 2 hides the cells beyond it from the hero, so the newcomer has to appear
            // past it.
            EXPECT_GT(floor.runtime().getActors().back()->cell.x, 2);
            EXPECT_EQ(roster.getRespawnCount(), 1);
        }
    }
}

TEST(TurnLoop, ComesToRestWhenTheHeroIsDead) {
    TestFloor floor;
    floor.hero().actionCode = ActionCode::Dead;
    floor.hero().commandAcceptable = false;
    floor.runtime().progressAct();
    EXPECT_TRUE(floor.runtime().getActors().empty());
}

}  // namespace
}  // namespace vorthane
