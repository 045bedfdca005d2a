#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/layout/timeline_data.h"
#include "engine/scene/node.h"

namespace vorthane::engine {

/// Plays key frames on its parent and on the nodes below that, which it finds by name. Being an unseen child of the
/// node that it animates, it goes when that node goes and is cloned with it. An animation name that it lacks is
/// reported.
class Timeline : public Node {
public:
    static constexpr float framesPerSecond = 60;
    static constexpr std::string_view nodeName = "#timeline";

    explicit Timeline(std::shared_ptr<const TimelineData> data = std::make_shared<TimelineData>());
    std::unique_ptr<Node> clone() const override;

    /// Plays a named animation. `onEnd` is called each time that this playing of it reaches its last frame.
    void play(std::string_view animation, bool loop = false, std::function<void()> onEnd = {});
    /// Plays the whole timeline from frame 0.
    void playAll(bool loop = false);
    void playFrames(FrameRange range, bool loop = false);
    /// Shows a frame and stays there.
    void holdAt(int frame);
    void holdAtEnd(std::string_view animation);

    /// 1 is the normal speed.
    void setSpeed(float speed) { speed_ = speed; }
    /// Called whenever anything that plays reaches its last frame, however fast it got there.
    void setLastFrameCall(std::function<void()> call) { lastFrameCall_ = std::move(call); }

    bool isPlaying() const { return playing_; }
    int currentFrame() const { return static_cast<int>(frame_); }
    /// In frames.
    int duration() const { return data_->length; }
    const TimelineData& data() const { return *data_; }
    bool hasAnimation(std::string_view animation) const { return data_->animations.contains(animation); }
    /// Whether the current frame lies in that animation's range.
    bool isWithin(std::string_view animation) const;

    /// Shows the current frame, and reports the nodes that the timeline animates but cannot find.
    void bind();
    void update(float seconds) override;

private:
    struct Binding {
        Handle<Node> node;
        std::optional<std::size_t> shownKey;
    };

    std::optional<FrameRange> rangeOf(std::string_view animation) const;
    Node* findTarget(const Track& track) const;
    void jumpTo(float frame);
    void showFrame();
    void setPlaying(bool playing);

    std::shared_ptr<const TimelineData> data_;
    std::vector<Binding> bindings_;
    FrameRange range_;
    float frame_ = 0;
    float speed_ = 1;
    bool playing_ = false;
    bool looping_ = false;
    std::function<void()> onEnd_;
    std::function<void()> lastFrameCall_;
};

}  // namespace vorthane::engine
