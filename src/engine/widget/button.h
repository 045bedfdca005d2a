#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/sprite_frame.h"
#include "engine/text/label.h"
#include "engine/widget/widget.h"

namespace vorthane::engine {

/// A picture stretched over the widget, with a title in its middle. While pressed, what it carries sinks a little.
class Button : public Widget {
public:
    struct Look {
        FramePtr normal{};
        FramePtr pressed{};              ///< Without one, the normal picture is darkened.
        FramePtr disabled{};             ///< Without one, the normal picture is shown.
        std::optional<Insets> insets{};  ///< In place of the pictures' own.
        std::optional<Color> disabledTitleColor{};
    };

    Button();
    std::unique_ptr<Node> clone() const override;

    /// Changes the normal picture, keeping the size.
    void setFrame(std::string_view frameName);
    /// The title is no child of the button, so it stays when the children are removed. It shrinks to fit.
    Label& title() { return title_; }
    const Label& title() const { return title_; }
    void setTitle(std::string_view text) { title_.setText(text); }

    Look look;

protected:
    void follow(const Touch& touch, TouchPhase phase) override;
    void onExit() override;
    void onSizeChanged() override;
    void draw(DrawList& list, const DrawState& state) override;

private:
    void drawFace(DrawList& list, DrawState state) const;

    Label title_;
};

}  // namespace vorthane::engine
