/*
 * Chooses between a plain frame and a stretched nine-slice when a picture is drawn. A frame given
 * by name is looked up in the director's cache and then set like any other, which also sets the
 * size unless `stretchTo` has fixed it.
 */
#include "engine/scene/sprite.h"

#include "engine/render/draw_list.h"
#include "engine/scene/director.h"

namespace vorthane::engine {

std::unique_ptr<Node> Sprite::clone() const {
    return std::make_unique<Sprite>(*this);
}

Sprite& Sprite::setFrame(std::string_view frameName) {
    return setFrame(director().frames().get(frameName));
}

Sprite& Sprite::setFrame(FramePtr frame) {
    frame_ = std::move(frame);
    if (frame_ && !keepsSize_) setSize(frame_->size);
    return *this;
}

Sprite& Sprite::stretchTo(Size size) {
    keepsSize_ = true;
    setSize(size);
    return *this;
}

Sprite& Sprite::setInsets(Insets insets) {
    insets_ = insets;
    return *this;
}

Sprite& Sprite::setFlipped(bool horizontally, bool vertically) {
    flippedX_ = horizontally;
    flippedY_ = vertically;
    return *this;
}

Sprite& Sprite::setBlendMode(BlendMode blend) {
    blend_ = blend;
    return *this;
}

void Sprite::draw(DrawList& list, const DrawState& state) {
    if (!frame_) return;
    if (size() == frame_->size && !flippedX_ && !flippedY_) return list.addFrame(*frame_, state, blend_);

    // Flipped at width 100, x becomes 100 - x: 0 goes to 100 and 30 to 70, so the picture stays
    // within its size. Without the shift it would land left of the origin.
    const Transform mirror = Transform::compose({flippedX_ ? size().width : 0, flippedY_ ? size().height : 0}, 0,
                                                {flippedX_ ? -1.f : 1.f, flippedY_ ? -1.f : 1.f});
    list.addNineSlice(*frame_, size(), insets_.value_or(frame_->insets),
                      {state.transform * mirror, state.tint, state.shader}, blend_);
}

}  // namespace vorthane::engine
