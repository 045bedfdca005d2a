#pragma once

#include <gmock/gmock.h>

#include "engine/render/texture.h"
#include "engine/scene/director.h"
#include "engine/scene/layer.h"
#include "support/log.h"

namespace vorthane::engine {

/// A fresh headless director with an empty scene. The test fails on any problem that it leaves reported.
class SceneTest : public testing::Test {
protected:
    ~SceneTest() override {
        Director::destroyInstance();
        EXPECT_THAT(problems.take(), testing::IsEmpty());
    }

    static void addFrame(const std::string& name, Size size, Bitmap pixels = Bitmap::filled(1, 1, {})) {
        SpriteFrame frame = SpriteFrame::whole(std::make_shared<Texture>(std::move(pixels)), size);
        frame.name = name;
        director().frames().add(std::move(frame));
    }

    /// A call-back that adds a letter to `heard`.
    auto note(char letter) {
        return [this, letter] { heard += letter; };
    }

    ProblemRecorder problems;
    Node& scene = director().runScene(std::make_unique<Layer>());
    EventDispatcher& events = director().events();
    std::string heard;
};

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "it is at " << arg.x << ", " << arg.y;
    return (arg - Vec2{static_cast<float>(x), static_cast<float>(y)}).length() < 0.01f;
}

}  // namespace vorthane::engine
