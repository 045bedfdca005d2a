#pragma once

namespace vorthane {

enum class ConnectionStatus {
    Connecting = -1,
    Connected = -2,
    Failed = -3,  ///< The connection could not be made.
    Closed = -4,
    ReplyReady = -5,
    Idle = -6,
};

}  // namespace vorthane
