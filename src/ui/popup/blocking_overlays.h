#pragma once

// Windows that keep the player out while the game is busy. The heads-up layer shows them above its stack, not on it.

#include <memory>
#include <string_view>

#include "engine/text/label.h"
#include "ui/popup/popup_window.h"

namespace vorthane {

/// Invisible, but for one line of status.
class UIBlock : public PopupWindow {
public:
    static std::unique_ptr<UIBlock> create() { return std::make_unique<UIBlock>(); }

    void setText(std::string_view text);
    void onSystemBackKey() override {}

private:
    engine::Label* status_ = nullptr;
};

/// Veils the screen while a request to the game server runs.
class UIConnectingServer : public PopupWindow {
public:
    UIConnectingServer();

    void onSystemBackKey() override {}
};

}  // namespace vorthane
