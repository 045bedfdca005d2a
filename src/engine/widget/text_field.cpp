/*
 * Edits a line of text held as UTF-32, so that backspace and the length limit count code points
 * and not bytes. Typed text and setText both end in append, which filters and limits the
 * characters. Each edit then calls showText, which puts the text or the placeholder in the label
 * and restarts the caret's blink.
 */
#include "engine/widget/text_field.h"

#include "engine/render/draw_list.h"
#include "engine/text/font.h"
#include "engine/text/utf8.h"

namespace vorthane::engine {
namespace {

constexpr std::uint8_t placeholderOpacity = 110;
constexpr float caretPeriod = 1;
constexpr float caretWidth = 2;

}  // namespace

TextField::TextField() {
    setUpdating(true);
}

std::unique_ptr<Node> TextField::clone() const {
    return std::make_unique<TextField>(*this);
}

std::string TextField::text() const {
    return encodeUtf8(characters_);
}

void TextField::setText(std::string_view text) {
    characters_.clear();
    append(text);
}

void TextField::setPlaceholder(std::string text) {
    placeholder_ = std::move(text);
    showText();
}

void TextField::setMaxLength(std::size_t length) {
    maxLength_ = length;
    // Adding the present text again cuts it to a shorter limit.
    setText(text());
}

bool TextField::onTextInput(std::string_view utf8) {
    if (!isUsable()) return false;
    append(utf8);
    return true;
}

bool TextField::onBackspace() {
    if (!isUsable()) return false;
    if (!characters_.empty()) characters_.pop_back();
    showText();
    return true;
}

void TextField::append(std::string_view utf8) {
    const Font* font = Font::get(label_.font());
    for (const char32_t character : decodeUtf8(utf8)) {
        // Control characters, such as a line break, and characters that the font lacks are
        // dropped. Without a font nothing is accepted.
        const bool canShow = character >= U' ' && font && font->provides(character);
        if (canShow && characters_.size() < maxLength_) characters_ += character;
    }
    showText();
}

void TextField::showText() {
    sinceEdit_ = 0;
    label_.setText(characters_.empty() ? placeholder_ : text());
    label_.setOpacity(characters_.empty() ? placeholderOpacity : opaque);
}

void TextField::draw(DrawList& list, const DrawState& state) {
    label_.visit(list, state);
    // The caret shows in the first half of each second since the last edit: at 0.3 it is drawn, at
    // 0.7 it is not.
    if (!isUsable() || std::fmod(sinceEdit_, caretPeriod) > caretPeriod / 2) return;
    const Rect line = label_.boundingBox();
    // In an empty field the caret stands before the placeholder, otherwise after the text.
    const float x = characters_.empty() ? line.x - 2 * caretWidth : line.right() + caretWidth;
    list.addRect({}, state.transform, {x, centre().y - label_.fontSize() / 2, caretWidth, label_.fontSize()}, {},
                 state.tint);
}

}  // namespace vorthane::engine
