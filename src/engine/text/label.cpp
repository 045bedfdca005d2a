/*
 * Lays out styled runs as a node, for labels of one run and for rich texts of several. Changes to
 * the words or the format go through reflow(), which rebuilds the block and then sizes the node
 * from it. draw() only places the finished block, so whatever alters the layout must call reflow()
 * first.
 */
#include "engine/text/label.h"

namespace vorthane::engine {
namespace {

constexpr float shrinkStep = 0.93f;
constexpr float smallestMagnification = 0.4f;

}  // namespace

TextNode::TextNode(std::vector<TextRun> runs) : runs_(std::move(runs)) {
    setAnchor(0.5f, 0.5f);
    reflow();
}

void TextNode::setFormat(const TextFormat& format) {
    format_ = format;
    reflow();
}

void TextNode::setBox(Size box) {
    format_.box = box;
    reflow();
}

void TextNode::setAlignment(Align align, Align verticalAlign) {
    format_.align = align;
    format_.verticalAlign = verticalAlign;
    reflow();
}

// Effects are read when drawing and take no room in the layout, so neither this nor setShadow()
// reflows.
void TextNode::setOutline(float width, Rgba color) {
    format_.effects.outlineWidth = width;
    format_.effects.outlineColor = color;
}

void TextNode::setShadow(Vec2 offset, Rgba color) {
    format_.effects.shadowOffset = offset;
    format_.effects.shadowColor = color;
}

void TextNode::reflow() {
    const Size box = format_.box;
    const bool mustFit = format_.shrinks && box.height > 0;
    // Tries 1, 0.93, 0.865 and so on down to about 0.42, breaking the lines anew each time. If
    // even the last try is too tall, it is kept and overflows the box.
    for (float magnification = 1; magnification > smallestMagnification; magnification *= shrinkStep) {
        block_ = TextBlock(runs_, box.width, format_.align, magnification);
        if (!mustFit || block_.size().height <= box.height) break;
    }
    setSize({box.width > 0 ? box.width : textSize().width, box.height > 0 ? box.height : textSize().height});
}

void TextNode::draw(DrawList& list, const DrawState& state) {
    // With y up, a text 40 tall centred in a box of 100 has its top at 100 - 60 * 0.5 = 70. A text
    // larger than the box gives a negative share and sticks out on both sides when centred.
    const Vec2 topLeft{(size().width - textSize().width) * leadingShare(format_.align),
                       size().height - (size().height - textSize().height) * leadingShare(format_.verticalAlign)};
    block_.draw(list, {state.transform * Transform::translation(topLeft), state.tint}, format_.effects);
}

// The single run made here is what the accessors reach through front(), so `runs_` must not become
// empty.
Label::Label(std::string text, float fontSize, std::string_view font)
    : TextNode({TextRun{.text = std::move(text), .fontSize = fontSize, .font = std::string(font)}}) {}

std::unique_ptr<Node> Label::clone() const {
    return std::make_unique<Label>(*this);
}

Label& Label::setText(std::string_view text) {
    if (text == this->text()) return *this;
    runs_.front().text = text;
    reflow();
    return *this;
}

Label& Label::setFontSize(float size) {
    if (std::exchange(runs_.front().fontSize, size) != size) reflow();
    return *this;
}

Label& Label::setFont(std::string_view file) {
    if (file == font()) return *this;
    runs_.front().font = file;
    reflow();
    return *this;
}

RichText::RichText(const TextFormat& format) : TextNode({}) {
    setFormat(format);
}

std::unique_ptr<Node> RichText::clone() const {
    return std::make_unique<RichText>(*this);
}

RichText& RichText::setRuns(std::vector<TextRun> runs) {
    runs_ = std::move(runs);
    reflow();
    return *this;
}

std::string RichText::plainText() const {
    std::string text;
    // Tests whether a gap is set, not its height, so a gap of 0 also breaks the line.
    for (const TextRun& run : runs_) text += run.gapHeight ? "\n" : run.text;
    return text;
}

}  // namespace vorthane::engine
