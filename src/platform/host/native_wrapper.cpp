/*
 * Sends the game's requests to the installed host, or to a plain `Host` when there is none, and
 * cuts the returned strings to a fixed length.
 */
#include "platform/host/native_wrapper.h"

namespace vorthane {
namespace {

constexpr std::size_t longestLanguage = 7;
constexpr std::size_t longestPlayerId = 394;

Host hostWithoutServices;
Host* installedHost = nullptr;

}  // namespace

void NativeWrapper::installHost(Host* host) {
    installedHost = host;
}

Host& NativeWrapper::host() {
    return installedHost ? *installedHost : hostWithoutServices;
}

std::string NativeWrapper::getLanguage() {
    return host().language().substr(0, longestLanguage);
}

std::string NativeWrapper::getGamePlayerId() {
    // The prefix is added after the cut, so the result has at most 395 characters.
    return "G" + host().playerId().substr(0, longestPlayerId);
}

}  // namespace vorthane
