#pragma once

#include <memory>

#include "ui/menu/story_screen.h"

namespace vorthane {

/// The story after the last floor. It cannot be left early, and leads to the run's results.
class UIEnding : public StoryScreen {
public:
    static std::unique_ptr<UIEnding> create();

    UIEnding();

    void onSystemBackKey() override {}

private:
    void onAfterAnimation() override;
};

}  // namespace vorthane
