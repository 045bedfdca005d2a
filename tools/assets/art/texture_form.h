#pragma once

#include <string>

#include "assets/art/bitmap.h"

namespace vorthane::assets {

/// The picture in the form that the game loads (see engine/render/texture_form.h), premultiplied as the game's PNG
/// decoder premultiplies: each channel times alpha over 255, rounded down.
std::string encodeTextureForm(const Bitmap& picture);

}  // namespace vorthane::assets
