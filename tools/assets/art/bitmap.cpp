/*
 * Holds an RGBA picture in memory, converts it from and to PNG, and offers the pixel work for
 * cutting, packing and edge repair. Pixels lie row by row without gaps, which lets the PNG
 * functions and the row copies work on plain memory. Bleeding and hardening share one routine that
 * spreads colour into clear pixels and differ in the alpha they pass to it.
 */
#include "assets/art/bitmap.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include <stb_image.h>
#include <stb_image_write.h>

namespace vorthane::assets {

namespace {
// Has to match the four bytes of Pixel, because the decoder's and encoder's buffers are treated as
// arrays of Pixel.
constexpr int channels = 4;
}

Bitmap::Bitmap(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height) {}

Bitmap Bitmap::fromPng(std::string_view bytes) {
    int width = 0;
    int height = 0;
    // Asking for four channels makes stb_image convert grey or opaque files to RGBA. The pointer
    // frees the buffer on every way out, also when the bitmap's allocation throws.
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> decoded(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()), &width,
                              &height, nullptr, channels),
        stbi_image_free);
    if (!decoded) throw std::runtime_error("a picture is damaged; empty the cache folder");

    Bitmap bitmap(width, height);
    std::copy_n(reinterpret_cast<const Pixel*>(decoded.get()), bitmap.pixels_.size(), bitmap.pixels_.begin());
    return bitmap;
}

std::string Bitmap::toPng() const {
    std::string bytes;
    // The encoder hands over its output through this callback, which therefore appends and does
    // not assign.
    const auto append = [](void* out, void* data, int size) {
        static_cast<std::string*>(out)->append(static_cast<const char*>(data), size);
    };
    if (stbi_write_png_to_func(append, &bytes, width_, height_, channels, pixels_.data(), width_ * channels) == 0) {
        throw std::runtime_error("a picture could not be encoded");
    }
    return bytes;
}

PixelBox Bitmap::visibleBox() const {
    int left = width_;
    int top = height_;
    int right = 0;
    int bottom = 0;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (at(x, y).a == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = y + 1;
        }
    }
    // A visible pixel sets right to at least 1, so 0 means that none was found. A single one at
    // (3, 5) gives the box 3, 5, 1, 1.
    return right == 0 ? PixelBox{} : PixelBox{left, top, right - left, bottom - top};
}

Bitmap Bitmap::cropped(const PixelBox& box) const {
    Bitmap part(box.width, box.height);
    for (int y = 0; y < box.height; ++y) std::copy_n(&at(box.x, box.y + y), box.width, &part.at(0, y));
    return part;
}

// Nothing is clipped: the target needs room for the margin on all four sides, and the source must
// not be empty. With a margin of 2, columns -2 and -1 both repeat column 0.
void Bitmap::paste(const Bitmap& source, int x, int y, int margin) {
    for (int row = -margin; row < source.height_ + margin; ++row) {
        for (int column = -margin; column < source.width_ + margin; ++column) {
            at(x + column, y + row) =
                source.at(std::clamp(column, 0, source.width_ - 1), std::clamp(row, 0, source.height_ - 1));
        }
    }
}

void Bitmap::bleed() {
    spreadIntoClearPixels(0);
}

void Bitmap::hardenEdges() {
    // Fainter pixels have lost too much of their colour to rounding.
    constexpr int faintest = 32;
    // An alpha of 31 is cleared and 32 becomes opaque. This comes before the spreading, which then
    // fills the clear pixels next to solid ones, including those just cleared.
    for (Pixel& pixel : pixels_) pixel.a = pixel.a < faintest ? 0 : 255;
    spreadIntoClearPixels(255);
}

void Bitmap::spreadIntoClearPixels(std::uint8_t alpha) {
    // Reading from a copy keeps the spread to one pixel; otherwise filled pixels would feed their
    // neighbours and smear across the picture.
    const Bitmap before = *this;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (before.at(x, y).a != 0) continue;
            Pixel strongest;
            for (int ny = std::max(y - 1, 0); ny <= std::min(y + 1, height_ - 1); ++ny) {
                for (int nx = std::max(x - 1, 0); nx <= std::min(x + 1, width_ - 1); ++nx) {
                    // Starts from alpha 0, so only visible neighbours count, and the first of
                    // equally strong ones wins.
                    if (before.at(nx, ny).a > strongest.a) strongest = before.at(nx, ny);
                }
            }
            if (strongest.a != 0) at(x, y) = {strongest.r, strongest.g, strongest.b, alpha};
        }
    }
}

}  // namespace vorthane::assets
