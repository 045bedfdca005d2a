#pragma once

#include <any>
#include <functional>
#include <string_view>

namespace vorthane {

/// Carries what the host has to tell to whoever listens: the application passes it on as named events of the engine.
/// Main thread only.
class [[gnu::visibility("default")]] HostEvents {
public:
    static constexpr std::string_view gameServiceLogin = "___ongcli___";
    /// Holds an int: 0 when the video was watched to its end.
    static constexpr std::string_view videoCompleted = "___onuac___";
    /// Holds an `InAppPurchaseResult`.
    static constexpr std::string_view purchaseResult = "___ketral___iap_event";
    static constexpr std::string_view shareFinished = "___share_finished_event___";
    static constexpr std::string_view socialLogin = "___facebook_logged_in___";
    static constexpr std::string_view socialProfileChanged = "___facebook_change_profile___";

    using Sink = std::function<void(std::string_view name, const std::any& data)>;

    static void setSink(Sink sink);
    static void post(std::string_view name, const std::any& data = {});
};

}  // namespace vorthane
