/*
 * Carries one store purchase from request to receipt. setItemProductId sets awaitingStore_ and
 * asks the store, the purchaseResult event leads to onPurchaseResult, and sendReceipt passes the
 * receipt on after a short delay. A cancelled purchase just closes the overlay, while the failures
 * handled here also open a notice.
 */
#include "ui/menu/ui_progress_iap_popup.h"

#include "platform/host/host_events.h"
#include "platform/host/in_app_purchase.h"
#include "platform/net/game_net.h"
#include "text/server_notices.h"
#include "ui/hud/ui_layer.h"
#include "ui/menu/ui_store_popup.h"
#include "ui/popup/ui_common.h"
#include "ui/popup/ui_message_box.h"

namespace vorthane {
namespace {

/// Lets the game come back to the front from the store's own screen.
constexpr float sendDelay = 0.2F;

void closeAsFailed() {
    uiLayer().closePopup(false);
    UIMessageBox::open(MessageBoxKind::Notice, Text::NoticeReceiptRefused);
}

}  // namespace

std::unique_ptr<UIProgressIAPPopup> UIProgressIAPPopup::create() {
    return std::make_unique<UIProgressIAPPopup>();
}

UIProgressIAPPopup::UIProgressIAPPopup() {
    addDialog("popup_purchase.csb");
    listen(std::string(HostEvents::purchaseResult), [this](const std::any& data) {
        if (const auto* result = std::any_cast<InAppPurchaseResult>(&data)) onPurchaseResult(*result);
    });
}

void UIProgressIAPPopup::setItemProductId(std::string_view productId) {
    productId_ = productId;
    // Set before the request, because the result may arrive while that call is still running.
    awaitingStore_ = true;
    InAppPurchase::requestPurchaseProduct(productId_);
}

void UIProgressIAPPopup::onPurchaseResult(const InAppPurchaseResult& result) {
    // Reading the flag also clears it, so a second result for the same request is dropped.
    if (!std::exchange(awaitingStore_, false)) return;

    if (result.resultCode == PurchaseCode::Cancelled) return uiLayer().closePopup(false);
    if (result.resultCode != PurchaseCode::Completed || result.productId != productId_) return closeAsFailed();
    // The lambda copies the result, since the reference need not outlive the event.
    after(sendDelay, [this, result] { sendReceipt(result); });
}

void UIProgressIAPPopup::sendReceipt(const InAppPurchaseResult& result) {
    const int pack = UIStorePopup::getIAPItemIndex(productId_);
    if (!uiLayer().gameNet().prepareInAppBilling(pack, result.receipt, result.transactionId)) return closeAsFailed();
    uiLayer().sendPacket();
}

}  // namespace vorthane
