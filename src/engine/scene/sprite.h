#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/node.h"
#include "engine/scene/sprite_frame.h"

namespace vorthane::engine {

/// A picture, anchored at its centre. It takes the size of its frame. Given another size it stretches: as a nine-slice
/// when it or its frame has insets.
class Sprite : public Node {
public:
    Sprite() { setAnchor(0.5f, 0.5f); }
    explicit Sprite(std::string_view frameName) : Sprite() { setFrame(frameName); }
    explicit Sprite(FramePtr frame) : Sprite() { setFrame(std::move(frame)); }
    std::unique_ptr<Node> clone() const override;

    /// A missing frame is reported, and the sprite shows nothing.
    Sprite& setFrame(std::string_view frameName);
    Sprite& setFrame(FramePtr frame);
    const FramePtr& frame() const { return frame_; }
    std::string_view frameName() const { return frame_ ? std::string_view(frame_->name) : std::string_view(); }

    /// Sets a size that the sprite keeps even when its frame changes.
    Sprite& stretchTo(Size size);
    Sprite& setInsets(Insets insets);
    /// Mirrors the picture within its place; the children stay as they are.
    Sprite& setFlipped(bool horizontally, bool vertically = false);
    Sprite& setBlendMode(BlendMode blend);

protected:
    void draw(DrawList& list, const DrawState& state) override;

private:
    FramePtr frame_;
    std::optional<Insets> insets_;
    bool keepsSize_ = false;
    BlendMode blend_ = BlendMode::Normal;
    bool flippedX_ = false;
    bool flippedY_ = false;
};

}  // namespace vorthane::engine
