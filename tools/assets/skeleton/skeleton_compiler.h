#pragma once

#include <vector>

#include "assets/art/art_sources.h"
#include "assets/build.h"

namespace vorthane::assets {

/// Declares each skeleton's .json file and appends the pictures that its skins are cut into.
/// Whatever sheet frames the rigs show must be among `pictures` already.
void compileSkeletons(const ArtSources& sources, GlyphSet& glyphs, std::vector<Picture>& pictures, Build& build);

}  // namespace vorthane::assets
