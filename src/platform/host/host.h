#pragma once

#include <optional>
#include <span>
#include <string>

namespace vorthane {

/// A file to be copied out of the save folder.
struct ExportedFile {
    std::string path;
    std::string name;
};

/// The services of the machine that the game runs on. As it stands, this is a host that has none of them; a real one
/// overrides those it has. Results that take time come back through `HostEvents`.
class Host {
public:
    virtual ~Host() = default;

    /// A two-letter code; empty when unknown.
    virtual std::string language() { return {}; }
    virtual void gotoReview() {}

    /// Answers where the picture was put, when the player needs telling.
    virtual std::string share(const std::string& /*text*/, const std::string& /*title*/,
                              const std::string& /*imagePath*/) {
        return {};
    }
    virtual void copyToExternal(const ExportedFile& /*first*/, const ExportedFile& /*second*/) {}

    virtual void login() {}
    /// Empty without a game-service account.
    virtual std::string playerId() { return {}; }
    virtual void unlockAchievement(const std::string& /*id*/) {}

    virtual bool isVideoAvailable() { return false; }
    virtual void presentVideo() {}

    /// Empty when there is no store to ask.
    virtual std::optional<std::string> productPrice(const std::string& /*productId*/) { return std::nullopt; }
    /// False when there is no store, so that no result will come.
    virtual bool purchaseProduct(const std::string& /*productId*/) { return false; }
};

}  // namespace vorthane
