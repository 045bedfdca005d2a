#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace vorthane {

/// The game server's clock, in Unix seconds: the device's clock plus the offset learned at login.
class ServerTime {
public:
    using Clock = std::function<std::int32_t()>;

    /// Starts afresh, unsynchronised, on the given device clock. Tools that step time pass their own.
    static void reset(Clock deviceClock = systemSeconds);
    static std::int32_t systemSeconds();

    static void syncTime(std::int32_t serverSeconds);
    static std::int32_t getSeconds();

    /// "04:00:00" for 14400. Hours do not wrap.
    static std::string convertHHMMSS(int seconds);
};

}  // namespace vorthane
