#pragma once

#include <optional>

#include "support/bytes.h"

namespace vorthane {

/// The reversible scrambler of save files and packets. It hides nothing from a determined reader; it keeps files on
/// their device and notices damage. Safe to call from any thread.
class KTRCoder {
public:
    /// A scrambled block is its data, a salt byte and a parity byte.
    static constexpr std::size_t overhead = 2;

    /// The key must not be empty.
    static Bytes encodeWithKey(ByteSpan data, ByteSpan key);
    static Bytes encodeWithKey(ByteSpan data, ByteSpan key, std::uint8_t salt);

    /// Empty when the block is too short or its parity is wrong.
    static std::optional<Bytes> decodeWithKey(ByteSpan block, ByteSpan key);

    /// The same, with the packet key of the settings.
    static Bytes encode(ByteSpan data);
    static std::optional<Bytes> decode(ByteSpan block);
};

}  // namespace vorthane
