// The tracks: what plays when, and who is told. How it looks is in skeleton_pose.cpp.
#include "engine/skeleton/skeleton_animation.h"

#include <algorithm>
#include <limits>

#include "engine/scene/assets.h"

namespace vorthane::engine {

namespace {
// Larger than any wait, so a track without a delayed entry never chooses to switch first.
constexpr float never = std::numeric_limits<float>::infinity();
}

SkeletonAnimation::SkeletonAnimation(std::string_view skeletonFile, std::string_view atlasFile, float scale)
    : data_(SkeletonData::load(skeletonFile, atlasFile)),
      skin_(&data_->skins.front()),
      figureScale_(scale),
      slots_(data_->slots.size()) {
    setUpdating(true);
}

float SkeletonAnimation::animationDuration(std::string_view name) const {
    const auto found = data_->animations.find(name);
    return found == data_->animations.end() ? 0 : found->second.duration;
}

const Animation* SkeletonAnimation::findAnimation(std::string_view name) const {
    const auto found = data_->animations.find(name);
    if (found != data_->animations.end()) return &found->second;
    reportMissing("animation", name);
    return nullptr;
}

void SkeletonAnimation::setAnimation(int track, std::string_view name, bool loop) {
    // Looked up before anything is changed: an unknown name leaves the track and its queue as they
    // were.
    const Animation* animation = findAnimation(name);
    if (!animation) return;
    tracks_[track].queue.clear();
    start(tracks_[track], {animation, loop});
}

void SkeletonAnimation::addAnimation(int track, std::string_view name, bool loop, float delay) {
    // On an idle track there is nothing to wait for, so the animation starts at once and `delay`
    // is not used.
    if (currentAnimation(track).empty()) return setAnimation(track, name, loop);
    if (const Animation* animation = findAnimation(name)) tracks_[track].queue.push_back({animation, loop, delay});
}

void SkeletonAnimation::clearTrack(int track) {
    Track& cleared = tracks_[track];
    cleared.queue.clear();
    cleared.ended = true;
    // Lets `tell` notice that a listener cleared the track. The old entry stays in `current`, so a
    // later start can still mix from it.
    ++cleared.generation;
}

std::string_view SkeletonAnimation::currentAnimation(int track) const {
    const auto found = tracks_.find(track);
    if (found == tracks_.end() || found->second.ended) return {};
    return found->second.current.animation->name;
}

void SkeletonAnimation::setMix(std::string_view from, std::string_view to, float seconds) {
    mixes_[{std::string(from), std::string(to)}] = seconds;
}

void SkeletonAnimation::start(Track& track, const Entry& entry) {
    float mixDuration = 0;
    if (track.current.animation) {
        const auto mix = mixes_.find({track.current.animation->name, entry.animation->name});
        // A mix never outlasts the new animation: with a mix of 0.2 s and an animation of 0.1 s it
        // takes 0.1 s.
        mixDuration = std::min(mix == mixes_.end() ? data_->defaultMix : mix->second, entry.animation->duration);
    }
    if (mixDuration > 0) {
        // Must come before `current` is replaced, as the snapshot is to hold the pose of the
        // outgoing animation at this moment.
        sampleCurves();
        poseBeforeMix_ = pose_;
    }
    mixDuration_ = mixDuration;
    // There is one mix for the whole figure, so a start on another track takes it over.
    mixingTrack_ = &track;

    track.current = entry;
    track.lapTime = 0;
    track.totalTime = 0;
    track.nextEvent = 0;
    track.ended = false;
    ++track.generation;
    poseIsStale_ = true;
}

void SkeletonAnimation::update(float seconds) {
    const Handle<Node> alive(this);
    for (auto& [index, track] : tracks_) {
        advance(track, seconds * timeScale_);
        if (!alive) return;
    }
}

/// Goes from one moment of interest to the next: an event, the end of a lap, the start of what is queued.
/// What a listener starts begins with the next update, so that no update can go on for ever.
void SkeletonAnimation::advance(Track& track, float seconds) {
    // Take a looping animation of 1 s with one event at 0.4, `lapTime` 0.3 and 0.9 s to spend.
    // After 0.1 the event is told, after another 0.6 the lap ends and `lapTime` returns to 0, and
    // the remaining 0.2 is short of the event, so the update stops there.
    while (!track.ended) {
        const Animation& animation = *track.current.animation;
        const bool hasEvent = track.nextEvent < animation.events.size();
        const float mark = hasEvent ? animation.events[track.nextEvent].time : animation.duration;
        const float untilMark = std::max(mark - track.lapTime, 0.f);
        const bool hasDelay = !track.queue.empty() && track.queue.front().delay > 0;
        // The delay counts from the start of the current entry, over all its laps, hence
        // `totalTime` and not `lapTime`.
        const float untilSwitch = hasDelay ? std::max(track.queue.front().delay - track.totalTime, 0.f) : never;
        // An animation that doesn't loop holds its last moment until the switch. With a duration
        // of 1 s and a delay of 1.5, it stands still for 0.5 s and its end is not told.
        const bool waitsForSwitch = hasDelay && !hasEvent && !track.current.loops;
        // Strictly less, so an event that falls on the moment of the switch is still told.
        const bool switchesFirst = waitsForSwitch || untilSwitch < untilMark;

        const float wait = switchesFirst ? untilSwitch : untilMark;
        const float step = std::min(seconds, wait);
        track.lapTime = std::min(track.lapTime + step, animation.duration);
        track.totalTime += step;
        poseIsStale_ = true;
        if (!(seconds >= wait)) return;
        seconds -= wait;

        if (switchesFirst) {
            // `start` gets a reference into the queue and copies the entry, so the pop has to come
            // after it.
            start(track, track.queue.front());
            track.queue.pop_front();
        } else if (hasEvent) {
            // The index moves on before the listener is called, so the same event isn't told twice
            // in a lap.
            if (!tell(onEvent_, animation.events[track.nextEvent++].name, track)) return;
        } else if (!endLap(track)) {
            return;
        }
    }
}

bool SkeletonAnimation::endLap(Track& track) {
    // An entry without a delay takes over at the end of a lap, even from a looping animation, and
    // the end is then not told.
    if (!track.queue.empty() && track.queue.front().delay <= 0) {
        start(track, track.queue.front());
        track.queue.pop_front();
        return true;
    }
    if (track.current.loops) {
        track.lapTime = 0;
        track.nextEvent = 0;
    } else {
        track.lapTime = track.current.animation->duration;
        track.ended = true;
    }
    // Something still queued here is waiting for its delay while the current animation loops, so
    // these laps end silently. With an empty queue each lap of a loop is told. `ended` is set
    // before that, so a listener that calls `addAnimation` finds the track idle and starts at
    // once.
    return !track.queue.empty() || tell(onEnd_, track.current.animation->name, track);
}

/// Takes a copy of the listener, which may replace itself. False when it has removed the node or taken over the track.
// NOLINTNEXTLINE(performance-unnecessary-value-param): the copy outlives a listener that replaces itself.
bool SkeletonAnimation::tell(Listener listener, const std::string& name, const Track& track) {
    if (!listener) return true;
    const Handle<Node> alive(this);
    const unsigned generation = track.generation;
    listener(name);
    // `start` and `clearTrack` both raise the number, so even a restart of the same animation is
    // noticed. The handle is checked first, since the track belongs to the node.
    return alive && track.generation == generation;
}

}  // namespace vorthane::engine
