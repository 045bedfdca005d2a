#pragma once

#include "engine/scene/sprite.h"

namespace vorthane::engine {

/// A picture of which only a part shows, from the left.
class LoadingBar : public Sprite {
public:
    using Sprite::Sprite;
    std::unique_ptr<Node> clone() const override;

    float percent() const { return percent_; }
    /// Kept within 0 to 100; what is not a number counts as 0.
    void setPercent(float percent);

protected:
    void draw(DrawList& list, const DrawState& state) override;

private:
    float percent_ = 100;
};

}  // namespace vorthane::engine
