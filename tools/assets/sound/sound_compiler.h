#pragma once

#include "assets/build.h"

namespace vorthane::assets {

/// Synthesises every recipe of the content: sounds into `sound/<name>.wav`, music into `music/<name>.wav`.
void compileSounds(Build& build);

}  // namespace vorthane::assets
