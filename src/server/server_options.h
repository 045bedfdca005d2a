#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "state/server_time.h"
#include "support/files.h"
#include "support/random.h"

namespace vorthane::server {

/// Asks the store whether a purchase is real.
using ReceiptVerifier =
    std::function<bool(std::string_view productId, std::string_view transactionId, std::string_view receipt)>;

struct ServerOptions {
    std::string databasePath;
    Durability durability = Durability::Synced;

    std::string address = "127.0.0.1";
    /// 0 takes any free port.
    std::uint16_t port = 0;
    /// A connection that has not sent a whole request for this long is dropped.
    std::chrono::milliseconds idleLimit = std::chrono::seconds(30);

    /// Without one, every receipt is refused. Like `clock`, it is called on the server's thread.
    ReceiptVerifier verifyReceipt;
    ServerTime::Clock clock = ServerTime::systemSeconds;
    /// Decides which boxes are granted; user ids do not depend on it.
    std::uint64_t seed = unpredictableSeed();
};

}  // namespace vorthane::server
