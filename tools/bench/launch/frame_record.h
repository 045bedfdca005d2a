#pragma once

#include <array>
#include <cstdint>

namespace vorthane::bench {

constexpr int thumbnailWidth = 64;
constexpr int thumbnailHeight = 36;

/// One presented frame, as the present probe writes it and the launch benchmark reads it.
struct FrameRecord {
    /// On the monotonic clock, which every process of the machine shares.
    std::int64_t presentedAt = 0;
    /// Red, green and blue of each cell, row by row from the top.
    std::array<std::uint8_t, thumbnailWidth * thumbnailHeight * 3> cells{};
};

}  // namespace vorthane::bench
