/*
 * Checks that `endApplication`, called through the Stage interface, ends the process with
 * EXIT_FAILURE and gives the reason on stderr.
 */
#include <cstdlib>

#include <gmock/gmock.h>

#include "platform/app/game_scene.h"

namespace vorthane {
namespace {

TEST(GameSceneDeathTest, AFloorThatCannotBeMadeEndsTheGameWithAReasonAndAFailure) {
    GameScene scene;
    Stage& stage = scene;
    EXPECT_EXIT(stage.endApplication(), testing::ExitedWithCode(EXIT_FAILURE),
                "floor of the dungeon could not be made");
}

}  // namespace
}  // namespace vorthane
