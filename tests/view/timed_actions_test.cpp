/*
 * Runs timed actions on a scene and steps the director by fixed times, then compares colour,
 * shader value, position and drawing order with values worked out by hand.
 */
#include "engine/render/shader.h"
#include "engine/scene_fixture.h"
#include "view/timed_actions.h"

namespace vorthane {
namespace {

using engine::director;
using TimedActionTest = engine::SceneTest;

TEST_F(TimedActionTest, ColorToFadesFromTheNodesColour) {
    scene.run(ColorTo::create(1, {63, 63, 63}));
    director().step(0.5f);
    // Halfway from white to 63: (255 + 63) / 2 = 159.
    EXPECT_EQ(scene.color(), engine::Color::grey(159));
}

TEST_F(TimedActionTest, TheBlendAlwaysStartsFromTheOppositeEnd) {
    engine::Shader& shader = scene.setShader("gray.vsh", "gray.fsh");
    // A blend to 0 starts from 1, the other two from 0; a quarter of the way to 0.5 is 0.125.
    for (const auto& [to, afterAQuarter] : {std::pair{0.f, 0.75f}, {1.f, 0.25f}, {0.5f, 0.125f}}) {
        scene.run(GrayTo::create(1, to));
        director().step(0.25f);
        EXPECT_EQ(shader.number(interpolateUniform), afterAQuarter);
        director().step(1);
        EXPECT_EQ(shader.number(interpolateUniform), to);
    }
}

TEST_F(TimedActionTest, MovesAddUpAndKeepTheDrawingOrder) {
    scene.run(engine::act::moveBy(1, {50, 100}));
    scene.run(MoveWZTo::create(1, {0, 200}));
    director().step(0.5f);
    director().step(0.5f);
    // The move by 100 and the move to 200 both act on y, which gives 300.
    EXPECT_THAT(scene.position(), engine::IsAt(50, 300));
    EXPECT_EQ(scene.zOrder(), 9779);

    scene.run(MoveWZTo::create(1, {}, false, 12));
    director().step();
    EXPECT_EQ(scene.zOrder(), 12);
}

}  // namespace
}  // namespace vorthane
