#pragma once

#include <optional>
#include <string>

namespace vorthane {

/// The store may send codes other than these.
enum class PurchaseCode { Failed = -1, Completed = 0, Cancelled = 1, Refused = 2 };

struct [[gnu::visibility("default")]] InAppPurchaseResult {
    std::string productId;
    PurchaseCode resultCode = PurchaseCode::Failed;
    std::string receipt;
    std::string transactionId;
};

/// The host's store. The game grants nothing itself: it passes a receipt on to the server.
class [[gnu::visibility("default")]] InAppPurchase {
public:
    using OptionalText = std::optional<std::string>;

    /// Whether this host has a store at all.
    static bool isAvailable(const std::string& productId);
    static std::string getLocalizedPrice(const std::string& productId);

    /// Always ends in one `HostEvents::purchaseResult`, which may come before this returns: listen first.
    static void requestPurchaseProduct(const std::string& productId);

    static void callbackFromIAPManager(PurchaseCode code, const OptionalText& receipt,
                                       const OptionalText& transactionId, const OptionalText& productId);
};

}  // namespace vorthane
