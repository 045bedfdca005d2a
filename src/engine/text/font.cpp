/*
 * Measures and draws the characters of a TrueType font and keeps each result for the next request.
 * `Font::get` loads a file through the asset cache and opens it twice: one handle stays at a large
 * fixed size for measures, while the other is resized for each picture. Advances and kernings are
 * fractions of the font size, so one measure serves text of any size. Pictures depend on pixel
 * size and outline, and `rasterise` puts them in the atlas together with the position of the pen.
 */
#include "engine/text/font.h"

#include <SDL_ttf.h>

#include "engine/render/sdl_surface.h"
#include "engine/scene/director.h"
#include "engine/text/utf8.h"

namespace vorthane::engine {
namespace {

/// SDL_ttf measures in whole pixels, so measures are taken at a size where a pixel is nothing.
constexpr int measuringSize = 2048;

using TtfPtr = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

// `TTF_Init` and `TTF_Quit` are counted in pairs, so each face can hold its own. A copy would quit
// without having begun.
struct TtfLibrary {
    TtfLibrary() { TTF_Init(); }
    TtfLibrary(const TtfLibrary&) = delete;
    TtfLibrary& operator=(const TtfLibrary&) = delete;
    ~TtfLibrary() { TTF_Quit(); }
};

// The font goes on reading from `bytes`, which must outlive it unmoved. The 1 hands the stream to
// SDL_ttf to close. Null when the bytes are not a usable font.
TtfPtr openTtf(const std::string& bytes) {
    TtfPtr font(TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, measuringSize),
                TTF_CloseFont);
    if (font) TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font;
}

// 1024 pixels become 0.5, which is 20 pixels in text of size 40.
float toFraction(int pixels) {
    return static_cast<float>(pixels) / measuringSize;
}

/// Spreads the ink by a soft-edged disc. The picture grows by `border` on every side.
Bitmap thickened(const Bitmap& picture, float radius, int border) {
    struct Reach {
        int x;
        int y;
        float strength;
    };
    std::vector<Reach> disc;
    for (int y = -border; y <= border; ++y) {
        for (int x = -border; x <= border; ++x) {
            // Full strength within the radius, then a fade over one pixel: with a radius of 1.5,
            // the offset (2, 0) gets 0.5. A border of the radius rounded up is enough, as the
            // strength is gone one pixel beyond it.
            const float strength = std::min(1.f, radius + 1 - static_cast<float>(std::hypot(x, y)));
            // Adding the border here keeps the target coordinates from going below zero.
            if (strength > 0) disc.push_back({x + border, y + border, strength});
        }
    }

    Bitmap thick = Bitmap::filled(picture.width + 2 * border, picture.height + 2 * border, {0, 0, 0, 0});
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const float ink = picture.at(x, y).a;
            if (ink == 0) continue;
            for (const Reach& reach : disc) {
                Rgba& pixel = thick.at(x + reach.x, y + reach.y);
                const auto spread = static_cast<std::uint8_t>(ink * reach.strength);
                // Keeps the strongest ink instead of a sum, so overlapping discs cannot overflow.
                // The four equal values are white with its alpha already multiplied in.
                if (spread > pixel.a) pixel = {spread, spread, spread, spread};
            }
        }
    }
    return thick;
}

}  // namespace

// The order of the members matters: the library starts before the fonts open and the bytes exist
// before they are read, and destruction runs the other way.
struct Font::Face {
    explicit Face(std::string fileBytes) : bytes(std::move(fileBytes)) {}

    TtfLibrary library;
    std::string bytes;
    TtfPtr measuring = openTtf(bytes);
    TtfPtr drawing = openTtf(bytes);
};

Font* Font::get(std::string_view file) {
    Assets& assets = director().assets();
    const auto load = [&]() -> std::shared_ptr<Font> {
        std::optional<std::string> bytes = assets.read(file);
        if (!bytes) return nullptr;
        auto face = std::make_unique<Face>(std::move(*bytes));
        if (face->measuring && face->drawing) return std::make_shared<Font>(std::string(file), std::move(face));
        reportMalformed(file, TTF_GetError());
        return nullptr;
    };
    // The pointer does not own the font and lasts only as long as the cache keeps it. Null when
    // the file is missing or malformed.
    return assets.cached<Font>(file, load).get();
}

Font::Font(std::string file, std::unique_ptr<Face> face)
    : file_(std::move(file)),
      face_(std::move(face)),
      ascent_(toFraction(TTF_FontAscent(face_->measuring.get()))),
      lineHeight_(toFraction(TTF_FontHeight(face_->measuring.get()))) {}

// Defined here because destroying `face_` needs the complete `Face`.
Font::~Font() = default;

bool Font::provides(char32_t character) const {
    return TTF_GlyphIsProvided32(face_->measuring.get(), character) != 0;
}

float Font::advance(char32_t character) {
    const auto [entry, isNew] = advances_.try_emplace(character);
    if (isNew) {
        // Reported only at the first request, since the advance is remembered afterwards.
        if (!provides(character)) reportMissing("character in " + file_, encodeUtf8({&character, 1}));
        int pixels = 0;
        TTF_GlyphMetrics32(face_->measuring.get(), character, nullptr, nullptr, nullptr, nullptr, &pixels);
        entry->second = toFraction(pixels);
    }
    return entry->second;
}

float Font::kerning(char32_t left, char32_t right) {
    // The left character fills the upper 32 bits and the right one the lower, so AV and VA are
    // separate entries. Widening comes first because a 32-bit value cannot be shifted by 32.
    const auto [entry, isNew] = kernings_.try_emplace(std::uint64_t{left} << 32 | right);
    if (isNew) entry->second = toFraction(TTF_GetFontKerningSizeGlyphs32(face_->measuring.get(), left, right));
    return entry->second;
}

const Glyph& Font::glyph(char32_t character, int pixelSize, float outline) {
    const auto [entry, isNew] = glyphs_.try_emplace({character, pixelSize, outline});
    // An empty result is kept as well, so a character without a picture is not drawn again.
    if (isNew) entry->second = rasterise(character, pixelSize, outline);
    return entry->second;
}

Glyph Font::rasterise(char32_t character, int pixelSize, float outline) {
    TTF_Font* font = face_->drawing.get();
    // Set for each picture, as the handle still has the size of the last one.
    TTF_SetFontSize(font, pixelSize);
    const SurfacePtr surface(TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}));
    const std::optional<Bitmap> picture = toBitmap(surface.get());
    if (!picture) return {};

    // SDL_ttf shifts a glyph that reaches left of the pen, or above the line, until it fits the surface.
    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(font, character, &left, nullptr, nullptr, &top, nullptr);
    // The pen's place from the picture's top left corner. A glyph that starts 3 pixels left of the
    // pen puts it at x = 3; one that starts to the right leaves it at 0.
    const Vec2 pen{static_cast<float>(std::max(0, -left)), static_cast<float>(std::max(top, TTF_FontAscent(font)))};
    if (outline <= 0) return atlas_.add(*picture, pen);

    const float border = std::ceil(outline);
    // The picture has grown on the left and top too, so the pen moves by the same border: 2 pixels
    // for an outline of 1.5.
    return atlas_.add(thickened(*picture, outline, static_cast<int>(border)), pen + Vec2{border, border});
}

}  // namespace vorthane::engine
