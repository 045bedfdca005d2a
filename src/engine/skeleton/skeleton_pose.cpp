// How a skeleton looks at a moment: its pose, its attachments and its drawing.
#include <algorithm>
#include <cmath>

#include "engine/render/draw_list.h"
#include "engine/scene/director.h"
#include "engine/skeleton/skeleton_animation.h"

namespace vorthane::engine {

bool SkeletonAnimation::setSkin(std::string_view name) {
    const std::size_t index = indexByName(data_->skins, name);
    if (index == data_->skins.size()) return false;
    skin_ = &data_->skins[index];
    // Attachments set by hand are looked up again too, since the new skin may have its own picture
    // under the same name.
    for (SlotState& slot : slots_) slot.isResolved = false;
    poseIsStale_ = true;
    return true;
}

// Puts the picture straight into the slot and leaves the pose alone, as no bone moves. `chosen`
// holds a value even for an empty name, so the slot stays empty instead of going back to the
// animations.
bool SkeletonAnimation::setAttachment(std::string_view slot, std::string_view name) {
    const std::size_t index = indexByName(data_->slots, slot);
    if (index == slots_.size()) return false;
    // Looked up at once, so that a missing picture is reported even where nothing is ever drawn.
    slots_[index] = {.chosen = std::string(name), .isResolved = true, .shown = namedAttachment(index, name)};
    return true;
}

Transform SkeletonAnimation::boneTransform(std::string_view name) {
    if (!hasBone(name)) {
        reportMissing("bone", name);
        return {};
    }
    refreshPose();
    return boneTransforms_[indexByName(data_->bones, name)];
}

Rect SkeletonAnimation::figureBounds() {
    refreshPose();
    // Starts without a box, since an empty `Rect` at the origin would stretch the result to
    // include the origin.
    std::optional<Rect> all;
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        const Attachment& shown = slots_[i].shown;
        if (!shown.frame || slotTint(i).a == 0) continue;
        const Rect box = (boneTransforms_[data_->slots[i].bone] * shown.placement).bounds(shown.frame->bounds);
        const Rect before = all.value_or(box);
        const Vec2 corner{std::min(before.x, box.x), std::min(before.y, box.y)};
        // Takes the outer edges of both boxes: spans of 0 to 10 and -5 to 3 give a corner at -5
        // and a width of 15.
        all = {corner.x, corner.y, std::max(before.right(), box.right()) - corner.x,
               std::max(before.top(), box.top()) - corner.y};
    }
    return all.value_or(Rect{});
}

void SkeletonAnimation::draw(DrawList& list, const DrawState& state) {
    refreshPose();
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        const Attachment& shown = slots_[i].shown;
        if (!shown.frame) continue;
        const SkeletonData::Slot& slot = data_->slots[i];
        // Read from the right: frame to bone, bone to node, node to the space of `state`.
        const Transform transform = state.transform * boneTransforms_[slot.bone] * shown.placement;
        list.addFrame(*shown.frame, {transform, state.tint * slotTint(i), state.shader}, slot.blend);
    }
}

// Does the work once per change, however often the pose is asked for. Whatever alters the skin or
// a track's time must set `poseIsStale_`, or the old pose stays. `placeBones` reads what
// `sampleCurves` has written, so that order is fixed.
void SkeletonAnimation::refreshPose() {
    if (!poseIsStale_) return;
    poseIsStale_ = false;
    sampleCurves();
    placeBones();
    chooseAttachments();
}

void SkeletonAnimation::sampleCurves() {
    // Starting from rest lets a channel that no current animation sets fall back, rather than keep
    // its last value.
    pose_ = data_->restPose;
    // The map runs from low to high track numbers, so the higher track writes last and wins.
    // `ended` plays no part here: a track shapes the pose for as long as it has an animation.
    for (const auto& [index, track] : tracks_) {
        if (!track.current.animation) continue;
        for (const Curve& curve : track.current.animation->curves) pose_[curve.target] = curve.valueAt(track.lapTime);
    }
    // Goes by the total time because `lapTime` starts again with each lap, which would restart the
    // blend. A mix of zero seconds also returns here, before the division below.
    if (!mixingTrack_ || mixingTrack_->totalTime >= mixDuration_) return;

    for (std::size_t bone = 0; bone < data_->bones.size(); ++bone) {
        // A bone that has been right round blends the short way.
        const std::size_t rotation = data_->poseIndex(bone, Channel::Rotation);
        // From 350 to 10 degrees, the remainder of 340 is -20, so the blend starts at -10 and
        // turns 20 degrees instead of 340. The stored value shifts by whole turns only, so doing
        // this at each refresh is harmless.
        poseBeforeMix_[rotation] = pose_[rotation] + std::remainder(poseBeforeMix_[rotation] - pose_[rotation], 360.f);
    }
    const float fraction = mixingTrack_->totalTime / mixDuration_;
    // Blends the whole pose, slot colours included, so `poseBeforeMix_` must be as long as `pose_`
    // while a mix runs.
    for (std::size_t i = 0; i < pose_.size(); ++i) pose_[i] = mix(poseBeforeMix_[i], pose_[i], fraction);
}

