#pragma once

#include <memory>

#include "ui/popup/popup_window.h"

namespace vorthane::engine {
class Button;
}

namespace vorthane {

/// Asks whether to start a new run or to continue the saved one.
class UIMainmenuPopup : public PopupWindow {
public:
    static std::unique_ptr<UIMainmenuPopup> create();
    /// The open popup, or null.
    static UIMainmenuPopup* getInstance();

    UIMainmenuPopup();

    /// The button for a new run.
    engine::Button* getButton() const { return newGameButton_; }

    void appeared() override;
    void onSystemBackKey() override;
    void onTouchEnded(const engine::Touch&) override { onSystemBackKey(); }

private:
    void onNewGame();
    void onContinue();

    engine::Button* newGameButton_ = nullptr;
};

}  // namespace vorthane
