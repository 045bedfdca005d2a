/*
 * Tells the server's time by adding a stored offset to a replaceable device clock; until
 * `syncTime` sets the offset, the device's time is given unchanged.
 */
#include "state/server_time.h"

#include <ctime>
#include <optional>

#include "state/text_format.h"

namespace vorthane {
namespace {

constexpr int secondsPerMinute = 60;
constexpr int secondsPerHour = 3600;

ServerTime::Clock deviceSeconds = ServerTime::systemSeconds;
std::optional<std::int64_t> offset;

}  // namespace

void ServerTime::reset(Clock deviceClock) {
    deviceSeconds = std::move(deviceClock);
    offset.reset();
}

std::int32_t ServerTime::systemSeconds() {
    return static_cast<std::int32_t>(std::time(nullptr));
}

void ServerTime::syncTime(std::int32_t serverSeconds) {
    // With the server at 1000 and the device at 940 the offset is 60, so device time 950 later
    // gives 1010.
    offset = std::int64_t{serverSeconds} - deviceSeconds();
}

std::int32_t ServerTime::getSeconds() {
    return static_cast<std::int32_t>(deviceSeconds() + offset.value_or(0));
}

std::string ServerTime::convertHHMMSS(int seconds) {
    return SPRINTF2("%02d:%02d:%02d", seconds / secondsPerHour, seconds % secondsPerHour / secondsPerMinute,
                    seconds % secondsPerMinute);
}

}  // namespace vorthane
