#include "view/map/wall_sprite.h"

#include <utility>

#include "engine/action/action.h"
#include "engine/render/draw_list.h"
#include "engine/render/shader.h"
#include "engine/scene/director.h"

namespace vorthane {
namespace {

constexpr int crossFadeTag = 1;

/// Runs a wall's share of its low picture to 0 from 1, or to 1 from 0.
class CrossFade final : public engine::IntervalAction {
public:
    CrossFade(float seconds, float to) : IntervalAction(seconds), to_(to) {}

    void update(float fraction) override {
        static_cast<WallSprite&>(target()).setLowShare(engine::mix(1 - to_, to_, fraction));
    }

private:
    float to_;
};

}  // namespace

WallSprite::WallSprite(std::string_view highFrame, std::string_view lowFrame)
    : Sprite(highFrame), low_(engine::director().frames().get(lowFrame)) {}

void WallSprite::fadeTo(WallHeight height, float seconds) {
    if (std::exchange(height_, height) == height || !frame() || !low_) return;
    // The program has no uniforms, so every wall that fades has the same and they can share a draw call.
    if (!shader()) setShader("OverlapTexture.vsh", "OverlapTexture.fsh");

    const float target = height == WallHeight::Low ? 1 : 0;
    lowShare_ = 1 - target;
    runTagged(crossFadeTag, std::make_unique<CrossFade>(seconds, target));
}

void WallSprite::draw(engine::DrawList& list, const engine::DrawState& state) {
    if (hasAction(crossFadeTag) && frame() && low_ && frame()->texture == low_->texture)
        return list.addCrossFade(*frame(), *low_, lowShare_, state);

    // At rest a wall is drawn plainly, so that all the walls can share a draw call.
    const engine::FramePtr& picture = height_ == WallHeight::Low ? low_ : frame();
    if (picture) list.addFrame(*picture, {state.transform, state.tint});
}

}  // namespace vorthane
