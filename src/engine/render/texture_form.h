#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vorthane::engine::texture_form {

/// Beside each PNG that the renderer draws, the content compiler leaves the same picture in a form that loads with
/// nothing to inflate or convert: its pixels as the renderer takes them, premultiplied RGBA, top row first, packed by
/// zstd, which unpacks them many times faster than a PNG decoder does.
///
///     "VTEX"  width  height  a zstd frame of width * height * 4 bytes
///
/// Width and height are 32-bit, little-endian.
inline constexpr std::string_view magic = "VTEX";
inline constexpr std::size_t headerSize = 12;

/// The file beside a picture: "ui.png" has "ui.tex".
inline std::string fileFor(std::string_view png) {
    if (png.ends_with(".png")) png.remove_suffix(4);
    return std::string(png) + ".tex";
}

}  // namespace vorthane::engine::texture_form
