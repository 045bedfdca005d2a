#include <gmock/gmock.h>

#include "engine/scene/director.h"
#include "engine/skeleton/skeleton_animation.h"
#include "support/log.h"

namespace vorthane::engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr const char* figure = R"({
  "bones": [{"name": "root", "parent": -1}, {"name": "hand", "parent": 0}],
  "slots": [{"name": "weapon", "bone": "hand"}],
  "skins": [{"name": "short", "bones": [[0, 0], [10, 0]], "attachments": []},
            {"name": "tall", "bones": [[0, 0], [10, 50]], "attachments": []}],
  "animations": {
    "strike": {"duration": 1, "shows": [], "events": [[0, "start"], [0.4, "hit"], [0.9, "back"], [1, "last"]],
               "curves": [{"channel": "x", "target": "hand", "keys": [[0, 0, "l"], [1, 100, "l"]]}]},
    "idle": {"duration": 0.5, "shows": [], "events": [[0.25, "breath"]], "curves": []}}})";

class SkeletonTest : public testing::Test {
protected:
    SkeletonTest() {
        Director::destroyInstance();
        director().assets().addFile("figure.json", figure);
        director().assets().addFile("figure.atlas", R"({"pages": []})");
        skeleton = &director().root().add<SkeletonAnimation>("figure.json", "figure.atlas");
        skeleton->setEventListener([this](const std::string& name) { heard.push_back(name); });
        skeleton->setEndListener([this](const std::string& name) { heard.push_back("end " + name); });
    }
    ~SkeletonTest() override { Director::destroyInstance(); }

    float handX() { return skeleton->boneTransform("hand").tx; }

    SkeletonAnimation* skeleton;
    std::vector<std::string> heard;
};

TEST_F(SkeletonTest, AChainIsHeardTheSameAtAnySpeed) {
    for (const float speed : {0.7f, 1.f, 2.f, 10.f, 20.f, 500.f}) {
        heard.clear();
        skeleton->setTimeScale(speed);
        skeleton->setAnimation(0, "strike", false);
        skeleton->addAnimation(0, "strike", false, 0.5f);
        skeleton->addAnimation(0, "strike", false, 1);
        skeleton->addAnimation(0, "idle", false);
        director().advance(6);
        EXPECT_THAT(heard, ElementsAre("start", "hit", "start", "hit", "back", "last", "start", "hit", "back", "last",
                                       "breath", "end idle"))
            << "at speed " << speed;
    }
}

TEST_F(SkeletonTest, OneUpdateGoesRoundALoopSeveralTimesAndOnToWhatIsQueued) {
    skeleton->setAnimation(0, "idle", true);
    skeleton->update(1.1f);
    EXPECT_THAT(heard, ElementsAre("breath", "end idle", "breath", "end idle"));

    heard.clear();
    skeleton->addAnimation(0, "strike", false, 1.9f);
    skeleton->update(1.3f);
    EXPECT_THAT(heard, ElementsAre("breath", "breath", "start", "hit"));
    EXPECT_NEAR(handX(), 60, 0.01);
}

TEST_F(SkeletonTest, AListenerSeesThePoseOfItsEventAndMayTakeOverTheTrack) {
    skeleton->setEventListener([this](const std::string& name) {
        if (name != "hit") return;
        EXPECT_NEAR(handX(), 50, 0.01);
        skeleton->setEventListener([this](const std::string& later) { heard.push_back(later); });
        skeleton->setAnimation(0, "idle", false);
    });
    skeleton->setAnimation(0, "strike", false);
    skeleton->update(5);
    skeleton->update(5);
    EXPECT_THAT(heard, ElementsAre("breath", "end idle"));
}

TEST_F(SkeletonTest, NothingIsHeardAfterAListenerRemovesTheNode) {
    skeleton->setEventListener([this](const std::string&) { skeleton->removeFromParent(); });
    skeleton->setAnimation(0, "strike", false);
    director().step(5);
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(SkeletonTest, AMixStartsFromThePoseThatWasLeft) {
    skeleton->setMix("strike", "idle", 0.2f);
    skeleton->setAnimation(0, "strike", false);
    skeleton->update(0.8f);
    skeleton->clearTrack(0);
    skeleton->setAnimation(0, "idle", true);
    skeleton->update(0.1f);
    EXPECT_NEAR(handX(), 50, 0.01);
    skeleton->update(0.45f);
    EXPECT_NEAR(handX(), 10, 0.01);
}

TEST_F(SkeletonTest, AHeldFrameIsCentredOnItsBoneAndOutlastsAChangeOfSkin) {
    director().frames().add({.name = "axe.png", .size = {20, 40}, .bounds = {0, 0, 20, 40}});
    EXPECT_TRUE(skeleton->setAttachment("weapon", "axe"));
    EXPECT_TRUE(skeleton->setSkin("tall"));
    EXPECT_FALSE(skeleton->setSkin("invisible"));
    EXPECT_FALSE(skeleton->setAttachment("tail", "axe"));
    EXPECT_EQ(skeleton->figureBounds(), (Rect{0, 30, 20, 40}));

    skeleton->clearAttachment("weapon");
    EXPECT_EQ(skeleton->figureBounds(), Rect{});
}

TEST_F(SkeletonTest, WhatIsMissingOrMalformedIsReported) {
    ProblemRecorder problems;
    skeleton->setAnimation(0, "dance", false);
    skeleton->setAttachment("weapon", "spoon");
    skeleton->boneTransform("wing");
    EXPECT_THAT(problems.take(), SizeIs(3));

    const std::pair<std::string, std::string> faults[] = {{"\"parent\": 0", "\"parent\": 7"},
                                                          {"\"duration\": 0.5", "\"duration\": 0"},
                                                          {"[[0, 0], [10, 0]]", "[]"},
                                                          {"\"target\": \"hand\"", "\"target\": \"wing\""},
                                                          {"}}}", ""}};
    for (const auto& [good, bad] : faults) {
        std::string text = figure;
        director().assets().addFile(good, text.replace(text.find(good), good.size(), bad));
        EXPECT_EQ(SkeletonAnimation(good, "figure.atlas").figureBounds(), Rect{});
        EXPECT_THAT(problems.take(), SizeIs(1)) << good;
    }
}

}  // namespace
}  // namespace vorthane::engine
