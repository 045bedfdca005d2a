/*
 * Plays changes of floor on one small drawn landing, along with the music and the saving that go
 * on meanwhile. Tests of the fixture begin their run with startRunOn, then pair an action with a
 * wait before they look at the hero, the screen or a file. Floor indices start at 0, so index 1 is
 * the floor that the screen calls 2. The last test makes two games of its own, one after the
 * other.
 */
#include "engine/audio/audio.h"
#include "play/game_driver.h"
#include "state/progress_info.h"
#include "support/settings.h"
#include "ui/hud/hud_commands.h"
#include "ui/menu/ui_get_crystal.h"
#include "ui/popup/ui_message_box.h"
#include "view/map/dungeon_view.h"

namespace vorthane {
namespace {

using testing::Contains;
using testing::HasSubstr;

// Cells are {column, row} from the top left: `>` is {1, 1}, `<` is {2, 3}, and the `:` at {5, 1}
// is where the jump test taps. A change to the drawing must be carried over to the constants
// below.
const TestFloor::Picture landing{"#######",  //
                                 "#>@..:#",  //
                                 "#.....#",  //
                                 "##<####"};
constexpr Cell stairsDown{1, 1};
constexpr Cell stairsUp{2, 3};

struct FloorChangeTest : testing::Test {
    static Player& hero() { return TestFloor::hero(); }
    static GameRuntime& runtime() { return TestFloor::runtime(); }

    // The index alone is not enough: the hero must also take commands again, so that the next tap
    // counts.
    void waitForFloor(int floorIndex) {
        game.waitUntil("the next floor", [&] { return hero().creatureLevel == floorIndex && game.canCommandHero(); });
    }

