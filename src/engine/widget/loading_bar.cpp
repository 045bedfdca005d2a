/*
 * Shows the left part of a sprite by clipping, not stretching: at 40 percent, a bar 200 wide shows
 * its first 80 points.
 */
#include "engine/widget/loading_bar.h"

#include "engine/render/draw_list.h"

namespace vorthane::engine {

std::unique_ptr<Node> LoadingBar::clone() const {
    return std::make_unique<LoadingBar>(*this);
}

void LoadingBar::setPercent(float percent) {
    // Comparisons with NaN are false, so it ends up as 0.
    percent_ = percent > 0 ? std::min(percent, 100.f) : 0;
}

void LoadingBar::draw(DrawList& list, const DrawState& state) {
    list.pushClip(state.transform.bounds({0, 0, size().width * percent_ / 100, size().height}));
    Sprite::draw(list, state);
    list.popClip();
}

}  // namespace vorthane::engine
