#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/color.h"
#include "engine/scene/geometry.h"

namespace vorthane::engine {

class DrawList;
class Font;
struct DrawState;

inline constexpr std::string_view defaultFont = "body.ttf";
inline constexpr float defaultFontSize = 24;

/// A stretch of UTF-8 text in one style, or a gap between lines.
struct TextRun {
    std::string text{};
    float fontSize = defaultFontSize;
    Rgba color{};
    std::string font{defaultFont};
    std::optional<float> gapHeight{};

    /// Ends the line, if one has begun, and leaves that much room before the next.
    static TextRun gap(float height) { return {.gapHeight = height}; }
};

/// `Start` is the left or the top.
enum class Align : std::uint8_t { Start, Centre, End };

/// How much of the spare room comes before something aligned that way.
constexpr float leadingShare(Align align) {
    return align == Align::Start ? 0 : align == Align::Centre ? 0.5f : 1;
}

struct TextEffects {
    float outlineWidth = 0;
    Rgba outlineColor = Rgba::of(black);
    Vec2 shadowOffset{};  ///< No shadow at (0, 0).
    Rgba shadowColor = Rgba::of(black);
};

/// Text broken into lines, with a place for every character.
class TextBlock {
public:
    struct Character {
        Font* font = nullptr;
        char32_t code = 0;
        float fontSize = 0;
        Rgba color;
        Vec2 pen;  ///< From the block's top-left corner.
    };

    TextBlock() = default;
    /// Breaks at "\n" and, unless `wrapWidth` is 0, between words; a word wider than a line is split.
    TextBlock(std::span<const TextRun> runs, float wrapWidth, Align align, float magnification = 1);

    /// As wide as the widest line.
    Size size() const { return size_; }
    int lineCount() const { return lineCount_; }
    /// Draws with the top-left corner at the origin, from glyphs made for the size that they have on the screen.
    void draw(DrawList& list, const DrawState& state, const TextEffects& effects) const;

private:
    struct Line;

    void addText(Line& line, const TextRun& run, float magnification);
    void wrap(Line& line);
    void endLine(Line& line);
    void drawPass(DrawList& list, const Transform& transform, float outline, Rgba tint, bool ownColors) const;

    float wrapWidth_ = 0;
    Align align_ = Align::Start;
    std::vector<Character> characters_;
    Size size_;
    int lineCount_ = 0;
};

}  // namespace vorthane::engine
