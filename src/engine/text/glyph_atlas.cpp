/*
 * Packs glyph pictures into shared textures. add() trims a picture to its ink, lets makeRoom()
 * find a place, copies the ink there and returns where it lies in the texture and around the pen.
 * The cursor then moves right, so the next glyph lands beside this one.
 */
#include "engine/text/glyph_atlas.h"

namespace vorthane::engine {
namespace {

constexpr int pageSize = 1024;
/// The clear pixels around a glyph, which let its edge fade out when it is filtered.
constexpr int margin = 2;

// Starts inside out, so the first inked pixel sets every side; without ink, `right` stays -1.
struct Ink {
    int left;
    int top;
    int right = -1;
    int bottom = -1;
};

Ink findInk(const Bitmap& picture) {
    Ink ink{picture.width, picture.height};
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            if (picture.at(x, y).a == 0) continue;
            ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x), y};
        }
    }
    return ink;
}

Rect toRect(int x, int y, int width, int height, float unit) {
    return {static_cast<float>(x) * unit, static_cast<float>(y) * unit, static_cast<float>(width) * unit,
            static_cast<float>(height) * unit};
}

}  // namespace

Glyph GlyphAtlas::add(const Bitmap& picture, Vec2 pen) {
    const Ink ink = findInk(picture);
    const int width = ink.right - ink.left + 1 + 2 * margin;
    const int height = ink.bottom - ink.top + 1 + 2 * margin;
    // Whatever passes here fits on an empty page, so makeRoom() needs no failure path.
    if (ink.right < 0 || width > pageSize || height > pageSize) return {};

    makeRoom(width, height);
    Bitmap& page = pages_.back()->edit();
    for (int y = ink.top; y <= ink.bottom; ++y) {
        for (int x = ink.left; x <= ink.right; ++x) {
            page.at(cursorX_ + margin + x - ink.left, cursorY_ + margin + y - ink.top) = picture.at(x, y);
        }
    }

    Glyph glyph{.texture = pages_.back().get(),
                .uv = toRect(cursorX_, cursorY_, width, height, 1.f / pageSize),
                .bounds = toRect(ink.left - margin, -(ink.bottom + 1 + margin), width, height, 1)};
    glyph.bounds.x -= pen.x;
    glyph.bounds.y += pen.y;
    cursorX_ += width;
    rowHeight_ = std::max(rowHeight_, height);
    return glyph;
}

void GlyphAtlas::makeRoom(int width, int height) {
    // The row is settled first, because opening one may push the glyph past the bottom of the
    // page.
    if (cursorX_ + width > pageSize) {
        cursorY_ += rowHeight_;
        cursorX_ = rowHeight_ = 0;
    }
    if (pages_.empty() || cursorY_ + height > pageSize) {
        pages_.push_back(std::make_shared<Texture>(Bitmap::filled(pageSize, pageSize, {0, 0, 0, 0})));
        cursorX_ = cursorY_ = rowHeight_ = 0;
    }
}

}  // namespace vorthane::engine
