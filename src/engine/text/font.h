#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>

#include "engine/text/glyph_atlas.h"

namespace vorthane::engine {

/// A TrueType face. Its measures are fractions of the font size and the same at every size, so text is laid out
/// without drawing any, and breaks at the same words on every screen.
class Font {
public:
    /// Null, after a report, when the asset is missing or no font. The font lives as long as the director.
    static Font* get(std::string_view file);

    struct Face;
    Font(std::string file, std::unique_ptr<Face> face);
    ~Font();

    float ascent() const { return ascent_; }
    float lineHeight() const { return lineHeight_; }
    bool provides(char32_t character) const;
    /// A character that the font lacks is reported.
    float advance(char32_t character);
    float kerning(char32_t left, char32_t right);

    /// The character in white at a size in pixels, thickened all round by `outline` pixels.
    const Glyph& glyph(char32_t character, int pixelSize, float outline);

private:
    Glyph rasterise(char32_t character, int pixelSize, float outline);

    std::string file_;
    std::unique_ptr<Face> face_;
    float ascent_;
    float lineHeight_;
    std::unordered_map<char32_t, float> advances_;
    std::unordered_map<std::uint64_t, float> kernings_;
    std::map<std::tuple<char32_t, int, float>, Glyph> glyphs_;
    GlyphAtlas atlas_;
};

}  // namespace vorthane::engine
