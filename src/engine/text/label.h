#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "engine/text/text_block.h"

namespace vorthane::engine {

/// How a text sits in its node.
struct TextFormat {
    /// Lines wrap at its width. Where a side is 0, the node takes that measure from the text.
    Size box{};
    Align align = Align::Start;
    Align verticalAlign = Align::Start;
    /// Whether a text too tall for the box is made smaller until it fits.
    bool shrinks = false;
    TextEffects effects{};
};

/// What labels and rich texts have in common. Anchored at its centre.
class TextNode : public Node {
public:
    const TextFormat& format() const { return format_; }
    void setFormat(const TextFormat& format);
    void setBox(Size box);
    void setAlignment(Align align, Align verticalAlign = Align::Start);
    void setOutline(float width, Rgba color = Rgba::of(black));
    void setShadow(Vec2 offset, Rgba color = Rgba::of(black));

    /// The room that the lines take up, whatever the box is.
    Size textSize() const { return block_.size(); }
    int lineCount() const { return block_.lineCount(); }
    const std::vector<TextRun>& runs() const { return runs_; }

protected:
    explicit TextNode(std::vector<TextRun> runs);

    void reflow();
    void draw(DrawList& list, const DrawState& state) override;

    std::vector<TextRun> runs_;

private:
    TextFormat format_;
    TextBlock block_;
};

/// A text in one font and size. The node's colour is the text's.
class Label : public TextNode {
public:
    explicit Label(std::string text = {}, float fontSize = defaultFontSize, std::string_view font = defaultFont);
    std::unique_ptr<Node> clone() const override;

    const std::string& text() const { return runs_.front().text; }
    Label& setText(std::string_view text);
    float fontSize() const { return runs_.front().fontSize; }
    Label& setFontSize(float size);
    const std::string& font() const { return runs_.front().font; }
    Label& setFont(std::string_view file);
};

/// A text made of runs, each with its own font, size and colour.
class RichText : public TextNode {
public:
    explicit RichText(const TextFormat& format = {});
    std::unique_ptr<Node> clone() const override;

    RichText& setRuns(std::vector<TextRun> runs);
    /// The words alone, with a line break for each gap.
    std::string plainText() const;
};

}  // namespace vorthane::engine
