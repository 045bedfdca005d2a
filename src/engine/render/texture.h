#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/color.h"

namespace vorthane::engine {

/// Pixels in memory, top row first, with premultiplied alpha.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Rgba> pixels;

    static Bitmap filled(int width, int height, Rgba color);
    /// From a PNG or the content compiler's texture form. Empty when the bytes are no picture. Safe on any thread.
    static std::optional<Bitmap> decode(std::string_view fileBytes);

    std::size_t index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
    }
    Rgba& at(int x, int y) { return pixels[index(x, y)]; }
    Rgba at(int x, int y) const { return pixels[index(x, y)]; }
    bool savePng(const std::string& path) const;
};

/// A picture that triangles can be filled with. Always held by `shared_ptr`.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    /// An asset file of known size. It is not opened until a renderer first draws it.
    Texture(std::string file, int width, int height) : file_(std::move(file)), width_(width), height_(height) {}
    explicit Texture(Bitmap bitmap) : width_(bitmap.width), height_(bitmap.height), bitmap_(std::move(bitmap)) {}

    int width() const { return width_; }
    int height() const { return height_; }
    /// Empty for a texture made in memory.
    const std::string& file() const { return file_; }

    const Bitmap& bitmap() const { return bitmap_; }
    /// For changing the pixels of a texture made in memory; renderers notice by the revision.
    Bitmap& edit() {
        ++revision_;
        return bitmap_;
    }
    unsigned revision() const { return revision_; }

private:
    std::string file_;
    int width_;
    int height_;
    Bitmap bitmap_;
    unsigned revision_ = 0;
};

}  // namespace vorthane::engine
