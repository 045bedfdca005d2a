#pragma once

#include <optional>
#include <vector>

#include "engine/scene/geometry.h"

namespace vorthane::engine {

struct Bitmap;

/// Which square blocks of a picture's texels are opaque throughout, and which hold nothing at all: where the picture
/// hides whatever lies under it, and where drawing it changes nothing.
class TexelBlocks {
public:
    TexelBlocks() = default;
    explicit TexelBlocks(const Bitmap& bitmap);

    /// Whether every texel that linear sampling anywhere in the rectangle can read is opaque. Rectangles are in texture
    /// coordinates: fractions of the width and the height, from the top-left corner.
    bool isOpaque(const Rect& uv) const;
    /// The largest rectangle inside that one where linear sampling reads only texels that hold nothing, if any.
    std::optional<Rect> emptyInside(const Rect& uv) const;

private:
    static constexpr int side = 16;

    std::size_t blockAt(int column, int row) const {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(column);
    }

    int width_ = 0;
    int height_ = 0;
    int columns_ = 0;
    int rows_ = 0;
    std::vector<bool> opaque_;
    std::vector<bool> empty_;
};

}  // namespace vorthane::engine
