#pragma once

#include <memory>

#include "platform/net/packet_type.h"
#include "rules/item/item_type.h"
#include "ui/popup/popup_window.h"

namespace vorthane {

/// Announces a memory box that the server has just granted. It leads on to the next floor, or to the main menu.
class UIGetCrystal : public PopupWindow {
public:
    static std::unique_ptr<UIGetCrystal> create(ItemType box, NewBoxKind kind);

    UIGetCrystal(ItemType box, NewBoxKind kind);

    void onSystemBackKey() override;
    bool onTouchBegan(const engine::Touch&) override;

private:
    NewBoxKind kind_;
};

}  // namespace vorthane