    GameDriver game;
};

TEST_F(FloorChangeTest, TheHeroFightsDescendsQuitsAndComesBack) {
    game.startRunOn(landing);
    TestFloor::addMonster({3, 2}).stats.hp = 1;
    // The hero is one of the actors, so a size of 1 means that the monster is gone. Its single hit
    // point makes the first blow that lands the last, and the limit of 20 allows for misses
    // without looping for ever.
    for (int blows = 0; blows < 20 && runtime().getActors().size() > 1; ++blows) {
        game.tapCell(runtime().getActors().back()->cell);
        game.waitForTurn();
    }
    ASSERT_EQ(runtime().getActors().size(), 1U);

    std::vector<std::string> sounds;
    engine::audio().onPlay = [&](std::string_view file) { sounds.emplace_back(file); };
    game.tapCell(stairsDown);
    waitForFloor(1);
    EXPECT_EQ(runtime().getTileType(hero().cell), TileType::StairsUp);
    EXPECT_THAT(sounds, Contains("music/arrival.wav"));
    EXPECT_THAT(game.visibleText(), HasSubstr("floor 2"));

    const Cell arrival = hero().cell;
    game.restart();
    game.continueRun();
    EXPECT_EQ(hero().creatureLevel, 1);
    EXPECT_EQ(hero().cell, arrival);

    // The hero arrived on the stairs up, so he steps off them and back on to climb.
    game.tapCell(arrival + frontRight);
    game.waitForTurn();
    game.tapCell(arrival);
    waitForFloor(0);
    EXPECT_EQ(hero().cell, stairsDown);
}

TEST_F(FloorChangeTest, AFightLeftAndTakenUpAgainGivesTheHeroTheFirstMove) {
    game.startRunOn(TestFloor::plainRoom());
    Actor& foe = TestFloor::addMonster(hero().cell + Cell{1, 0}, ActorKind::MouldCreeper);
    foe.stats.hp = foe.stats.hpMax = 1000;
    foe.stats.accuracy = 10'000;
    game.tapCell(foe.cell);
    game.waitForTurn();
    ASSERT_TRUE(foe.aware);
    // Taken after the first exchange, in which the foe may already have struck, so that only later
    // blows count.
    const int hp = hero().stats.hp;

    game.restart();
    game.continueRun();
    game.advance(3);
    EXPECT_TRUE(game.canCommandHero());
    EXPECT_EQ(hero().stats.hp, hp) << "the foe beside the hero waits for the hero's move";

    // A creature that has lost sight of its quarry may take a slow turn to rouse again before it strikes.
    for (int turn = 0; turn < 3 && hero().stats.hp == hp; ++turn) {
        game.tapTag(toInt(HudButtonTag::Skip));
        game.waitForTurn();
    }
    EXPECT_LT(hero().stats.hp, hp) << "and strikes once the hero has spent its time";
}

TEST_F(FloorChangeTest, AThemePlaysToItsEndAndTheNextFollowsAQuietSpell) {
    std::vector<std::string> pieces;
    engine::audio().onPlay = [&](std::string_view file) {
        if (file == "music/undercroft.wav") pieces.emplace_back(file);
    };
    game.startRunOn(landing);
    game.advance(9);
    EXPECT_EQ(pieces.size(), 0U) << "the phrase of arrival comes first";
    game.advance(2);
    ASSERT_EQ(pieces.size(), 1U);

    game.advance(60);
    EXPECT_EQ(pieces.size(), 1U) << "a theme is never cut off by the next";

    // Begins the quiet spell. After 9 s the theme must not have returned, and after 9 + 12 = 21 s,
    // past the longest gap, it must have.
    engine::audio().stopMusic();
    game.advance(9);
    EXPECT_EQ(pieces.size(), 1U) << "at least 10 s of quiet";
    game.advance(12);
    EXPECT_EQ(pieces.size(), 2U) << "at most 20 s of quiet";
}

TEST_F(FloorChangeTest, AJumpIsAskedForAndTheFallLandsOnTheNextFloorAndHurts) {
    game.startRunOn(landing);
    game.tapCell({5, 1});
    EXPECT_EQ(game.waitFor<UIMessageBox>().kind(), MessageBoxKind::ConfirmFall);
    game.tap("buttonYes");
    waitForFloor(1);
    game.advance(3);
    EXPECT_LT(hero().stats.hp, hero().stats.hpMax);
    EXPECT_TRUE(game.canCommandHero());
}

TEST_F(FloorChangeTest, TheFirstFloorHasNoWayUp) {
    game.startRunOn(landing);
    game.tapCell(stairsUp);
    game.waitForTurn();
    EXPECT_THAT(game.visibleText(), HasSubstr("no handle"));
    EXPECT_EQ(runtime().floorChange, FloorChange::None);
}

TEST_F(FloorChangeTest, LeavingABossFloorWaitsForItsMemoryBox) {
    // Index 4 is the fifth floor. While the window is up the descent is on hold, so creatureLevel
    // still reads 4.
    game.startRunOn(landing, HeroClassId::Warrior, 4);
    game.tapCell(stairsDown);
    game.waitFor<UIGetCrystal>();
    EXPECT_TRUE(dungeonView().awaitsMemoryBox());
    EXPECT_EQ(hero().creatureLevel, 4);
}

TEST_F(FloorChangeTest, TheLastStairsEndTheRun) {
    // Index 29 is the thirtieth floor, and getMaxGroundLevel counts from 1.
    game.startRunOn(landing, HeroClassId::Warrior, 29);
    game.tapCell(stairsDown);
    game.waitUntil("the ending", [&] { return game.topWindow(); });
    EXPECT_EQ(ProgressInfo::getInstance().getMaxGroundLevel(), 30);
}

TEST_F(FloorChangeTest, AnIdleRunIsSavedWithinFiveSeconds) {
    game.startRunOn(landing);
    game.tapCell({3, 1});
    game.waitForTurn();
    const auto runFile = [] { return readFile(settings().savePath("gamedata5.dat")); };
    const auto before = runFile();
    // The hero stands still from here on: the file is unchanged after 4 s and must differ after 4
    // + 1.5 = 5.5 s.
    game.advance(4);
    EXPECT_EQ(runFile(), before);
    game.advance(1.5F);
    EXPECT_NE(runFile(), before);
}

TEST(WholeGame, ASeedAndTheSameTouchesGiveTheSameRun) {
    const auto play = [] {
        GameDriver game({.seed = 7});
        game.startRun(HeroClassId::Thief, 2);
        for (int turn = 0; turn < 40 && game.canCommandHero(); ++turn) {
            game.tapCell(TestFloor::hero().cell + (turn % 2 == 0 ? frontRight : frontLeft));
            static_cast<void>(game.runUntil([&] { return game.canCommandHero(); }));
        }
        // The frame count goes in too, so the two runs must match in timing as well as in where
        // the actors end up.
        std::vector<int> state{static_cast<int>(game.frames())};
        for (const Actor* actor : TestFloor::runtime().getActors()) {
            state.insert(state.end(), {actor->cell.x, actor->cell.y, actor->stats.hp});
        }
        return state;
    };
    EXPECT_EQ(play(), play());
}

}  // namespace
}  // namespace vorthane
