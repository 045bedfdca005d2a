#pragma once

#include <span>
#include <string_view>

#include "state/text_id.h"
#include "ui/popup/popup_window.h"

namespace vorthane::engine {
class Timeline;
}

namespace vorthane {

struct StoryLine {
    TextId text;
    std::string_view label;
};

/// A screen that plays its layout's timeline once, to music, and far faster while a finger is held on it.
class StoryScreen : public PopupWindow {
public:
    bool onTouchBegan(const engine::Touch&) override;
    void onTouchEnded(const engine::Touch&) override;
    void onTouchCancelled(const engine::Touch& touch) override { onTouchEnded(touch); }
    void afterCloseAnimation() override;

protected:
    StoryScreen(std::string_view layoutFile, std::span<const StoryLine> lines, TextId music);

    /// The last frame has been reached.
    virtual void onAfterAnimation() = 0;
    /// Holds the picture, so that the last frame never comes.
    void stopStory();

private:
    engine::Timeline* timeline_ = nullptr;
};

}  // namespace vorthane
