#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/skeleton/skeleton_animation.h"
#include "state/text_id.h"

namespace vorthane {

/// The game's skeleton node. It darkens with its cell, can carry one effect on a bone, and shares a slow motion with
/// all others.
class KTRSpineAnimation : public engine::SkeletonAnimation {
public:
    static std::unique_ptr<KTRSpineAnimation> createWithFile(std::string_view skeletonFile, std::string_view atlasFile,
                                                             float scale = 1);

    using SkeletonAnimation::SkeletonAnimation;
    ~KTRSpineAnimation() override;

    /// In the node's own space. A missing bone is reported and lies at the origin.
    engine::Vec2 getBonePosition(std::string_view bone);
    /// The angle, in radians, from the vector of the headings of the bone's two axes to straight up.
    float getBoneRotation(std::string_view bone);

    /// Puts a layout on a bone and plays it once. Only index 0 exists; nothing happens while it is taken.
    void addParticleNode(int index, std::string_view file, std::string_view bone, engine::Vec2 offset, float scale);
    void setParticlePosition(int index);
    void removeParticleNode(int index);

    /// Goes through the animation at once and stays on its last frame. Nothing happens when there is no such animation.
    void setFinalFrameAnimation(int track, std::string_view name);

    /// Tints the figure, as far as the light allows.
    void setColor2(engine::Color color);
    engine::Color tint() const { return askedTint_; }
    /// The light of the node's cell, from 0 to 16; negative when it is not lit.
    void setColorDepth(int depth);
    /// A grey figure is as dark as an unlit one, from the next change of tint or depth on.
    void setGrey(bool grey) { grey_ = grey; }

    /// Starts, or starts anew, half a second in which every skeleton runs at a tenth of its speed; or ends it.
    static void setSlow(bool slow);

    void update(float seconds) override;

    /// Whether this node counts the slow motion's time. Only the hero's does.
    bool slowClockOwner = false;
    /// What an item's skeleton plays at its "soundFX" event.
    TextId soundId = TextId::None;

private:
    struct SlowMotion {
        bool isOn;
        float clock;
    };

    float slowed(float seconds);
    void advance(float seconds);

    static inline SlowMotion slowMotion_{};

    engine::Color askedTint_ = engine::white;
    int colorDepth_ = 8;
    bool grey_ = false;
    engine::Handle<engine::Node> particleNode_;
    std::string particleBone_;
    engine::Vec2 particleOffset_;
};

}  // namespace vorthane
