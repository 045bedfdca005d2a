#pragma once

#include <memory>

#include "ui/popup/popup_window.h"

namespace vorthane {

enum class OptionMode { MainMenu = 0, Run = 1 };

/// The options. A change takes effect at once, and is saved when the window closes.
class UIOptionPopup : public PopupWindow {
public:
    static std::unique_ptr<UIOptionPopup> create(OptionMode mode);

    explicit UIOptionPopup(OptionMode mode);

    void onSystemBackKey() override;

private:
    void updateButtons();
    void switchMusic();
    void switchEffects();
    void switchFastMode();
    void raiseBrightness();
    void saveAndExit();

    OptionMode mode_;
    engine::Node& layout_;
};

}  // namespace vorthane
