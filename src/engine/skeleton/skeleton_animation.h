#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"
#include "engine/skeleton/skeleton_data.h"

namespace vorthane::engine {

/// A figure of pictures on bones, with its root at the node's origin.
///
/// Each track plays one animation and queues others; a higher track overrides the channels that it has keys for.
/// However long an update is, every frame event and every end that it passes is told once, in order, with the figure
/// posed at that moment. A listener may start animations, replace listeners and remove the node.
class SkeletonAnimation : public Node {
public:
    using Listener = std::function<void(const std::string& name)>;

    /// `scale` applies to the figure, bone positions included, and not to the node's children.
    SkeletonAnimation(std::string_view skeletonFile, std::string_view atlasFile, float scale = 1);

    const SkeletonData& data() const { return *data_; }

    // Looks

    /// False, changing nothing, when there is no such skin. Attachments that were set by hand stay.
    bool setSkin(std::string_view name);
    /// Shows the skin's attachment of that name or else the sheet frame (".png" may be left out), centred on the
    /// slot's bone. An empty name empties the slot. False when there is no such slot; a missing picture is reported.
    bool setAttachment(std::string_view slot, std::string_view name);
    bool clearAttachment(std::string_view slot) { return setAttachment(slot, {}); }

    // The present pose, in the node's own space

    bool hasBone(std::string_view name) const { return indexByName(data_->bones, name) < data_->bones.size(); }
    /// A missing bone is reported and taken to lie at the origin.
    Transform boneTransform(std::string_view name);
    /// The box round all that shows.
    Rect figureBounds();

    // Animations. Starting one that is missing is reported and changes nothing.

    bool hasAnimation(std::string_view name) const { return data_->animations.contains(name); }
    /// In seconds; 0 when there is no such animation.
    float animationDuration(std::string_view name) const;
    /// Starts the animation in place of all that the track plays and has queued.
    void setAnimation(int track, std::string_view name, bool loop);
    /// Queues the animation to start `delay` seconds after the start of the one before it, which it cuts short.
    /// With no delay it waits for that one's end. On an empty track it starts at once.
    void addAnimation(int track, std::string_view name, bool loop, float delay = 0);
    /// Stops the track where it is, without telling any listener.
    void clearTrack(int track);
    /// Empty when the track has been cleared or has played to its end.
    std::string_view currentAnimation(int track = 0) const;
    /// How long `to` takes to blend in when it follows `from`.
    void setMix(std::string_view from, std::string_view to, float seconds);
    float timeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale; }

    /// Hears each frame event's name.
    void setEventListener(Listener listener) { onEvent_ = std::move(listener); }
    /// Hears an animation's name when it has played to its end and nothing is queued behind it: once for a whole
    /// chain, never for one that was cut short or replaced, and at each lap of one that loops.
    void setEndListener(Listener listener) { onEnd_ = std::move(listener); }

    void update(float seconds) override;

protected:
    void draw(DrawList& list, const DrawState& state) override;

private:
    struct Entry {
        const Animation* animation = nullptr;
        bool loops = false;
        float delay = 0;
    };

    struct Track {
        Entry current;
        std::deque<Entry> queue;
        /// Since the start of the present lap, and since that of the first.
        float lapTime = 0;
        float totalTime = 0;
        std::size_t nextEvent = 0;
        bool ended = true;
        /// Counts starts and stops, by which an update notices that a listener has taken over.
        unsigned generation = 0;
    };

    struct SlotState {
        /// Set by hand; wins over the skin and the animations.
        std::optional<std::string> chosen;
        /// The attachment key in force, and whether `shown` has been looked up for it.
        const std::string* keyed = nullptr;
        bool isResolved = false;
        Attachment shown;
    };

    const Animation* findAnimation(std::string_view name) const;
    void start(Track& track, const Entry& entry);
    void advance(Track& track, float seconds);
    bool endLap(Track& track);
    bool tell(Listener listener, const std::string& name, const Track& track);

    void refreshPose();
    void sampleCurves();
    const std::string* keyedName(std::size_t slot) const;
    void placeBones();
    void chooseAttachments();
    Attachment usualAttachment(std::size_t slot) const;
    Attachment keyedAttachment(std::size_t slot, const std::string& name) const;
    Attachment namedAttachment(std::size_t slot, std::string_view name) const;
    Attachment frameAttachment(std::size_t slot, std::string_view name) const;
    Rgba slotTint(std::size_t slot) const;

    std::shared_ptr<const SkeletonData> data_;
    const Skin* skin_;
    float figureScale_;
    float timeScale_ = 1;
    std::map<int, Track> tracks_;
    std::map<std::pair<std::string, std::string>, float> mixes_;
    Listener onEvent_;
    Listener onEnd_;

    /// The pose is worked out only when it is drawn or asked for, so a figure that nobody sees costs next to nothing.
    bool poseIsStale_ = true;
    std::vector<float> pose_;
    std::vector<Transform> boneTransforms_;
    /// A new animation fades in over the pose that it found.
    std::vector<float> poseBeforeMix_;
    float mixDuration_ = 0;
    const Track* mixingTrack_ = nullptr;

    std::vector<SlotState> slots_;
};

}  // namespace vorthane::engine
