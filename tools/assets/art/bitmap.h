#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vorthane::assets {

/// Not premultiplied.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;
};

/// A rectangle of whole pixels, y down.
struct PixelBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

class Bitmap {
public:
    Bitmap(int width, int height);

    static Bitmap fromPng(std::string_view bytes);
    std::string toPng() const;

    int width() const { return width_; }
    int height() const { return height_; }
    Pixel& at(int x, int y) { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    const Pixel& at(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }

    /// The smallest box that holds every visible pixel; empty when there is none.
    PixelBox visibleBox() const;
    Bitmap cropped(const PixelBox& box) const;

    /// Copies `source` to (x, y) and repeats its border `margin` pixels outward, for filtering to sample.
    void paste(const Bitmap& source, int x, int y, int margin);

    /// Gives clear pixels the colour of their visible neighbours, so that filtering leaves no dark fringe.
    void bleed();

    /// Makes the soft outline opaque and a pixel wider, so that shapes laid edge to edge leave no seam.
    void hardenEdges();

private:
    void spreadIntoClearPixels(std::uint8_t alpha);

    int width_;
    int height_;
    std::vector<Pixel> pixels_;
};

}  // namespace vorthane::assets
