#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene/handle.h"
#include "engine/scene/node.h"
#include "engine/scene/sprite.h"
#include "runtime/display/actor_view.h"
#include "view/ktr_spine_animation.h"

namespace vorthane {

class Item;
struct ActorKindRow;

enum class ShadowType { None, Ground, Water };

/// What lies under a creature on that cell of the floor in play. Whatever flies keeps its shadow over a chasm.
ShadowType shadowOn(Cell cell, bool airborne);

/// All that is drawn of one creature, with its feet at the origin: shadow, skeleton, held items, hit-point bar,
/// marks and floating numbers. It knows nothing of turns and calls nobody back.
class CreatureFigure final : public engine::Node {
public:
    explicit CreatureFigure(const ActorKindRow& kind);
    /// Takes its floating texts off the map with it.
    ~CreatureFigure() override;

    KTRSpineAnimation& skeleton() const { return skeleton_; }
    engine::Node& groundShadow() const { return groundShadow_; }
    engine::Node& waterShadow() const { return waterShadow_; }
    /// Carries the skeleton alone, for falls and throws into the air.
    engine::Node& lift() const { return lift_; }

    // Stance

    /// Turns toward a horizontal position of the parent's space. One straight above or below changes nothing.
    void face(float x);
    bool isMirrored() const { return body_.scale().x < 0; }
    /// Moves the body about its place, in place of any such move.
    void sway(engine::ActionPtr move);
    void stopSwaying();
    void setShadow(ShadowType type);
    /// In the parent's space.
    engine::Vec2 getHandRPosition();
    float height();

    // Held items

    void equip(const Item* item, EquipmentSlot hand);
    void holdInRightHand(std::string_view picture);
    void emptyHands(bool left, bool right);
    void wearNoArmour();
    void holdTorch();
    void putTorchOut();

    // Hit points

    /// The bar shows between the first wound and death.
    void showHitPoints(int hp, int hpMax);
    void fadeOutBar(float seconds);
    void restoreBar() { bar_.setOpacity(engine::opaque); }
    /// Fades the skeleton to an opacity, and the shadows and the bar in or out with it.
    void fadeTo(float seconds, std::uint8_t opacity);

    // Texts, marks and effects

    /// A number or a word that rises, near the head, and fades. On the map it floats over all the scenery, from
    /// where the figure stands as it starts, and above any text of the figure that has only just started.
    void floatText(std::string text, float size, engine::Color color);
    void floatDodgeText(std::string text, float timeScale);
    bool showsText(std::string_view text) const { return texts_ && texts_->find(text) != nullptr; }
    void removeFloatingTexts();
    void addEffect(std::string_view file, float scale, EffectAnchor anchor, float lifetime);
    /// A mark stays until it is removed, and is never there twice.
    void showMark(std::string_view file, float scale, EffectAnchor anchor, bool loop);
    void removeMark(std::string_view file) { marks_.removeChild(file); }
    bool hasMark(std::string_view file) const { return marks_.find(file) != nullptr; }
    /// The red pulse of a monster that gathers itself for a skill. Without it the figure has no tint.
    void setPulsing(bool pulsing);
    void setHovering(bool hovering);
    /// One rise and fall of something that hangs in the air.
    static engine::ActionPtr bob(float seconds);

private:
    engine::Vec2 anchorPosition(EffectAnchor anchor);
    engine::Node& addText(std::string text, float size, engine::Color color);
    /// Where the texts go: the map's text layer if the figure is on a map, or the figure itself.
    engine::Node& textGroup();
    void hold(std::string_view slot, std::string_view picture, std::string_view suffix = {});

    /// Everything that turns and sways with the creature.
    engine::Node& body_;
    engine::Node& groundShadow_;
    engine::Node& lift_;
    KTRSpineAnimation& skeleton_;
    engine::Node& marks_;
    engine::Node& waterShadow_;
    engine::Node& bar_;
    engine::Sprite& barFill_;
    /// This figure's texts, all in one node.
    engine::Handle<engine::Node> texts_;
    float facingSign_;
    bool hovering_ = false;
};

}  // namespace vorthane
