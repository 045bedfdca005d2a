/*
 * Adds light, a carried effect and a common slow motion to the engine's skeleton. Each frame
 * `update` scales the time by the slow motion, and `advance` moves the skeleton and then the
 * effect on its bone. Jumping to a last frame calls `advance` directly.
 */
#include "view/ktr_spine_animation.h"

#include <algorithm>
#include <cmath>

#include "engine/layout/layout.h"
#include "state/progress_info.h"
#include "support/log.h"
#include "view/shade.h"

namespace vorthane {
namespace {

constexpr int particleCapacity = 1;
constexpr float slowMotionSeconds = 0.5f;
constexpr float slowMotionSpeed = 0.1f;
constexpr float roundingAllowance = 1e-4f;

}  // namespace

std::unique_ptr<KTRSpineAnimation> KTRSpineAnimation::createWithFile(std::string_view skeletonFile,
                                                                     std::string_view atlasFile, float scale) {
    return std::make_unique<KTRSpineAnimation>(skeletonFile, atlasFile, scale);
}

KTRSpineAnimation::~KTRSpineAnimation() {
    // Nobody else could end it, and the menus and the next game would crawl.
    if (slowClockOwner) setSlow(false);
}

engine::Vec2 KTRSpineAnimation::getBonePosition(std::string_view bone) {
    return boneTransform(bone).apply({});
}

float KTRSpineAnimation::getBoneRotation(std::string_view bone) {
    const engine::Transform world = boneTransform(bone);
    return std::atan2(std::atan2(world.b, world.a), std::atan2(world.d, world.c));
}

void KTRSpineAnimation::addParticleNode(int index, std::string_view file, std::string_view bone, engine::Vec2 offset,
                                        float scale) {
    // One effect at a time: `removeParticleNode` has to free the place before another can be
    // added.
    if (!checkIndex(particleCapacity, index) || particleNode_) return;
    particleBone_ = bone;
    particleOffset_ = offset;
    particleNode_ = addChild(engine::loadLayout(file)).setScale(scale);
    setParticlePosition(index);
    engine::timelineOf(*particleNode_).playAll();
}

void KTRSpineAnimation::setParticlePosition(int index) {
    if (index != 0 || !particleNode_) return;
    const float turn = getBoneRotation(particleBone_) * engine::radiansPerDegree;
    particleNode_->setPosition(getBonePosition(particleBone_) + particleOffset_.rotated(turn));
}

void KTRSpineAnimation::removeParticleNode(int index) {
    if (checkIndex(particleCapacity, index)) particleNode_.remove();
}

void KTRSpineAnimation::setFinalFrameAnimation(int track, std::string_view name) {
    if (!hasAnimation(name)) return;
    setAnimation(track, name, false);
    // Not through `update`: in slow motion that would stop a tenth of the way.
    if (timeScale() > 0) advance(animationDuration(name) / timeScale() + roundingAllowance);
}

void KTRSpineAnimation::setColor2(engine::Color color) {
    // Kept uncapped, so that `setColorDepth` can bring the full tint back when the light returns.
    // With a cap of 128, a tint of (255, 100, 200) shows as (128, 100, 128).
    askedTint_ = color;
    const std::uint8_t cap = shadeLevel(grey_ ? 0 : colorDepth_, ProgressInfo::getInstance().brightness);
    setColor({std::min(color.r, cap), std::min(color.g, cap), std::min(color.b, cap)});
}

void KTRSpineAnimation::setColorDepth(int depth) {
    colorDepth_ = depth;
    setColor2(askedTint_);
}

void KTRSpineAnimation::setSlow(bool slow) {
    slowMotion_ = {.isOn = slow, .clock = 0};
}

void KTRSpineAnimation::update(float seconds) {
    advance(slowed(seconds));
}

float KTRSpineAnimation::slowed(float seconds) {
    if (!slowMotion_.isOn) return seconds;
    // Counts real seconds, and in the owner alone, or the time would run faster with each
    // skeleton. In steps of 0.2 the clock reads 0.2, 0.4 and 0.6: two steps shrink to 0.02, and
    // the third ends the slow motion and counts in full.
    if (slowClockOwner) slowMotion_.clock += seconds;
    slowMotion_.isOn = slowMotion_.clock < slowMotionSeconds;
    return slowMotion_.isOn ? seconds * slowMotionSpeed : seconds;
}

void KTRSpineAnimation::advance(float seconds) {
    SkeletonAnimation::update(seconds);
    // After the skeleton's own update, so that the effect follows the bone's new place and not
    // that of the last frame.
    if (particleNode_ && particleNode_->isVisible()) setParticlePosition(0);
}

}  // namespace vorthane
