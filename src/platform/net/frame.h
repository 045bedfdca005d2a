#pragma once

#include <cstdint>

#include "state/ktr_coder.h"

// On the wire, in both directions, a packet is a frame: a big-endian uint16 length, then that many scrambled bytes.

namespace vorthane {

inline constexpr std::size_t frameHeaderSize = 2;
inline constexpr std::size_t largestFrame = 8192;
inline constexpr std::size_t largestBody = largestFrame - frameHeaderSize - KTRCoder::overhead;

/// The body must be no longer than `largestBody`.
Bytes makeFrame(ByteSpan body);

/// Cuts a stream of bytes, which may arrive in any pieces, into packets.
class FrameAssembler {
public:
    enum class State { Incomplete, Ready, Oversized };

    void append(ByteSpan bytes);
    State state() const;

    /// Takes the frame that is `Ready`. Empty when it was damaged on the way.
    std::optional<Bytes> takeBody();

private:
    std::size_t announcedSize() const;

    Bytes pending_;
};

}  // namespace vorthane
