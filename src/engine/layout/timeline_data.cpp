/*
 * Samples a keyframe track at one frame and writes the result to a node. The last key at or before
 * the frame is found by binary search, its value is held or blended towards the next key, and the
 * property decides which setter receives it. Nothing is kept between calls, so frames may be asked
 * for in any order.
 */
#include "engine/layout/timeline_data.h"

#include "engine/particle/particle_system.h"
#include "engine/scene/sprite.h"

namespace vorthane::engine {
namespace {

float ease(Easing easing, float t) {
    constexpr float overshoot = 1.7f;
    const float rest = 1 - t;
    switch (easing) {
        case Easing::Linear: return t;
        case Easing::In: return t * t;
        case Easing::Out: return 1 - rest * rest;
        case Easing::InOut: return t * t * (3 - 2 * t);
        // Passes the target and comes back: t = 0.5 gives 1 + 0.25 * (0.85 - 0.5) = 1.0875, while
        // t = 0 and t = 1 give exactly 0 and 1.
        case Easing::Back: return 1 + rest * rest * (overshoot * t - rest);
        case Easing::Step: return 0;
    }
    return t;
}

std::array<float, 3> between(const Keyframe& from, const Keyframe& to, float frame) {
    // The easing is that of the key being approached. `apply` comes here only with a frame
    // strictly between the two keys, so the divisor is above zero.
    const float fraction = ease(to.easing, (frame - from.frame) / (to.frame - from.frame));
    return {mix(from.value[0], to.value[0], fraction), mix(from.value[1], to.value[1], fraction),
            mix(from.value[2], to.value[2], fraction)};
}

std::uint8_t toByte(float value) {
    // `Back` can overshoot the range of a byte, and casting a float that does not fit is
    // undefined.
    return static_cast<std::uint8_t>(std::clamp(std::round(value), 0.f, 255.f));
}

void setPicture(Node& node, const FramePtr& picture) {
    if (auto* sprite = dynamic_cast<Sprite*>(&node)) sprite->setFrame(picture);
}

void setEmitting(Node& node, bool emitting) {
    if (auto* particles = dynamic_cast<ParticleSystem*>(&node)) emitting ? particles->start() : particles->stop();
}

}  // namespace

std::size_t Track::keyAt(float frame) const {
    // With keys at 0, 10 and 20, frame 10 gives index 1. Of several keys at the same frame, the
    // last one wins.
    const auto next = std::ranges::upper_bound(keys, frame, {}, &Keyframe::frame);
    return next == keys.begin() ? 0 : static_cast<std::size_t>(next - keys.begin() - 1);
}

void Track::apply(Node& node, float frame) const {
    const std::size_t index = keyAt(frame);
    const Keyframe& key = keys[index];
    // The last test also keeps `keys[index + 1]` below within the vector.
    const bool holds = isStepped() || frame <= key.frame || index + 1 == keys.size();
    const auto [first, second, third] = holds ? key.value : between(key, keys[index + 1], frame);
    switch (property) {
        case Property::Position: node.setPosition(first, second); break;
        case Property::X: node.setPosition(first, node.position().y); break;
        case Property::Y: node.setPosition(node.position().x, first); break;
        case Property::Scale: node.setScale(first, second); break;
        case Property::Rotation: node.setRotation(first); break;
        case Property::Opacity: node.setOpacity(toByte(first)); break;
        case Property::Color: node.setColor({toByte(first), toByte(second), toByte(third)}); break;
        case Property::Visible: node.setVisible(first != 0); break;
        case Property::Picture: setPicture(node, key.picture); break;
        case Property::Emitting: setEmitting(node, first != 0); break;
    }
}

}  // namespace vorthane::engine
