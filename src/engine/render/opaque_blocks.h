#pragma once

#include <vector>

#include "engine/scene/geometry.h"

namespace vorthane::engine {

struct Bitmap;

/// Which square blocks of a picture's texels are opaque throughout, to tell where the picture hides all that lies
/// under it.
class OpaqueBlocks {
public:
    OpaqueBlocks() = default;
    explicit OpaqueBlocks(const Bitmap& bitmap);

    /// Whether every texel that linear sampling anywhere in the rectangle can read is opaque. The rectangle is in
    /// texture coordinates: fractions of the width and the height, from the top-left corner.
    bool isOpaque(const Rect& uv) const;

private:
    static constexpr int side = 16;

    int width_ = 0;
    int height_ = 0;
    int columns_ = 0;
    std::vector<bool> opaque_;
};

}  // namespace vorthane::engine
