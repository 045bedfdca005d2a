#pragma once

#include <set>
#include <string>

#include "assets/build.h"

namespace vorthane::assets {

/// Declares a .plist file for each effect of the .particles files, and answers their names. `frames` are the pictures
/// that they may use.
std::set<std::string> compileParticles(const std::set<std::string>& frames, Build& build);

}  // namespace vorthane::assets
