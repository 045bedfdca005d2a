#pragma once

#include <jni.h>

#include "platform/host/host.h"

namespace vorthane {

/// The services of the Java wrapper activity that has loaded the library. One that it lacks gives `Host`'s default.
class JniHost final : public Host {
public:
    explicit JniHost(JavaVM& machine) : machine_(machine) {}

    /// The platform's secure id; empty when it cannot be had.
    std::string deviceId();

    std::string language() override;
    void gotoReview() override;
    std::string share(const std::string& text, const std::string& title, const std::string& imagePath) override;
    void copyToExternal(const ExportedFile& first, const ExportedFile& second) override;
    void login() override;
    std::string playerId() override;
    void unlockAchievement(const std::string& id) override;
    bool isVideoAvailable() override;
    void presentVideo() override;
    std::optional<std::string> productPrice(const std::string& productId) override;
    bool purchaseProduct(const std::string& productId) override;

private:
    JavaVM& machine_;
    std::string language_;
};

}  // namespace vorthane
