#pragma once

#include <string>

#include "engine/text/label.h"
#include "engine/widget/widget.h"

namespace vorthane::engine {

/// One line that the player types into. The frontmost field that is shown and enabled has the keyboard.
class TextField : public Widget {
public:
    TextField();
    std::unique_ptr<Node> clone() const override;

    std::string text() const;
    void setText(std::string_view text);
    /// Shown, faintly, while the field is empty.
    void setPlaceholder(std::string text);
    /// In characters.
    void setMaxLength(std::size_t length);
    /// For setting the font; the field keeps its text.
    Label& label() { return label_; }

    bool onTextInput(std::string_view utf8) override;
    bool onBackspace() override;
    void update(float seconds) override { sinceEdit_ += seconds; }

protected:
    void onSizeChanged() override { label_.setPosition(centre()); }
    void draw(DrawList& list, const DrawState& state) override;

private:
    void append(std::string_view utf8);
    void showText();

    Label label_;
    std::u32string characters_;
    std::string placeholder_;
    std::size_t maxLength_ = 64;
    float sinceEdit_ = 0;
};

}  // namespace vorthane::engine
