#pragma once

#include <memory>

#include "ui/menu/story_screen.h"

namespace vorthane {

/// The story before the very first run, which starts when it ends.
class UIPrologue : public StoryScreen {
public:
    static std::unique_ptr<UIPrologue> create();

    UIPrologue();

    void onSystemBackKey() override;

private:
    void onAfterAnimation() override;
};

}  // namespace vorthane
