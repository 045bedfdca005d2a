/*
 * Moves a frame counter with time and writes the tracks' values for that frame onto nodes. Playing
 * and holding go through `jumpTo`, and `update` steps on from there; both show the result through
 * `showFrame`. Targets are looked up from the parent and remembered in `bindings_`, so the
 * timeline must be a child before it can animate.
 */
#include "engine/layout/timeline.h"

#include "engine/scene/assets.h"

namespace vorthane::engine {
namespace {

/// Keeps rounding from holding the last frame over.
constexpr float frameTolerance = 0.01f;

}  // namespace

// `bindings_` runs parallel to the tracks, entry i for track i, and needs `data_` to be
// initialised first.
Timeline::Timeline(std::shared_ptr<const TimelineData> data) : data_(std::move(data)), bindings_(data_->tracks.size()) {
    setName(std::string(nodeName)).setVisible(false);
}

std::unique_ptr<Node> Timeline::clone() const {
    auto copy = std::make_unique<Timeline>(*this);
    // The copied handles point to the original's nodes; once cleared, they are looked up again
    // from the clone's own parent.
    for (Binding& binding : copy->bindings_) binding.node = nullptr;
    copy->onEnd_ = nullptr;
    copy->lastFrameCall_ = nullptr;
    return copy;
}

std::optional<FrameRange> Timeline::rangeOf(std::string_view animation) const {
    if (const auto found = data_->animations.find(animation); found != data_->animations.end()) return found->second;
    reportMissing("timeline animation", (parent() ? parent()->name() + ": " : "") + std::string(animation));
    return std::nullopt;
}

void Timeline::play(std::string_view animation, bool loop, std::function<void()> onEnd) {
    // A missing animation plays as one still frame, so that whoever waits for its end is not left waiting.
    playFrames(rangeOf(animation).value_or(FrameRange{currentFrame(), currentFrame()}), loop);
    // Set last, because `playFrames` clears it.
    onEnd_ = std::move(onEnd);
}

void Timeline::playAll(bool loop) {
    playFrames({0, duration()}, loop);
}

void Timeline::playFrames(FrameRange range, bool loop) {
    range_ = range;
    looping_ = loop;
    onEnd_ = nullptr;
    setPlaying(true);
    jumpTo(static_cast<float>(range.first));
}

void Timeline::holdAt(int frame) {
    setPlaying(false);
    jumpTo(static_cast<float>(frame));
}

void Timeline::holdAtEnd(std::string_view animation) {
    if (const std::optional<FrameRange> range = rangeOf(animation)) holdAt(range->last);
}

bool Timeline::isWithin(std::string_view animation) const {
    const std::optional<FrameRange> range = rangeOf(animation);
    return range && currentFrame() >= range->first && currentFrame() <= range->last;
}

void Timeline::setPlaying(bool playing) {
    playing_ = playing;
    setUpdating(playing);
}

void Timeline::update(float seconds) {
    const auto first = static_cast<float>(range_.first);
    const auto last = static_cast<float>(range_.last);
    frame_ += seconds * framesPerSecond * speed_;
    if (frame_ + frameTolerance < last) return showFrame();

    if (looping_ && last > first) {
        // In a range of 10 to 40, frame 42.5 wraps to 12.5. The `max` is for an arrival within the
        // tolerance: 39.995 would give a negative remainder, and starts at 10 instead.
        jumpTo(first + std::fmod(std::max(0.f, frame_ - last), last - first));
    } else {
        setPlaying(false);
        frame_ = last;
        showFrame();
    }
    // Copies, because either call may replace both.
    for (const std::function<void()>& call : {onEnd_, lastFrameCall_}) {
        // The scene is asked before each call, as the first may take the timeline out of it.
        if (call && isInScene()) call();
    }
}

Node* Timeline::findTarget(const Track& track) const {
    // An empty path means the parent itself; without a parent the result is null.
    return track.path.empty() || !parent() ? parent() : parent()->find(track.path);
}

void Timeline::bind() {
    for (const Track& track : data_->tracks) {
        if (!findTarget(track)) reportMissing("animated node", track.path);
    }
    jumpTo(frame_);
}

void Timeline::jumpTo(float frame) {
    frame_ = frame;
    // Forgetting the shown keys makes stepped tracks apply again even when the frame lies on the
    // same key.
    for (Binding& binding : bindings_) binding.shownKey.reset();
    showFrame();
}

void Timeline::showFrame() {
    for (std::size_t i = 0; i < bindings_.size(); ++i) {
        const Track& track = data_->tracks[i];
        Binding& binding = bindings_[i];
        // A node that was removed may have been replaced by another of its name.
        if (!binding.node) binding.node = findTarget(track);
        if (!binding.node) continue;

        const std::size_t key = track.keyAt(frame_);
        // A stepped track is applied only when its key changes, the others on each showing. An
        // empty `shownKey` counts as a change.
        if (std::exchange(binding.shownKey, key) != key || !track.isStepped()) track.apply(*binding.node, frame_);
    }
}

}  // namespace vorthane::engine
