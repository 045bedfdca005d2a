/*
 * Drives animated figures frame by frame and reads back their colour, bone positions and child
 * nodes. The fixture registers a tiny skeleton with a fresh director, and the tests step figures
 * by hand with update. Since the one bone moves steadily, its x tells how much animation time has
 * passed, which is how slow motion is measured.
 */
#include <gmock/gmock.h>

#include "engine/scene/director.h"
#include "fixtures/save_folder.h"
#include "state/progress_info.h"
#include "view/ktr_spine_animation.h"

namespace vorthane {
namespace {

using namespace engine;

class SkeletonNodeTest : public testing::Test {
protected:
    // The old director goes first, because the assets are registered with the new one and would be
    // lost with the old.
    SkeletonNodeTest() {
        Director::destroyInstance();
        director().assets().addFile("figure.atlas", R"({"pages": []})");
        // The hand goes from 0 to 1000 in 10 seconds in a straight line, so x grows by 100 for a
        // second of animation.
        director().assets().addFile("figure.json", R"({
            "bones": [{"name": "hand", "parent": -1}], "slots": [],
            "skins": [{"name": "default", "bones": [[0, 0]], "attachments": []}],
            "animations": {"reach": {"duration": 10, "shows": [], "events": [],
                "curves": [{"channel": "x", "target": "hand", "keys": [[0, 0, "l"], [10, 1000, "l"]]}]}}})");
    }
    ~SkeletonNodeTest() override { Director::destroyInstance(); }

    KTRSpineAnimation& addFigure() {
        auto& figure = director().root().addChild(KTRSpineAnimation::createWithFile("figure.json", "figure.atlas"));
        figure.setAnimation(0, "reach", false);
        return figure;
    }

    // As a member it exists before the constructor's body runs and outlives the destructor's body,
    // and so the new director too.
    SaveFolder saves;
};

TEST_F(SkeletonNodeTest, TheLightCapsATintWithoutForgettingIt) {
    const struct {
        int brightness, depth;
        bool grey;
        std::uint8_t cap;
    } cases[] = {{0, 0, false, 63}, {4, -3, false, 127}, {2, 8, false, 175},
                 {2, 16, true, 95}, {0, 16, false, 255}, {4, 40, false, 255}};

    KTRSpineAnimation& figure = addFigure();
    figure.setColor2({255, 60, 0});
    // One figure goes through all cases, so the 255 after darker caps shows that the tint was
    // kept. Green at 60 lies below the smallest cap, 63, and never changes.
    for (const auto& [brightness, depth, grey, cap] : cases) {
        ProgressInfo::getInstance().brightness = brightness;
        figure.setGrey(grey);
        figure.setColorDepth(depth);
        EXPECT_EQ(figure.color(), (Color{cap, 60, 0})) << brightness << ", " << depth;
    }
}

TEST_F(SkeletonNodeTest, OnlyTheOwnerEndsSlowMotionAndItsLastFrameRunsAtFullSpeed) {
    KTRSpineAnimation& hero = addFigure();
    KTRSpineAnimation& monster = addFigure();
    hero.slowClockOwner = true;
    KTRSpineAnimation::setSlow(true);

    // Two slow seconds move the hand by 20 instead of 200, a tenth of full speed, and do not end
    // slow motion, as the monster is not the owner.
    monster.update(2);
    EXPECT_NEAR(monster.getBonePosition("hand").x, 20, 0.01);
    hero.update(0.25f);
    hero.update(0.25f);
    // The first quarter second is slow and adds 2.5, the second runs at full speed and adds 25.
    EXPECT_NEAR(hero.getBonePosition("hand").x, 27.5, 0.01);
    monster.update(1);
    EXPECT_NEAR(monster.getBonePosition("hand").x, 120, 0.01);
}

TEST_F(SkeletonNodeTest, TheFinalFrameIsReachedEvenInSlowMotion) {
    KTRSpineAnimation& figure = addFigure();
    figure.slowClockOwner = true;
    KTRSpineAnimation::setSlow(true);
    // An unknown name leaves the running animation in place.
    figure.setFinalFrameAnimation(0, "absent");
    EXPECT_EQ(figure.currentAnimation(), "reach");
    figure.setFinalFrameAnimation(0, "reach");
    EXPECT_EQ(figure.getBonePosition("hand").x, 1000);
}

TEST_F(SkeletonNodeTest, TheOneParticleFollowsItsBoneUntilRemoved) {
    director().assets().addFile("flame.csb", "{}");
    KTRSpineAnimation& figure = addFigure();
    figure.addParticleNode(1, "flame.csb", "hand", {}, 1);
    EXPECT_THAT(saves.problems.take(), testing::ElementsAre(testing::HasSubstr("out of bounds")));

    figure.addParticleNode(0, "flame.csb", "hand", {0, 5}, 1);
    // The slot is taken, so this call changes nothing: there is still one child, and its y is 5
    // and not 9.
    figure.addParticleNode(0, "flame.csb", "hand", {0, 9}, 1);
    figure.update(1);
    ASSERT_EQ(figure.children().size(), 1U);
    EXPECT_EQ(figure.children()[0]->position(), (Vec2{100, 5}));
    figure.removeParticleNode(0);
    EXPECT_TRUE(figure.children().empty());
}

}  // namespace
}  // namespace vorthane
