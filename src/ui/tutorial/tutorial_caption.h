#pragma once

#include <functional>

#include "engine/scene/node.h"
#include "rules/item/item_type.h"
#include "state/text_id.h"

namespace vorthane::engine {
class Label;
}

namespace vorthane {

/// The tutorial's line of text on its band, with room for the picture of an item above it.
class TutorialCaption final : public engine::Node {
public:
    TutorialCaption();

    /// Each of these cancels what the one before it had still to do.
    void show(TextId text, ItemType icon);
    /// `seconds` includes the fades at both ends.
    void showFor(float seconds, TextId text, ItemType icon, std::function<void()> then);
    void fadeAway(std::function<void()> then);
    void hide();
    /// Moves down out of the way if it lies over this part of the screen.
    void keepClearOf(const engine::Rect& bounds);

    /// `None` while hidden.
    TextId text() const { return text_; }

private:
    engine::Label& label_;
    engine::Handle<engine::Node> item_;
    TextId text_ = TextId::None;
};

}  // namespace vorthane
