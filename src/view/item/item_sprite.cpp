/*
 * Builds skeletons that carry an item's picture and sound, and drives the one that lies on the
 * map. The map may drop its skeleton first, so the methods that touch it check the handle and then
 * do nothing.
 */
#include "view/item/item_sprite.h"

#include "rules/item/item.h"
#include "runtime/display/display.h"
#include "view/map/map_geometry.h"

namespace vorthane {
namespace {

constexpr float skeletonScale = 0.5F;
constexpr const char* pictureSlot = "item";

}  // namespace

std::unique_ptr<KTRSpineAnimation> ItemSprite::createSkeleton(const Item& item) {
    auto skeleton = KTRSpineAnimation::createWithFile("item.json", "item.atlas", skeletonScale);
    skeleton->setAttachment(pictureSlot, item.getImageFilename());
    skeleton->soundId = item.getSoundFX();
    // Sound is looked up when the event comes, not now, so `showLastFrame` can silence it by
    // changing `soundId`.
    skeleton->setEventListener([&self = *skeleton](const std::string& event) {
        if (event == "soundFX" && self.soundId != TextId::None) hud().playSound(self.soundId);
    });
    return skeleton;
}

KTRSpineAnimation* ItemSprite::skeletonOf(const Item& item) {
    // Gives null both for an item without a node and for one with another kind of view.
    const auto* sprite = dynamic_cast<const ItemSprite*>(item.mapNode.get());
    return sprite ? sprite->skeleton() : nullptr;
}

int ItemSprite::zOrderOn(Cell cell) {
    return uprightZOrder(cellCentre(cell).y, tileHalfHeight + 1);
}

void ItemSprite::playAnimation(std::string_view name) {
    if (skeleton_) skeleton_->setAnimation(0, name, false);
}

void ItemSprite::showLastFrame(std::string_view name) {
    if (!skeleton_) return;
    // An item that is simply found lying there makes no landing sound.
    const TextId sound = std::exchange(skeleton_->soundId, TextId::None);
    // Runs through the whole animation within this call, so its events fall while the sound is
    // off.
    skeleton_->setFinalFrameAnimation(0, name);
    skeleton_->soundId = sound;
}

void ItemSprite::setPicture(std::string_view filename) {
    if (skeleton_) skeleton_->setAttachment(pictureSlot, filename);
}

}  // namespace vorthane
