#pragma once

#include <optional>

#include "state/account.h"

namespace vorthane::server {

/// An account as the server keeps it.
struct ServerAccount : Account {
    ServerAccount();

    /// Empty when the bytes are not a stored account.
    static std::optional<ServerAccount> fromBytes(ByteSpan bytes);
    Bytes toBytes() const;

    /// For each mode, whether the current run has been reported over. It earns no further box.
    PerMode<bool> runEnded{};
};

}  // namespace vorthane::server
