#pragma once

#include <memory>

#include "ui/popup/popup_window.h"

namespace vorthane {

/// The first screen. After a short pause a tap leads to the prologue, the main menu or back into the first run.
class UITitle : public PopupWindow {
public:
    /// How long taps are ignored.
    static constexpr float pauseSeconds = 1.2F;

    static std::unique_ptr<UITitle> create();

    UITitle();

    void appeared() override;
    void update(float seconds) override;
    void onTouchEnded(const engine::Touch&) override;
    void onSystemBackKey() override;

private:
    void resumeFirstRun();

    engine::Node* prompt_ = nullptr;
    float secondsOpen_ = 0;
};

}  // namespace vorthane
