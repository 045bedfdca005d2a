#pragma once

#include <string>
#include <vector>

#include "assets/art/art_sources.h"
#include "assets/skeleton/rig.h"

namespace vorthane::assets {

struct CutAttachment {
    int slot = 0;
    /// Empty for what the slot usually shows.
    std::string name;
    Picture picture;
};

/// A skin as separate pictures. All of them share one canvas, that of the assembled drawing.
struct CutSkin {
    std::string name;
    /// Skeleton units to a unit of the drawing.
    double scale = 1;
    /// Where each bone of the rig lies in the drawing.
    std::vector<Point> bones;
    std::vector<CutAttachment> attachments;
};

/// Cuts each skin along its groups that name a slot. What the <skeleton> itself draws is common to all of them.
std::vector<CutSkin> cutSkins(const Drawing& skeleton, const std::vector<Drawing>& skins, const Rig& rig,
                              GlyphSet& glyphs);

}  // namespace vorthane::assets
