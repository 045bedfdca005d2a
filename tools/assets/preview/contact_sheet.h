#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace vorthane::assets {

/// One thing to show, as it looks some time after it was made.
struct Exhibit {
    std::string caption;
    float age = 0;
    /// Adds the thing to the stage, about the stage's origin.
    std::function<void(engine::Node& stage)> make;
};

/// Exhibits that are framed alike, so that movement between them shows. One of several starts on a line of its own.
using Strip = std::vector<Exhibit>;

/// Runs a scene with all the exhibits side by side, captioned, and sizes the director's window to hold them.
void stageContactSheet(const std::vector<Strip>& strips, float zoom);

}  // namespace vorthane::assets
