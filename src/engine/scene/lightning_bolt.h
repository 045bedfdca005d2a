#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace vorthane::engine {

/// A glowing, branched bolt that jitters between two points of its own space.
class LightningBolt : public Node {
public:
    LightningBolt(Vec2 from, Vec2 to);

    /// Flickers at full brightness and dies away over that time.
    void flash(float seconds = 0.3f);
    void update(float seconds) override;

protected:
    void draw(DrawList& list, const DrawState& state) override;

private:
    struct Strand {
        std::vector<Vec2> points;
        bool isBranch = false;
    };

    void strike();

    Vec2 from_;
    Vec2 to_;
    std::vector<Strand> strands_;
    float sinceStrike_ = 0;
};

}  // namespace vorthane::engine
