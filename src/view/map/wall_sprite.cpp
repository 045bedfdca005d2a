#include "view/map/wall_sprite.h"

#include <utility>

#include "engine/render/draw_list.h"
#include "engine/render/shader.h"
#include "engine/scene/director.h"
#include "view/timed_actions.h"

namespace vorthane {
namespace {

constexpr int crossFadeTag = 1;

}  // namespace

WallSprite::WallSprite(std::string_view highFrame, std::string_view lowFrame)
    : Sprite(highFrame), low_(engine::director().frames().get(lowFrame)) {}

void WallSprite::fadeTo(WallHeight height, float seconds) {
    if (std::exchange(height_, height) == height || !frame() || !low_) return;
    if (!shader()) prepareShader();

    const float target = height == WallHeight::Low ? 1 : 0;
    shader()->setUniform(interpolateUniform, 1 - target);
    runTagged(crossFadeTag, OverlapTo::create(seconds, target));
}

void WallSprite::prepareShader() {
    setShader("OverlapTexture.vsh", "OverlapTexture.fsh")
        .setUniform("u_texture1", low_->texture)
        .setUniform("u_texCoord", engine::Vec2{low_->uv.x - frame()->uv.x, low_->uv.y - frame()->uv.y});
}

void WallSprite::draw(engine::DrawList& list, const engine::DrawState& state) {
    if (hasAction(crossFadeTag)) return Sprite::draw(list, state);

    // At rest a wall is drawn plainly, so that all the walls can share a draw call.
    const engine::FramePtr& picture = height_ == WallHeight::Low ? low_ : frame();
    if (picture) list.addFrame(*picture, {state.transform, state.tint});
}

}  // namespace vorthane
