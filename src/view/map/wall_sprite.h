#pragma once

#include "engine/scene/sprite.h"
#include "view/map/tile_images.h"

namespace vorthane {

/// One half of a wall, which cross-fades between its high and its low picture.
class WallSprite final : public engine::Sprite {
public:
    /// The two pictures must be of one size, untrimmed, and on one texture.
    WallSprite(std::string_view highFrame, std::string_view lowFrame);

    /// Does nothing when the wall has that height already, or is on its way to it.
    void fadeTo(WallHeight height, float seconds);
    WallHeight height() const { return height_; }
    /// How much of the low picture shows, from 0 to 1.
    void setLowShare(float share) { lowShare_ = share; }

protected:
    void draw(engine::DrawList& list, const engine::DrawState& state) override;

private:
    engine::FramePtr low_;
    WallHeight height_ = WallHeight::High;
    float lowShare_ = 0;
};

}  // namespace vorthane
