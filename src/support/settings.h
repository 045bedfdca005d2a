#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "support/files.h"

namespace vorthane {

inline constexpr std::uint16_t gameServerPort = 4778;

/// The key that client and server scramble their packets with.
using PacketKey = std::array<std::uint8_t, 16>;

inline constexpr PacketKey defaultPacketKey{0x5B, 0xC2, 0x17, 0x8E, 0x64, 0xF9, 0x33, 0xA1,
                                            0x0D, 0x76, 0xE8, 0x4F, 0xB5, 0x29, 0x9C, 0xD3};

/// Reads a key written as 32 hexadecimal digits.
std::optional<PacketKey> parsePacketKey(std::string_view hexDigits);

/// What the program was started with. Filled once, before the game starts.
struct Settings {
    /// The writable folder: saves, device id, the built-in server's database.
    std::string saveFolder;
    /// The compiled content.
    std::string assetFolder = findAssetFolder();
    /// Tools that play thousands of throw-away games do not wait for the disk.
    Durability durability = Durability::Synced;

    std::string serverHost = "127.0.0.1";
    std::uint16_t serverPort = gameServerPort;
    PacketKey packetKey = defaultPacketKey;
    /// The scheme and host of the site with the privacy policy; empty when there is none.
    std::string privacyHost;

    std::string savePath(std::string_view name) const { return saveFolder + "/" + std::string(name); }
    std::string assetPath(std::string_view name) const { return assetFolder + "/" + std::string(name); }

    /// The content of the running program, in a build tree or under an install prefix.
    static std::string findAssetFolder();
};

Settings& settings();

}  // namespace vorthane
