/*
 * Fills a layout's labels, plays its timeline to music and calls onAfterAnimation at the last
 * frame. A held touch only raises the speed, to fifty times the normal, so the story still runs to
 * its end.
 */
#include "ui/menu/story_screen.h"

#include "engine/layout/timeline.h"
#include "ui/hud/ui_layer.h"
#include "ui/popup/ui_common.h"

namespace vorthane {
namespace {

constexpr float heldSpeed = 50;

}  // namespace

StoryScreen::StoryScreen(std::string_view layoutFile, std::span<const StoryLine> lines, TextId music) {
    UILayer::setBackground(*this, false);

    engine::Node& layout = addLayout(layoutFile);
    for (const StoryLine& line : lines) findTextAndSetText(layout, line.label, line.text);

    timeline_ = &engine::timelineOf(layout);
    timeline_->setLastFrameCall([this] { onAfterAnimation(); });
    timeline_->playAll();
    uiLayer().playSoundBG(music);
}

bool StoryScreen::onTouchBegan(const engine::Touch&) {
    timeline_->setSpeed(heldSpeed);
    return true;
}

void StoryScreen::onTouchEnded(const engine::Touch&) {
    timeline_->setSpeed(1);
}

void StoryScreen::afterCloseAnimation() {
    // Stopping here, not when closing begins, lets the music last through the closing animation.
    uiLayer().stopSoundBG();
}

void StoryScreen::stopStory() {
    timeline_->holdAt(timeline_->currentFrame());
}

}  // namespace vorthane
