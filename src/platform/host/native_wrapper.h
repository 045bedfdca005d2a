#pragma once

#include <string>

#include "platform/host/host.h"

namespace vorthane {

/// How the game asks its host for a service.
class [[gnu::visibility("default")]] NativeWrapper {
public:
    /// The host must stay alive until it is replaced. Null leaves the game with no services.
    static void installHost(Host * host);
    static Host& host();

    static std::string getLanguage();
    static void gotoReview() {
        host().gotoReview();
    }

    /// Answers where the picture was put, when the player needs telling.
    static std::string share(const std::string& text, const std::string& title, const std::string& imagePath) {
        return host().share(text, title, imagePath);
    }
    static void copyToExternal(const ExportedFile& first, const ExportedFile& second = {}) {
        host().copyToExternal(first, second);
    }

    /// Ends in `HostEvents::gameServiceLogin`, on a host that has a game service.
    static void login() {
        host().login();
    }
    /// "G" and the game service's player id; "G" alone without an account.
    static std::string getGamePlayerId();
    static void unlockAchievement(const std::string& id) {
        host().unlockAchievement(id);
    }

    static bool canShowUnityAds() {
        return host().isVideoAvailable();
    }
    /// Ends in `HostEvents::videoCompleted`.
    static void presentUnityAds() {
        host().presentVideo();
    }
};

}  // namespace vorthane
