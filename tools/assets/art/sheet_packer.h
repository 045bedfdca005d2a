#pragma once

#include <map>
#include <string>
#include <vector>

#include "assets/art/picture.h"

namespace vorthane::assets {

/// The sheet that lists the pages of all the others.
inline constexpr const char* allSheetsFile = "all_sheets.plist";

/// The sheets that make up each atlas, for those atlases that are more than the sheet of their own name.
using AtlasContents = std::map<std::string, std::vector<std::string>>;

/// Renders the pictures and declares the loose images, the sheets (.plist), their pages and the atlases.
void packPictures(const std::vector<Picture>& pictures, AtlasContents atlases, Build& build);

}  // namespace vorthane::assets
