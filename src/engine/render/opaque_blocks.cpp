/*
 * Reduces a picture to one flag per 16 by 16 block, set once in the constructor, so that a query
 * reads a few flags instead of texels and may answer false for an opaque part whose block has a
 * clear texel elsewhere.
 */
#include "engine/render/opaque_blocks.h"

#include <cmath>

#include "engine/render/texture.h"

namespace vorthane::engine {

OpaqueBlocks::OpaqueBlocks(const Bitmap& bitmap)
    : width_(bitmap.width), height_(bitmap.height), columns_((bitmap.width + side - 1) / side) {
    const int rows = (height_ + side - 1) / side;
    // Blocks start opaque and one texel can only clear its own; 40 texels across make 3 columns,
    // the last 8 wide.
    opaque_.assign(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows), true);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (bitmap.at(x, y).a == opaque) continue;
            opaque_[static_cast<std::size_t>(y / side * columns_ + x / side)] = false;
        }
    }
}

bool OpaqueBlocks::isOpaque(const Rect& uv) const {
    if (width_ <= 0 || height_ <= 0) return false;
    // A texel more on every side for the filter; beyond the edges the edge texels are read again.
    const auto texels = [](float from, float to, int count) {
        // Across 64 texels, 0.25 to 0.5 gives texels 15 to 33, hence blocks 0 to 2.
        const int first = static_cast<int>(std::floor(from * static_cast<float>(count))) - 1;
        const int last = static_cast<int>(std::ceil(to * static_cast<float>(count))) + 1;
        return std::pair{std::clamp(first, 0, count - 1), std::clamp(last, 0, count - 1)};
    };
    const auto [left, right] = texels(uv.x, uv.right(), width_);
    const auto [top, bottom] = texels(uv.y, uv.top(), height_);
    for (int row = top / side; row <= bottom / side; ++row) {
        for (int column = left / side; column <= right / side; ++column) {
            if (!opaque_[static_cast<std::size_t>(row * columns_ + column)]) return false;
        }
    }
    return true;
}

}  // namespace vorthane::engine
