/*
 * Parses packet keys, finds the asset folder and holds the program's one `Settings`, built on the
 * first call of `settings()`.
 */
#include "support/settings.h"

#include <charconv>

namespace vorthane {

std::optional<PacketKey> parsePacketKey(std::string_view hexDigits) {
    PacketKey key{};
    if (hexDigits.size() != 2 * key.size()) return std::nullopt;
    for (std::size_t i = 0; i < key.size(); ++i) {
        const std::string_view pair = hexDigits.substr(2 * i, 2);
        // Parsing stops at the first bad digit, so "4g" ends one character early and is refused.
        if (std::from_chars(pair.begin(), pair.end(), key[i], 16).ptr != pair.end()) return std::nullopt;
    }
    return key;
}

std::string Settings::findAssetFolder() {
    const std::string installed = programFolder() + "/../share/vorthane/assets";
    return fileExists(installed) ? installed : programFolder() + "/../assets";
}

Settings& settings() {
    static Settings current;
    return current;
}

}  // namespace vorthane
