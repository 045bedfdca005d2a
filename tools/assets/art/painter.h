#pragma once

#include <map>
#include <string>
#include <vector>

#include "assets/art/glyph_set.h"
#include "assets/art/palette.h"
#include "assets/art/xml.h"

namespace vorthane::assets {

/// What the drawings of one source file may refer to by name.
struct Supplies {
    Palette palette;
    /// Filters, gradients, masks and the like, by id.
    std::map<std::string, Element> definitions;
};

/// Turns an expanded drawing into plain SVG markup: materials become gradients, shorthands are spelt out, and just
/// those definitions that it uses are included, so that the markup changes only when the picture does.
std::string paint(Element drawing, const Supplies& supplies, GlyphSet& glyphs);

}  // namespace vorthane::assets
