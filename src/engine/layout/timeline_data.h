#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/sprite_frame.h"

namespace vorthane::engine {

class Node;

/// How a value travels from the key before.
enum class Easing : std::uint8_t { Linear, In, Out, InOut, Back, Step };

struct Keyframe {
    float frame = 0;
    std::array<float, 3> value{};
    FramePtr picture{};
    Easing easing = Easing::Linear;
};

/// One property of one node over time.
struct Track {
    enum class Property : std::uint8_t { Position, X, Y, Scale, Rotation, Opacity, Color, Visible, Picture, Emitting };

    std::string path;  ///< From the node that the timeline runs on; empty for that node itself.
    Property property = Property::Position;
    std::vector<Keyframe> keys;  ///< In order of time, and at least one.

    /// The last key at or before the frame, or else the first.
    std::size_t keyAt(float frame) const;
    /// Whether the property jumps from key to key.
    bool isStepped() const { return property >= Property::Visible; }
    void apply(Node& node, float frame) const;
};

struct FrameRange {
    int first = 0;
    int last = 0;
};

struct TimelineData {
    int length = 0;
    std::map<std::string, FrameRange, std::less<>> animations;
    std::vector<Track> tracks;
};

}  // namespace vorthane::engine
