#pragma once

#include <set>
#include <string>

#include "assets/build.h"

namespace vorthane::assets {

/// Declares a .plist file for each effect of the .particles files. `frames` are the pictures that they may use.
void compileParticles(const std::set<std::string>& frames, Build& build);

}  // namespace vorthane::assets
