#include "engine/text/text_block.h"

#include "engine/render/draw_list.h"
#include "engine/scene/node.h"
#include "engine/text/font.h"
#include "engine/text/utf8.h"

namespace vorthane::engine {
namespace {

using Character = TextBlock::Character;

/// Keeps a text from wrapping in a box that was measured from that very text.
constexpr float widthTolerance = 0.01f;
/// As a share of the font size. The work of outlining a glyph grows with the square of it.
constexpr float widestOutline = 0.25f;
constexpr float smallestFontSize = 0.5f;

bool isSpace(const Character& character) {
    return character.code == U' ';
}

float rightEdge(const Character& character) {
    return character.pen.x + character.font->advance(character.code) * character.fontSize;
}

/// Glyphs are made in a few sizes only, so that a label that grows or shrinks needs few of them. Small text is drawn
/// from glyphs of up to twice its size, which filtering turns into smooth edges at any position.
int rasterSizeFor(float pixelsOnScreen) {
    constexpr int sizes[] = {12, 16, 20, 24, 28, 34, 40, 48, 56, 68, 80, 96, 128, 176, 256};
    constexpr float oversampling = 1.65f;
    constexpr float largestOversampled = 80;
    const float wanted = std::max(pixelsOnScreen, std::min(pixelsOnScreen * oversampling, largestOversampled));
    return *std::lower_bound(std::begin(sizes), std::end(sizes) - 1, std::floor(wanted));
}

}  // namespace

/// The characters of the line being filled; their pens are measured from its start.
struct TextBlock::Line {
    std::vector<Character> characters;

    void append(Character character) {
        if (!characters.empty()) {
            const Character& last = characters.back();
            const float kerning = last.font == character.font ? last.font->kerning(last.code, character.code) : 0;
            character.pen.x = rightEdge(last) + kerning * character.fontSize;
        } else {
            character.pen.x = 0;
        }
        characters.push_back(character);
    }

    float width() const {
        const auto lastInked = std::find_if_not(characters.rbegin(), characters.rend(), isSpace);
        return lastInked == characters.rend() ? 0 : rightEdge(*lastInked);
    }
};

TextBlock::TextBlock(std::span<const TextRun> runs, float wrapWidth, Align align, float magnification)
    : wrapWidth_(wrapWidth), align_(align) {
    Line line;
    for (const TextRun& run : runs) {
        if (run.gapHeight) {
            endLine(line);
            size_.height += *run.gapHeight * magnification;
        } else {
            addText(line, run, magnification);
        }
    }
    endLine(line);
    // Until now each line was aligned about x = 0, since the widest was not yet known.
    for (Character& character : characters_) character.pen.x += size_.width * leadingShare(align_);
}

void TextBlock::addText(Line& line, const TextRun& run, float magnification) {
    Font* font = run.text.empty() ? nullptr : Font::get(run.font);
    if (!font) return;
    for (const char32_t code : decodeUtf8(run.text)) {
        // A line break stands in its line as a space, which gives an empty line its height.
        line.append({font, code < U' ' ? U' ' : code, run.fontSize * magnification, run.color, {}});
        if (code == U'\n') {
            endLine(line);
        } else if (wrapWidth_ > 0 && line.characters.size() > 1 && line.width() > wrapWidth_ + widthTolerance) {
            wrap(line);
        }
    }
}

void TextBlock::wrap(Line& line) {
    std::vector<Character>& characters = line.characters;
    auto cut = std::find_if(characters.rbegin(), characters.rend(), isSpace).base();
    if (cut == characters.begin()) cut = characters.end() - 1;
    if (cut == characters.end()) return;

    const std::vector<Character> carried(cut, characters.end());
    characters.erase(cut, characters.end());
    endLine(line);
    for (const Character& character : carried) line.append(character);
}

void TextBlock::endLine(Line& line) {
    if (line.characters.empty()) return;
    float ascent = 0;
    float height = 0;
    for (const Character& character : line.characters) {
        ascent = std::max(ascent, character.font->ascent() * character.fontSize);
        height = std::max(height, character.font->lineHeight() * character.fontSize);
    }

    const float width = line.width();
    for (Character& character : line.characters) {
        character.pen += {-width * leadingShare(align_), -size_.height - ascent};
        if (!isSpace(character)) characters_.push_back(character);
    }
    size_ = {std::max(size_.width, width), size_.height + height};
    ++lineCount_;
    line.characters.clear();
}

void TextBlock::draw(DrawList& list, const DrawState& state, const TextEffects& effects) const {
    if (state.tint.a == 0 || !list.isVisible(state.transform.bounds({0, -size_.height, size_.width, size_.height}))) {
        return;
    }
    const Rgba fading = Rgba::of(white, state.tint.a);
    if (effects.shadowOffset != Vec2{}) {
        drawPass(list, state.transform * Transform::translation(effects.shadowOffset), effects.outlineWidth,
                 effects.shadowColor * fading, false);
    }
    if (effects.outlineWidth > 0) {
        drawPass(list, state.transform, effects.outlineWidth, effects.outlineColor * fading, false);
    }
    drawPass(list, state.transform, 0, state.tint, true);
}

void TextBlock::drawPass(DrawList& list, const Transform& transform, float outline, Rgba tint, bool ownColors) const {
    const float pixelsPerPoint =
        list.pixelsPerPoint() * std::max(std::hypot(transform.a, transform.b), std::hypot(transform.c, transform.d));
    for (const Character& character : characters_) {
        if (character.fontSize < smallestFontSize) continue;
        const int rasterSize = rasterSizeFor(character.fontSize * pixelsPerPoint);
        const float pointsPerPixel = character.fontSize / static_cast<float>(rasterSize);
        const float outlineWidth = std::min(outline, character.fontSize * widestOutline);
        const float outlineInHalfPixels = std::round(2 * outlineWidth / pointsPerPixel);
        const Glyph& glyph = character.font->glyph(character.code, rasterSize, outlineInHalfPixels / 2);
        if (!glyph.texture) continue;

        const Transform placement = Transform::compose(character.pen, 0, {pointsPerPixel, pointsPerPixel});
        const Rgba color = ownColors ? character.color : Rgba::of(white, character.color.a);
        list.addRect({.texture = glyph.texture}, transform * placement, glyph.bounds, glyph.uv, color * tint);
    }
}

}  // namespace vorthane::engine
