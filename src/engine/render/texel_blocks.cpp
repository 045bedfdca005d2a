/*
 * Sums up a picture in two flags per 16 by 16 block, opaque and empty, and answers questions about
 * parts of it from those flags alone. The two queries round in opposite directions: the opaque one
 * takes in each block that the filter might touch, the empty one just blocks wholly inside the
 * rectangle. Both therefore err towards drawing more than needed. The flags describe the bitmap as
 * it was when the constructor ran.
 */
#include "engine/render/texel_blocks.h"

#include <cmath>

#include "engine/render/texture.h"

namespace vorthane::engine {

TexelBlocks::TexelBlocks(const Bitmap& bitmap)
    : width_(bitmap.width),
      height_(bitmap.height),
      columns_((bitmap.width + side - 1) / side),
      rows_((bitmap.height + side - 1) / side) {
    const auto blocks = static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_);
    opaque_.assign(blocks, true);
    empty_.assign(blocks, true);
    // All four channels must be zero: a texel with alpha 0 but some colour left keeps its block
    // from being empty.
    constexpr Rgba nothing{0, 0, 0, 0};
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const Rgba texel = bitmap.at(x, y);
            const std::size_t block = blockAt(x / side, y / side);
            if (texel.a != opaque) opaque_[block] = false;
            if (texel != nothing) empty_[block] = false;
        }
    }
}

bool TexelBlocks::isOpaque(const Rect& uv) const {
    // Besides having nothing to answer for, a picture without texels would give the clamp below an
    // upper bound of -1, under its lower bound.
    if (width_ <= 0 || height_ <= 0) return false;
    // A texel more on every side for the filter; beyond the edges the edge texels are read again.
    const auto texels = [](float from, float to, int count) {
        const int first = static_cast<int>(std::floor(from * static_cast<float>(count))) - 1;
        const int last = static_cast<int>(std::ceil(to * static_cast<float>(count))) + 1;
        return std::pair{std::clamp(first, 0, count - 1), std::clamp(last, 0, count - 1)};
    };
    const auto [left, right] = texels(uv.x, uv.right(), width_);
    const auto [top, bottom] = texels(uv.y, uv.top(), height_);
    for (int row = top / side; row <= bottom / side; ++row) {
        for (int column = left / side; column <= right / side; ++column) {
            if (!opaque_[blockAt(column, row)]) return false;
        }
    }
    return true;
}

std::optional<Rect> TexelBlocks::emptyInside(const Rect& uv) const {
    if (width_ <= 0 || height_ <= 0) return std::nullopt;
    // The blocks that lie wholly inside the rectangle.
    const auto blocks = [](float from, float to, int count, int blockCount) {
        // The end is exclusive. Across 64 texels, 0.2 to 0.9 is 0.8 to 3.6 in blocks, so it gives
        // 1 and 3: columns 1 and 2.
        const int first = static_cast<int>(std::ceil(from * static_cast<float>(count) / side));
        const int last = static_cast<int>(std::floor(to * static_cast<float>(count) / side));
        return std::pair{std::max(first, 0), std::min(last, blockCount)};
    };
    const auto [left, right] = blocks(uv.x, uv.right(), width_, columns_);
    const auto [top, bottom] = blocks(uv.y, uv.top(), height_, rows_);
    if (right <= left || bottom <= top) return std::nullopt;

    // The largest rectangle of empty blocks, row by row over the heights of the empty columns that end in each.
    std::vector<int> heights(static_cast<std::size_t>(right - left), 0);
    struct Found {
        int left = 0, top = 0, right = 0, bottom = 0;
        long long blocks() const { return static_cast<long long>(right - left) * (bottom - top); }
    } best;
    for (int row = top; row < bottom; ++row) {
        for (int column = left; column < right; ++column) {
            int& height = heights[static_cast<std::size_t>(column - left)];
            // Heights carry over from row to row: each counts the empty blocks that end in this
            // row, going up, and one block that is not empty resets it.
            height = empty_[blockAt(column, row)] ? height + 1 : 0;
        }
        // Columns whose heights strictly increase from left to right; each waits here until a
        // column no taller shows where its rectangle has to end.
        std::vector<int> rising;
        for (int at = 0; at <= right - left; ++at) {
            // The extra step past the last column has height 0, which forces out all columns still
            // waiting.
            const int height = at < right - left ? heights[static_cast<std::size_t>(at)] : 0;
            while (!rising.empty() && heights[static_cast<std::size_t>(rising.back())] >= height) {
                const int tallest = heights[static_cast<std::size_t>(rising.back())];
                rising.pop_back();
                // The rectangle reaches back to just after the next shorter column. Heights 2, 3,
                // 1 give 1 by 3 blocks for the second column, then 2 by 2 for the first, which
                // wins with 4.
                const int from = rising.empty() ? 0 : rising.back() + 1;
                const Found found{left + from, row + 1 - tallest, left + at, row + 1};
                if (tallest > 0 && found.blocks() > best.blocks()) best = found;
            }
            rising.push_back(at);
        }
    }
    if (best.blocks() == 0) return std::nullopt;

    // A texel in from every side, so that the filter reads nothing beyond the empty blocks.
    const auto w = static_cast<float>(width_);
    const auto h = static_cast<float>(height_);
    // Columns 1 and 2 of a picture 64 wide hold texels 16 to 47; the result runs from 17/64 to
    // 47/64, where linear sampling stays within them.
    const float x0 = static_cast<float>(best.left * side + 1) / w;
    const float x1 = static_cast<float>(best.right * side - 1) / w;
    const float y0 = static_cast<float>(best.top * side + 1) / h;
    const float y1 = static_cast<float>(best.bottom * side - 1) / h;
    return Rect{x0, y0, x1 - x0, y1 - y0};
}

}  // namespace vorthane::engine
