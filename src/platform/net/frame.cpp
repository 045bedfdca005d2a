/*
 * Puts a length before each scrambled body, and finds the bodies again in a stream gathered in
 * `pending_`. Call `takeBody` only while `state` answers `Ready`.
 */
#include "platform/net/frame.h"

namespace vorthane {

Bytes makeFrame(ByteSpan body) {
    ByteWriter out(ByteOrder::Big);
    out.u16(body.size() + KTRCoder::overhead);
    out.bytes(KTRCoder::encode(body));
    return out.take();
}

void FrameAssembler::append(ByteSpan bytes) {
    pending_.insert(pending_.end(), bytes.begin(), bytes.end());
}

FrameAssembler::State FrameAssembler::state() const {
    // Tested first, so a length of 8191, a frame of 8193 bytes, is refused without waiting for its
    // content.
    if (announcedSize() > largestFrame) return State::Oversized;
    return pending_.size() >= announcedSize() ? State::Ready : State::Incomplete;
}

std::optional<Bytes> FrameAssembler::takeBody() {
    const auto end = pending_.begin() + static_cast<std::ptrdiff_t>(announcedSize());
    auto body = KTRCoder::decode({pending_.begin() + frameHeaderSize, end});
    // Bytes of a following frame stay for the next call.
    pending_.erase(pending_.begin(), end);
    return body;
}

std::size_t FrameAssembler::announcedSize() const {
    return frameHeaderSize + ByteReader(pending_, ByteOrder::Big).u16();
}

}  // namespace vorthane
