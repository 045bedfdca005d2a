#pragma once

#include <gmock/gmock.h>

#include "bot/headless_game.h"
#include "fixtures/scripted_host.h"
#include "fixtures/test_floor.h"

namespace vorthane {

/// The whole game for one test, launched and at its title screen. Any problem that the test has not taken from
/// `problems` fails it.
///
///     GameDriver game;
///     game.startRun(HeroClassId::Mage);
///     game.tap("buttonInventory");
///     game.waitFor<UIInventory>();
class GameDriver : public HeadlessGame {
public:
    explicit GameDriver(const GameOptions& options = {}) : HeadlessGame(acceptingScriptedReceipts(options)) {
        launch();
    }

    ~GameDriver() {
        quit();
        EXPECT_THAT(problems.take(), testing::IsEmpty());
    }

    /// Starts a run on a hand-drawn floor, which the static functions of `TestFloor` can then furnish.
    void startRunOn(const TestFloor::Picture& picture = TestFloor::plainRoom(),
                    HeroClassId heroClass = HeroClassId::Warrior, int floorIndex = 0) {
        createRun(heroClass, GameMode::Normal);
        TestFloor::draw(picture, floorIndex);
        enterDungeon(floorIndex);
    }

    ScriptedHost host;

private:
    static GameOptions acceptingScriptedReceipts(GameOptions options) {
        if (!options.verifyReceipt) options.verifyReceipt = ScriptedHost::verifyReceipt;
        return options;
    }
};

}  // namespace vorthane