void SkeletonAnimation::placeBones() {
    const Transform figure = Transform::compose({}, 0, {figureScale_, figureScale_});
    boneTransforms_.resize(data_->bones.size());
    for (std::size_t i = 0; i < data_->bones.size(); ++i) {
        const auto value = [&](Channel channel) { return pose_[data_->poseIndex(i, channel)]; };
        const Transform local = Transform::compose(skin_->bones[i] + Vec2{value(Channel::X), value(Channel::Y)},
                                                   value(Channel::Rotation) * radiansPerDegree,
                                                   {value(Channel::ScaleX), value(Channel::ScaleY)});
        const int parent = data_->bones[i].parent;
        // The parent's transform is already in place, as parents come earlier in the list. The
        // figure's scale enters at the roots alone and reaches the other bones through them.
        boneTransforms_[i] = (parent < 0 ? figure : boneTransforms_[parent]) * local;
    }
}

void SkeletonAnimation::chooseAttachments() {
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        SlotState& slot = slots_[i];
        const std::string* keyed = slot.chosen ? nullptr : keyedName(i);
        // Compares addresses, not text: the names live in the shared data, which stays put.
        // Lookups thus happen when the key changes or the skin does, not at each refresh.
        if (slot.isResolved && keyed == slot.keyed) continue;
        slot.keyed = keyed;
        slot.isResolved = true;
        if (slot.chosen) {
            slot.shown = namedAttachment(i, *slot.chosen);
        } else {
            slot.shown = keyed ? keyedAttachment(i, *keyed) : usualAttachment(i);
        }
    }
}

// The last cue at or before the track's lap time, from the highest track that has passed one. With
// cues at 0.2 and 0.6, a time of 0.6 gives the second and 0.1 gives none, which leaves a lower
// track's name in force. Null means that the slot shows its usual attachment.
const std::string* SkeletonAnimation::keyedName(std::size_t slot) const {
    const std::string* name = nullptr;
    for (const auto& [index, track] : tracks_) {
        if (!track.current.animation) continue;
        for (const Animation::Show& show : track.current.animation->shows) {
            if (show.slot != slot) continue;
            const auto next = std::ranges::upper_bound(show.keys, track.lapTime, {}, &Cue::time);
            if (next != show.keys.begin()) name = &next[-1].name;
        }
    }
    return name;
}

Attachment SkeletonAnimation::usualAttachment(std::size_t slot) const {
    return skin_->attachments[slot].contains("") ? skin_->attachments[slot].at("")
                                                 : namedAttachment(slot, data_->slots[slot].picture);
}

/// Animations are shared between skins, so a key may name a variant that this skin does without.
Attachment SkeletonAnimation::keyedAttachment(std::size_t slot, const std::string& name) const {
    // A key with this name hides the slot.
    if (name == "-") return {};
    const bool exists = name.ends_with(".png") || skin_->attachments[slot].contains(name);
    return exists ? namedAttachment(slot, name) : usualAttachment(slot);
}

Attachment SkeletonAnimation::namedAttachment(std::size_t slot, std::string_view name) const {
    // Leaves before the search, which would otherwise find the skin's usual attachment under the
    // empty name.
    if (name.empty()) return {};
    const auto drawn = skin_->attachments[slot].find(name);
    return drawn != skin_->attachments[slot].end() ? drawn->second : frameAttachment(slot, name);
}

Attachment SkeletonAnimation::frameAttachment(std::size_t slot, std::string_view name) const {
    const FramePtr frame = director().frames().get(std::string(name) + (name.ends_with(".png") ? "" : ".png"));
    if (!frame) return {};
    // Moves the frame's centre to the origin first, so that the slot's rotation and scale turn
    // about the centre.
    return {frame, data_->slots[slot].framePlacement * Transform::translation(-frame->size.centre())};
}

Rgba SkeletonAnimation::slotTint(std::size_t slot) const {
    const auto level = [&](Channel channel) {
        // Overshooting curves can leave the range 0 to 1. Unclamped, 1.0875 would become 277 and
        // wrap round to 21 in a byte.
        return static_cast<std::uint8_t>(
            std::lround(std::clamp(pose_[data_->poseIndex(slot, channel)], 0.f, 1.f) * 255));
    };
    return {level(Channel::Red), level(Channel::Green), level(Channel::Blue), level(Channel::Alpha)};
}

}  // namespace vorthane::engine
