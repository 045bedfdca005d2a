/*
 * Turns a skeleton file into read-only data that nodes can share, with the names of bones and
 * slots resolved to indices. `load` makes the atlas's frames known first, since skins look up
 * their frames while they are read, and then parses the skeleton inside the asset cache. Bones and
 * slots are read before skins, and skins before animations, because the later readers need the
 * finished lists. A fault in any reader is thrown up to `load`, which gives back an empty skeleton
 * instead. At play time `poseIndex` says where a channel lies in a flat pose and `Curve::valueAt`
 * what belongs there.
 */
#include "engine/skeleton/skeleton_data.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/asset_json.h"
#include "engine/scene/director.h"

namespace vorthane::engine {
namespace {

using nlohmann::json;

/// Marks in the asset cache that an atlas's frames are known.
struct LoadedAtlas {};

/// An update goes round a loop lap by lap, so a lap of next to no time would hold it for ever.
constexpr float shortestAnimation = 0.001f;

// Must keep the order of `Channel`, because `readCurve` casts a name's position in this list
// straight to the enum.
constexpr std::string_view channelNames[] = {"x", "y", "rot", "sx", "sy", "red", "green", "blue", "alpha"};

float eased(KeyEase ease, float t) {
    constexpr float overshoot = 1.7f;
    const float left = 1 - t;
    switch (ease) {
        case KeyEase::Both: return t * t * (3 - 2 * t);
        case KeyEase::In: return t * t;
        case KeyEase::Out: return 1 - left * left;
        // The old value holds until the key's own moment, when `valueAt` takes that key as the
        // last one passed.
        case KeyEase::Step: return 0;
        // Starts at 0 and ends at 1 but goes past 1 on the way: at t = 0.5 it gives 1.0875.
        case KeyEase::Overshoot: return 1 - left * left * ((overshoot + 1) * left - overshoot);
        case KeyEase::Linear: break;
    }
    // A letter that matches no `KeyEase` also ends here and so counts as linear.
    return t;
}

void require(bool condition, const std::string& complaint) {
    if (!condition) throw std::runtime_error(complaint);
}

template <class Named>
std::size_t readIndex(const std::vector<Named>& list, const std::string& name) {
    const std::size_t index = indexByName(list, name);
    require(index < list.size(), "unknown bone or slot " + name);
    return index;
}

Vec2 readPoint(const json& point) {
    return {point.at(0), point.at(1)};
}

// Pulls late cues back to the end, where playing can still reach them: at a duration of 1, a cue
// at 1.02 moves to 1. The order is checked after that, and equal times pass.
std::vector<Cue> readCues(const json& list, float duration) {
    std::vector<Cue> cues;
    for (const json& cue : list) cues.push_back({std::min(cue.at(0).get<float>(), duration), cue.at(1)});
    require(std::ranges::is_sorted(cues, {}, &Cue::time), "keys out of order");
    return cues;
}

void readBonesAndSlots(const json& source, SkeletonData& data) {
    for (const json& bone : source.at("bones")) {
        const int parent = bone.at("parent");
        // Parents must come first so that `placeBones` can work in one pass. The size is cast to
        // int because -1, the mark of a root, would turn into a huge number in an unsigned
        // comparison.
        require(parent < static_cast<int>(data.bones.size()), "a bone comes before its parent");
        data.bones.push_back({bone.at("name"), parent});
        // The offset is zero because the skin's resting place is added later. Values follow the
        // order of `Channel`, here and for the slots below, as `poseIndex` expects.
        data.restPose.insert(data.restPose.end(), {0, 0, 0, 1, 1});
    }
    for (const json& slot : source.at("slots")) {
        const float scale = slot.value("scale", 1.f);
        data.slots.push_back({slot.at("name"), readIndex(data.bones, slot.at("bone")), slot.value("picture", ""),
                              Transform::compose({}, slot.value("rotation", 0.f) * radiansPerDegree, {scale, scale}),
                              slot.value("additive", false) ? BlendMode::Additive : BlendMode::Normal});
        data.restPose.insert(data.restPose.end(), {1, 1, 1, slot.value("alpha", 1.f)});
    }
}

Skin readSkin(const json& source, const SkeletonData& data) {
    Skin skin{source.at("name"), {}, {}};
    for (const json& place : source.at("bones")) skin.bones.push_back(readPoint(place));
    require(skin.bones.size() == data.bones.size(), "a skin does not place every bone");

    skin.attachments.resize(data.slots.size());
    for (const json& attachment : source.at("attachments")) {
        // A second attachment with the same slot and name replaces the first.
        skin.attachments[readIndex(data.slots, attachment.at("slot"))][attachment.at("name")] = {
            director().frames().get(attachment.at("frame").get<std::string>()),
            Transform::translation(readPoint(attachment.at("corner")))};
    }
    return skin;
}

Curve readCurve(const json& source, const SkeletonData& data) {
    const auto* name = std::ranges::find(channelNames, source.at("channel").get<std::string>());
    require(name != std::end(channelNames), "unknown channel");
    const auto channel = static_cast<Channel>(name - channelNames);
    const std::string target = source.at("target");

    Curve curve;
    // Channels before `Red` belong to bones and the others to slots, so the channel decides in
    // which list the target is sought.
    curve.target =
        data.poseIndex(channel < Channel::Red ? readIndex(data.bones, target) : readIndex(data.slots, target), channel);
    for (const json& key : source.at("keys")) {
        curve.keys.push_back({key.at(0), key.at(1), KeyEase{key.at(2).get<std::string>().at(0)}});
    }
    require(!curve.keys.empty() && std::ranges::is_sorted(curve.keys, {}, &Curve::Key::time), "keys out of order");
    return curve;
}

Animation readAnimation(const std::string& name, const json& source, const SkeletonData& data) {
    Animation animation{.name = name, .duration = source.at("duration")};
    require(animation.duration >= shortestAnimation, name + " has no length");
    for (const json& curve : source.at("curves")) animation.curves.push_back(readCurve(curve, data));
    for (const json& show : source.at("shows")) {
        animation.shows.push_back(
            {readIndex(data.slots, show.at("target")), readCues(show.at("keys"), animation.duration)});
    }
    animation.events = readCues(source.at("events"), animation.duration);
    return animation;
}

SkeletonData readSkeleton(const json& source) {
    SkeletonData data;
    data.defaultMix = source.value("mix", 0.f);
    readBonesAndSlots(source, data);
    for (const json& skin : source.at("skins")) data.skins.push_back(readSkin(skin, data));
    require(!data.skins.empty(), "no skin");
    for (const auto& [name, animation] : source.at("animations").items()) {
        data.animations[name] = readAnimation(name, animation, data);
    }
    return data;
}

}  // namespace

// Takes the keys on either side of the time; before the first key or after the last, that key's
// value holds. Keys at 0 and 2 s give a fraction of 0.25 at 0.5 s. As `next` is strictly later
// than `time`, the divisor is above zero even when keys share a moment.
float Curve::valueAt(float time) const {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& last = next[-1];
    if (next == keys.end()) return last.value;
    return mix(last.value, next->value, eased(next->ease, (time - last.time) / (next->time - last.time)));
}

std::shared_ptr<const SkeletonData> SkeletonData::load(std::string_view skeletonFile, std::string_view atlasFile) {
    Assets& assets = director().assets();
    assets.cached<LoadedAtlas>(atlasFile, [&] {
        director().frames().addSheet(atlasFile);
        return std::make_shared<LoadedAtlas>();
    });
    return assets.cached<SkeletonData>(skeletonFile, [&] {
        try {
            if (const auto text = assets.read(skeletonFile)) {
                return std::make_shared<SkeletonData>(readSkeleton(parseAsset(*text)));
            }
        } catch (const std::exception& fault) {
            reportMalformed(skeletonFile, fault.what());
        }
        // One blank skin keeps the promise that `skins` is never empty, and it fits a skeleton
        // without bones or slots.
        return std::make_shared<SkeletonData>(SkeletonData{.skins = {Skin{}}});
    });
}

// The bones' channels come first, then the slots'. With 3 bones and 2 slots, the alpha of slot 1
// is at 15 + 4 + 8 - 5 = 22, the last of 23 places; the 5 is taken off because slot channels are
// numbered after the bone channels. `bones` must be complete before this is called for a slot.
std::size_t SkeletonData::poseIndex(std::size_t boneOrSlot, Channel channel) const {
    const auto offset = static_cast<std::size_t>(channel);
    if (channel < Channel::Red) return boneOrSlot * channelsPerBone + offset;
    return bones.size() * channelsPerBone + boneOrSlot * channelsPerSlot + offset - channelsPerBone;
}

}  // namespace vorthane::engine
