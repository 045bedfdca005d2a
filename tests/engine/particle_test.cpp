/*
 * Runs particle emitters in the director's scene and counts their particles, or reads the drawn
 * quads, after set spans of time. Each test starts from a new director, whose only picture is a
 * small dot, and gives its effect as a few JSON properties.
 */
#include <gmock/gmock.h>

#include "engine/particle/particle_system.h"
#include "engine/render/draw_list.h"
#include "engine/render/texture.h"
#include "engine/scene/director.h"
#include "support/log.h"

namespace vorthane::engine {
namespace {

class ParticleTest : public testing::Test {
protected:
    ParticleTest() {
        // Comes first, so that the dot is added to the new director and not to one left by an
        // earlier test.
        Director::destroyInstance();
        SpriteFrame dot = SpriteFrame::whole(std::make_shared<Texture>(Bitmap::filled(2, 2, {})), {2, 2});
        dot.name = "dot.png";
        director().frames().add(dot);
    }
    ~ParticleTest() override { Director::destroyInstance(); }

    ParticleSystem& addEmitter(const std::string& properties, Node& parent = director().root()) {
        // The file must be there before the emitter is made, which is told only its name.
        director().assets().addFile("effect.plist", R"({"picture": ["dot.png"], )" + properties + "}");
        return parent.add<ParticleSystem>("effect.plist");
    }
};

TEST_F(ParticleTest, ATimedEmitterGivesItsBurstAndItsRateAndCanStartAgain) {
    ParticleSystem& emitter = addEmitter(R"("burst": 5, "rate": 21, "duration": 0.5, "life": [2, 2])");
    for (int round = 0; round < 2; ++round) {
        director().advance(1);
        // The burst of 5 and 21 * 0.5 = 10.5, of which 10 are whole. A half carried into the
        // second round would make it 16.
        EXPECT_EQ(emitter.particleCount(), 15U);
        // The last is born by 0.5 and lives 2 seconds, so none is left at 3.
        director().advance(2);
        EXPECT_EQ(emitter.particleCount(), 0U);
        emitter.start();
    }
}

TEST_F(ParticleTest, AnEmitterStoppedBeforeItsFirstFrameShowsNothing) {
    ParticleSystem& emitter = addEmitter(R"("burst": 5, "rate": 20, "prewarm": true)");
    emitter.stop();
    director().advance(0.2f);
    EXPECT_EQ(emitter.particleCount(), 0U);
}

TEST_F(ParticleTest, ATrailStaysBehindTheMissileButMovesWithTheMap) {
    Node& map = director().root().add();
    Node& missile = map.add().setPosition(100, 100);
    addEmitter(R"("burst": 1, "size": [2, 2], "trail": 2)", missile);
    director().step();
    missile.setPosition(300, 100);
    map.setPosition(0, 50);
    director().step();

    DrawList list;
    director().draw(list);
    ASSERT_EQ(list.quads().size(), 1U);
    // Born at 100, 100 and raised 50 by the map, the particle is centred on 100, 150, and its size
    // of 2 puts the corner one point below and left. Following the missile it would be near 300.
    EXPECT_EQ(list.quads()[0][0].position, (Vec2{99, 149}));
}

TEST_F(ParticleTest, AMalformedEffectIsReportedAndEmitsNothing) {
    // Made before the emitter, so that it is listening when the effect is read.
    ProblemRecorder problems;
    ParticleSystem& emitter = addEmitter(R"("burst": 5, "grow": [])");
    director().step();
    EXPECT_EQ(emitter.particleCount(), 0U);
    EXPECT_THAT(problems.take(), testing::SizeIs(1));
}

}  // namespace
}  // namespace vorthane::engine
