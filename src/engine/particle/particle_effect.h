#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/color.h"
#include "engine/scene/sprite_frame.h"

namespace vorthane::engine {

/// The unchanging description of an emitter. docs/content.md explains each property.
struct ParticleEffect {
    /// Each particle draws its own value between the two.
    struct Range {
        float from = 0;
        float to = 0;
    };

    /// Reads the file at the first call. A missing or malformed effect is reported and emits nothing.
    static std::shared_ptr<const ParticleEffect> load(std::string_view file);

    std::vector<FramePtr> pictures;
    BlendMode blend = BlendMode::Normal;

    float rate = 0;
    int burst = 0;
    /// Zero for an emitter that never stops by itself.
    float duration = 0;
    bool prewarm = false;
    Range life{1, 1};

    Vec2 area;
    bool ring = false;
    Range angle{0, 360};
    Range speed;
    Range outward;
    float flatten = 1;
    Vec2 gravity;
    float drag = 0;
    Range orbit;
    float swayWidth = 0;
    float swaysPerSecond = 0;
    int trail = 0;

    Range rotation;
    Range spin;
    bool align = false;
    Range size{16, 16};
    /// These three are spread evenly over a particle's life, and are never empty.
    std::vector<float> growth{1};
    std::vector<Rgba> colors{Rgba{}};
    std::vector<float> alphas{1};
};

}  // namespace vorthane::engine
