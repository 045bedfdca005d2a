#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/color.h"
#include "engine/scene/sprite_frame.h"

namespace vorthane::engine {

/// What an animation can change. A bone has the first five, a slot the rest.
enum class Channel : std::uint8_t { X, Y, Rotation, ScaleX, ScaleY, Red, Green, Blue, Alpha };

inline constexpr std::size_t channelsPerBone = 5;
inline constexpr std::size_t channelsPerSlot = 4;

/// How a value arrives at a key.
enum class KeyEase : char { Both = 'e', In = 'i', Out = 'o', Linear = 'l', Step = 's', Overshoot = 'b' };

struct Curve {
    struct Key {
        float time = 0;
        float value = 0;
        KeyEase ease = KeyEase::Linear;
    };

    /// The place in a pose (`SkeletonData::poseIndex`) that the curve sets.
    std::size_t target = 0;
    /// Never empty.
    std::vector<Key> keys;

    float valueAt(float time) const;
};

/// A name at a moment: a frame event, or the attachment that a slot shows from then on.
struct Cue {
    float time = 0;
    std::string name;
};

struct Animation {
    struct Show {
        std::size_t slot = 0;
        std::vector<Cue> keys;
    };

    std::string name;
    /// Above zero.
    float duration = 0;
    std::vector<Curve> curves;
    std::vector<Show> shows;
    /// In order of time, none after the end.
    std::vector<Cue> events;
};

/// A picture on a bone.
struct Attachment {
    FramePtr frame;
    /// From the frame's space to the bone's.
    Transform placement;
};

struct Skin {
    std::string name;
    /// Each bone's resting place in its parent's space.
    std::vector<Vec2> bones;
    /// For each slot, its attachments by name. The usual one has the empty name.
    std::vector<std::map<std::string, Attachment, std::less<>>> attachments;
};

/// The unchanging part of a skeleton, shared by all nodes that show it.
struct SkeletonData {
    struct Bone {
        std::string name;
        /// An earlier bone, or -1.
        int parent = -1;
    };

    struct Slot {
        std::string name;
        std::size_t bone = 0;
        /// The sheet frame shown where the skin has nothing.
        std::string picture;
        /// How a sheet frame, taken by its centre, sits on the bone.
        Transform framePlacement;
        BlendMode blend = BlendMode::Normal;
    };

    /// Reads the files at the first call. A missing or malformed skeleton is reported and comes back empty.
    static std::shared_ptr<const SkeletonData> load(std::string_view skeletonFile, std::string_view atlasFile);

    std::size_t poseIndex(std::size_t boneOrSlot, Channel channel) const;

    std::vector<Bone> bones;
    /// Back to front.
    std::vector<Slot> slots;
    /// Never empty. A new node wears the first.
    std::vector<Skin> skins;
    std::map<std::string, Animation, std::less<>> animations;
    /// Every channel of every bone and slot, as it is when no animation sets it.
    std::vector<float> restPose;
    /// Seconds over which one animation blends into the next, unless the node is told otherwise.
    float defaultMix = 0;
};

/// The index of the entry with that name; the size of the list when there is none.
template <class Named>
std::size_t indexByName(const std::vector<Named>& list, std::string_view name) {
    std::size_t index = 0;
    while (index < list.size() && list[index].name != name) ++index;
    return index;
}

}  // namespace vorthane::engine
