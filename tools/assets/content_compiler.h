#pragma once

#include "assets/build.h"

namespace vorthane::assets {

/// Declares every output of the content folder. A new kind of asset is one more step here.
void compileContent(Build& build);

}  // namespace vorthane::assets
