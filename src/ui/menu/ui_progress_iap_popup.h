#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "ui/popup/popup_window.h"

namespace vorthane {

struct InAppPurchaseResult;

/// Keeps the player out while the host's store sells a pack, and passes the receipt on to the server, whose reply
/// closes it.
class UIProgressIAPPopup : public PopupWindow {
public:
    static std::unique_ptr<UIProgressIAPPopup> create();

    UIProgressIAPPopup();

    /// Starts the purchase. The overlay must be open, and may be closed again by the time that this returns.
    void setItemProductId(std::string_view productId);

    void onSystemBackKey() override {}

private:
    void onPurchaseResult(const InAppPurchaseResult& result);
    void sendReceipt(const InAppPurchaseResult& result);

    std::string productId_;
    bool awaitingStore_ = false;
};

}  // namespace vorthane
