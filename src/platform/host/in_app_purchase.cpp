/*
 * Passes price and purchase requests to the installed host and reports outcomes as events. A
 * result from the store and a refusal by the host both go through callbackFromIAPManager, so
 * listeners get the same kind of event. Its texts are filled in or shortened first.
 */
#include "platform/host/in_app_purchase.h"

#include "platform/host/host_events.h"
#include "platform/host/native_wrapper.h"

namespace vorthane {
namespace {

constexpr std::size_t longestProductId = 255;
constexpr std::size_t longestReceipt = 8195;

std::string fieldOf(const InAppPurchase::OptionalText& text, std::size_t longest) {
    // Absent text becomes null_string. Longer text is cut: a product id of 300 bytes keeps its
    // first 255.
    return text.value_or("null_string").substr(0, longest);
}

}  // namespace

bool InAppPurchase::isAvailable(const std::string& productId) {
    return NativeWrapper::host().productPrice(productId).has_value();
}

std::string InAppPurchase::getLocalizedPrice(const std::string& productId) {
    return NativeWrapper::host().productPrice(productId).value_or("Querying");
}

void InAppPurchase::requestPurchaseProduct(const std::string& productId) {
    if (!NativeWrapper::host().purchaseProduct(productId)) {
        // After a refusal no answer will come from the store, so the failure is posted here,
        // before this returns.
        callbackFromIAPManager(PurchaseCode::Failed, std::nullopt, std::nullopt, productId);
    }
}

void InAppPurchase::callbackFromIAPManager(PurchaseCode code, const OptionalText& receipt,
                                           const OptionalText& transactionId, const OptionalText& productId) {
    HostEvents::post(HostEvents::purchaseResult,
                     InAppPurchaseResult{.productId = fieldOf(productId, longestProductId),
                                         .resultCode = code,
                                         .receipt = fieldOf(receipt, longestReceipt),
                                         .transactionId = fieldOf(transactionId, longestReceipt)});
}

}  // namespace vorthane
