#include "state/ktr_coder.h"

#include <array>
#include <functional>
#include <numeric>

#include "support/random.h"
#include "support/settings.h"

namespace vorthane {
namespace {

/// A fixed shuffle of the 256 bytes. Every save file and every server depends on it: it must never change.
constexpr auto substitutionTable = [] {
    std::array<std::uint8_t, 256> table{};
    std::iota(table.begin(), table.end(), 0);
    RandomSource source(0x564F525448414E45);
    for (std::size_t last = table.size() - 1; last > 0; --last) {
        std::swap(table[last], table[source.next() % (last + 1)]);
    }
    return table;
}();

/// The salt has a source of its own, so that when a page or packet is written has no bearing on the game.
std::uint8_t drawSalt() {
    thread_local RandomSource source(unpredictableSeed());
    const float unit = static_cast<float>(source.next31()) * 0x1p-31F;
    return static_cast<std::uint8_t>(static_cast<int>((2 * unit - 1) * 127));
}

std::uint8_t parityOf(ByteSpan data, std::uint8_t salt) {
    return std::accumulate(data.begin(), data.end(), salt, std::bit_xor<std::uint8_t>());
}

/// Masking twice with the same key and salt gives the data back.
Bytes mask(ByteSpan data, ByteSpan key, std::uint8_t salt) {
    Bytes masked(data.begin(), data.end());
    std::uint8_t index = salt;
    std::size_t position = 0;
    for (std::uint8_t& byte : masked) {
        index += key[position];
        byte ^= salt ^ substitutionTable[index];
        if (++position == key.size()) position = 0;
    }
    return masked;
}

}  // namespace

Bytes KTRCoder::encodeWithKey(ByteSpan data, ByteSpan key) {
    return encodeWithKey(data, key, drawSalt());
}

Bytes KTRCoder::encodeWithKey(ByteSpan data, ByteSpan key, std::uint8_t salt) {
    Bytes block = mask(data, key, salt);
    block.push_back(salt);
    block.push_back(parityOf(data, salt));
    return block;
}

std::optional<Bytes> KTRCoder::decodeWithKey(ByteSpan block, ByteSpan key) {
    if (block.size() < overhead) return std::nullopt;
    const std::size_t size = block.size() - overhead;
    const std::uint8_t salt = block[size];
    Bytes data = mask(block.first(size), key, salt);
    if (parityOf(data, salt) != block.back()) return std::nullopt;
    return data;
}

Bytes KTRCoder::encode(ByteSpan data) {
    return encodeWithKey(data, settings().packetKey);
}

std::optional<Bytes> KTRCoder::decode(ByteSpan block) {
    return decodeWithKey(block, settings().packetKey);
}

}  // namespace vorthane
