#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "assets/art/painter.h"
#include "assets/art/picture.h"

namespace vorthane::assets {

/// The one SVG file of the content that is no art source.
inline constexpr const char* iconSource = "art/icon.svg";

/// A top-level element of an art file, expanded, with the settings of the elements round it filled in.
struct Drawing {
    Element element;
    std::shared_ptr<const Supplies> supplies;
};

/// Everything that the .svg files of the content describe.
struct ArtSources {
    std::vector<Drawing> pictures;
    std::vector<Drawing> skeletons;
    /// Skins that are drawn outside their skeleton's element.
    std::vector<Drawing> skins;
    std::vector<Drawing> atlases;
};

/// The materials of art/palette.txt.
Palette readPalette(const std::filesystem::path& content);

ArtSources readArtSources(const std::filesystem::path& content);

/// Puts shapes into the group that gives them the ink line, `width` wide, and no fill.
Element inked(std::vector<Element> shapes, const std::string& width);

/// Reads a <picture>'s canvas and paints its shapes.
Picture makePicture(const Drawing& drawing, GlyphSet& glyphs);

}  // namespace vorthane::assets
