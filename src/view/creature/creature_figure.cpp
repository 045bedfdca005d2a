/*
 * Builds and drives the nodes by which a creature is seen: a body holding shadows, skeleton, marks
 * and effects, with a hit point bar and floating texts kept outside it. Turning and swaying act on
 * the body, so bar and texts are neither mirrored nor shaken, while hovering moves the skeleton
 * alone and leaves the shadows on the ground. Texts go to the enclosing DungeonView if there is
 * one, and there follow the figure frame by frame; otherwise they are children of the figure.
 */
#include "view/creature/creature_figure.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/action/actions.h"
#include "engine/scene/director.h"
#include "engine/text/label.h"
#include "rules/hero/equipment_slot.h"
#include "rules/item/item.h"
#include "rules/tables/actor_kind_table.h"
#include "runtime/game_runtime.h"
#include "view/effect/effects.h"
#include "view/map/dungeon_view.h"
#include "view/timed_actions.h"

namespace vorthane {
namespace {

namespace act = engine::act;
using engine::Node;
using engine::Vec2;

// The first three tag running actions, so that each can be stopped or looked up without touching
// the others. NumberTag is put on nodes instead, and marks the texts that removeFloatingTexts
// takes away.
enum Tag { SwayTag = 2016, PulseTag = 190501, HoverTag = 190502, NumberTag = 19059876 };
// Behind and InFront order the parts within the body. BarDepth and TextDepth order the figure's
// own children, so the bar and any texts kept here lie over the whole body.
enum Depth { Behind = -1, InFront = 1, BarDepth = 2, TextDepth = 10 };

namespace Slot {
constexpr std::string_view rightWeapon = "weapon_R";
constexpr std::string_view leftWeapon = "weapon_L";
constexpr std::string_view shield = "shield";
constexpr std::string_view rightKnuckle = "knuckle_R";
constexpr std::string_view leftKnuckle = "knuckle_L";
}  // namespace Slot

constexpr float skeletonScale = 0.5F;
constexpr int torchParticle = 0;

constexpr float barWidth = 100;
constexpr float lowestBarHeight = 150;
constexpr float barClearance = 10;
constexpr Vec2 fullBarScale{5, 0.2F};
constexpr engine::Color barColor{255, 0, 0};

constexpr Vec2 textStart{0, 75};
constexpr Vec2 textScatter{30, 10};
constexpr float dodgeTextSize = 30;
constexpr engine::Color dodgeTextColor{255, 255, 0};

constexpr engine::Color pulseColor{255, 63, 63};
constexpr float pulseSeconds = 0.5F;
constexpr Vec2 hoverLow{0, 27.65F};
constexpr Vec2 hoverHigh{0, 35.55F};
constexpr float hoverSeconds = 0.5F;

// The kind's scale multiplies the common one: 1.2 gives 0.6. A skin that cannot be set is
// reported, and the skeleton is still answered without it.
std::unique_ptr<KTRSpineAnimation> makeSkeleton(const ActorKindRow& kind) {
    auto skeleton = KTRSpineAnimation::createWithFile(std::string(kind.skeleton) + ".json", "actor.atlas",
                                                      skeletonScale * kind.skeletonScale);
    if (!kind.skin.empty() && !skeleton->setSkin(kind.skin)) engine::reportMissing("skin", kind.skin);
    return skeleton;
}

engine::Sprite& addBarStrip(Node& bar, engine::Color color) {
    auto& strip = bar.add<engine::Sprite>("box20.png");
    // Anchored at its lower left corner, so that a smaller x scale shortens the strip from the
    // right.
    strip.setAnchor(0, 0).setScale(fullBarScale.x, fullBarScale.y).setColor(color);
    return strip;
}

/// Answers the fill.
engine::Sprite& buildBar(Node& bar) {
    // Hidden until showHitPoints finds the creature wounded. The white strip goes in first, so
    // that the coloured fill is drawn over it.
    bar.setCascading(true).setVisible(false);
    addBarStrip(bar, engine::white);
    return addBarStrip(bar, barColor);
}

engine::ActionPtr riseAndFade(float seconds, float height) {
    return act::spawn(act::moveBy(seconds, {0, height}), act::fadeOut(seconds));
}

/// Places a text that has just been added to its group, which stands where the figure does: at a point of the figure's
/// space, raised over any text of the group that is still about where it started.
void placeText(Node& text, Vec2 start) {
    // Only heights are compared, so texts side by side are stacked as well. A child that is not a
    // label counts as size 0, which leaves half the new text's size as spacing.
    Node& group = *text.parent();
    Vec2 place = start;
    const auto fontSize = [](const Node& node) {
        const auto* label = dynamic_cast<const engine::Label*>(&node);
        return label ? label->fontSize() : 0.0F;
    };
    // Lowest first, so that one pass lifts the text over every one it would touch.
    std::vector<const Node*> others;
    for (const auto& other : group.children()) {
        // The text is already in the group and must not be made to avoid itself.
        if (other.get() != &text) others.push_back(other.get());
    }
    std::ranges::sort(others, {}, [](const Node* other) { return other->position().y; });
    for (const Node* other : others) {
        const float spacing = (fontSize(*other) + fontSize(text)) / 2;
        // With all sizes 30 the spacing is 30. Starting at 75 with others at 75 and 110, the text
        // goes to 105, is then too near 110, and ends at 140.
        if (std::abs(other->position().y - place.y) < spacing) place.y = other->position().y + spacing;
    }
    text.setPosition(place);
}

}  // namespace

// Over a chasm only an airborne creature has a shadow, and it is the ground one. Over water being
// airborne makes no difference.
ShadowType shadowOn(Cell cell, bool airborne) {
    const TileType tile = GameRuntime::getInstance().getTileType(cell);
    if (tile == TileType::Chasm && !airborne) return ShadowType::None;
    return isWaterTile(tile) ? ShadowType::Water : ShadowType::Ground;
}

// Members are initialised in the order of their declaration, so body_, lift_ and bar_ must be
// declared before the members built inside them.
CreatureFigure::CreatureFigure(const ActorKindRow& kind)
    : body_(add()),
      groundShadow_(body_.addChild(makeEffect("effect_Shadow_ground.csb", creatureEffectScale), Behind)),
      lift_(body_.add()),
      skeleton_(lift_.addChild(makeSkeleton(kind))),
      marks_(body_.add()),
      waterShadow_(body_.addChild(makeEffect("effect_ShadowWater_ground_0.csb", creatureEffectScale), InFront)),
      bar_(add().setZOrder(BarDepth)),
      barFill_(buildBar(bar_)),
      facingSign_(static_cast<float>(kind.facingSign)) {
    // Centres the bar and keeps it clear of the head: a figure whose top is at 170 gets it at 180,
    // one at 120 gets the minimum of 150.
    bar_.setPosition(-barWidth / 2, std::max(lowestBarHeight, skeleton_.figureBounds().top() + barClearance));
    setShadow(ShadowType::Ground);
}

// Texts that live in the map are not children of the figure and would outlast it, so they are
// removed by hand. Those under the figure go with it.
CreatureFigure::~CreatureFigure() {
    if (texts_ && texts_->parent() != this) texts_.remove();
}

// Turns towards x, given in the parent's space. An equal x keeps the present facing, so a move
// straight up or down does not flip the figure. The sign allows for skeletons drawn facing the
// other way.
void CreatureFigure::face(float x) {
    if (x != position().x) body_.setScaleX(x < position().x ? -facingSign_ : facingSign_);
}

void CreatureFigure::sway(engine::ActionPtr move) {
    body_.runTagged(SwayTag, std::move(move));
}

void CreatureFigure::stopSwaying() {
    body_.stopActions(SwayTag);
    // A sway stopped halfway would leave the body off its place.
    body_.setPosition({});
}

void CreatureFigure::setShadow(ShadowType type) {
    groundShadow_.setVisible(type == ShadowType::Ground);
    waterShadow_.setVisible(type == ShadowType::Water);
}

// The bone's position does not include the body's mirroring, so x is negated here. A figure at
// (100, 50) with its hand at (20, 30) answers (80, 80) when mirrored. The result is in the
// parent's space, where missiles are launched.
Vec2 CreatureFigure::getHandRPosition() {
    const Vec2 hand = skeleton_.getBonePosition("hand_R");
    return position() + Vec2{isMirrored() ? -hand.x : hand.x, hand.y};
}

float CreatureFigure::height() {
    return skeleton_.figureBounds().height;
}

void CreatureFigure::hold(std::string_view slot, std::string_view picture, std::string_view suffix) {
    skeleton_.setAttachment(slot, std::string("cos_weapon/").append(picture).append(suffix));
}

// Without an item only the weapon slot of the given hand is cleared; knuckles and shield stay
// until emptyHands.
void CreatureFigure::equip(const Item* item, EquipmentSlot hand) {
    const bool isHand = isOneOf(hand, EquipmentSlot::MainHand, EquipmentSlot::OffHand);
    // Anything but MainHand yields the left slot, even a slot that is no hand, so isHand must be
    // tested before this is used.
    const std::string_view handSlot = hand == EquipmentSlot::MainHand ? Slot::rightWeapon : Slot::leftWeapon;
    if (!item) {
        if (isHand) skeleton_.clearAttachment(handSlot);
        return;
    }

    const std::string picture = item->getImageFilename();
    switch (item->getAnimationSlotType()) {
        case AnimationSlotType::Knuckles:
            hold(Slot::leftKnuckle, picture, "_L");
            hold(Slot::rightKnuckle, picture, "_R");
            // Knuckles have slots of their own, so a weapon held before would otherwise still be
            // seen with them.
            skeleton_.clearAttachment(Slot::leftWeapon);
            skeleton_.clearAttachment(Slot::rightWeapon);
            break;
        case AnimationSlotType::OneHanded:
            if (isHand) hold(handSlot, picture);
            break;
        case AnimationSlotType::Paired:
            hold(Slot::leftWeapon, picture, "_L");
            hold(Slot::rightWeapon, picture, "_R");
            break;
        case AnimationSlotType::Shield: hold(Slot::shield, picture); break;
        case AnimationSlotType::Armor:
            if (!skeleton_.setSkin(picture)) engine::reportMissing("skin", picture);
            break;
        default: break;
    }
}

void CreatureFigure::holdInRightHand(std::string_view picture) {
    hold(Slot::rightWeapon, picture);
}

void CreatureFigure::emptyHands(bool left, bool right) {
    if (left) {
        for (const auto slot : {Slot::leftKnuckle, Slot::leftWeapon, Slot::shield}) skeleton_.clearAttachment(slot);
    }
    if (right) {
        for (const auto slot : {Slot::rightKnuckle, Slot::rightWeapon}) skeleton_.clearAttachment(slot);
    }
}

void CreatureFigure::wearNoArmour() {
    skeleton_.setSkin("cos000_base");
}

void CreatureFigure::holdTorch() {
    hold(Slot::leftWeapon, "item_torch");
    skeleton_.addParticleNode(torchParticle, EffectFile::flame, "touch", {}, creatureEffectScale);
}

// Removes the flame alone, by the number holdTorch gave it. The torch picture stays in the left
// hand until the slot is changed or cleared.
void CreatureFigure::putTorchOut() {
    skeleton_.removeParticleNode(torchParticle);
}

void CreatureFigure::showHitPoints(int hp, int hpMax) {
    // Keeps the division below from a maximum of zero.
    if (hpMax <= 0) return;
    // A wounded creature shows the bar and an unhurt one hides it. At 0 the visibility is left
    // alone, so a bar in view is seen to empty and can then fade out.
    if (hp > 0) bar_.setVisible(hp < hpMax);
    // 30 of 120 points gives a quarter of the full scale, 1.25.
    barFill_.setScaleX(fullBarScale.x * static_cast<float>(hp) / static_cast<float>(hpMax));
}

void CreatureFigure::fadeOutBar(float seconds) {
    bar_.run(act::fadeOut(seconds));
}

// Only the skeleton takes the exact opacity. Shadows and bar fade fully in for anything above 0,
// and the marks appear or vanish at once.
void CreatureFigure::fadeTo(float seconds, std::uint8_t opacity) {
    skeleton_.run(act::fadeTo(seconds, opacity));
    for (Node* part : {&groundShadow_, &waterShadow_, &bar_}) {
        part->run(opacity > 0 ? act::fadeIn(seconds) : act::fadeOut(seconds));
    }
    marks_.setVisible(opacity > 0);
}

Node& CreatureFigure::textGroup() {
    DungeonView* map = nullptr;
    // Searched anew on each call, since the figure may have been given another parent since the
    // last text.
    for (Node* above = parent(); above && !map; above = above->parent()) map = dynamic_cast<DungeonView*>(above);
    Node& home = map ? map->floatingTexts() : static_cast<Node&>(*this);
    if (texts_ && texts_->parent() == &home) return *texts_;

    // The old group hangs in the wrong place, so it goes, along with any texts still in it.
    texts_.remove();
    Node& group = home.add();
    texts_ = group;
    if (&home == this) {
        group.setZOrder(TextDepth);
        return group;
    }
    // Out there the texts follow the figure, where it goes and whether it is seen, once a frame.
    const engine::Handle<CreatureFigure> owner(this);
    // Holds the figure by a handle, because the figure may be gone when this runs. The group can
    // be held by reference, as the action runs on the group itself.
    const auto follow = [owner, &group] {
        const bool seen = owner && owner->isInScene() && owner->isShown();
        group.setVisible(seen);
        if (seen) group.setPosition(group.parent()->toLocal(owner->toWorld({})));
    };
    // Run once right away, so that the first text does not appear at the wrong place before the
    // first frame's update.
    follow();
    group.run(act::forever(follow));
    return group;
}

Node& CreatureFigure::addText(std::string text, float size, engine::Color color) {
    Node& group = textGroup();
    auto& label = group.add<engine::Label>(text, size);
    label.setOutline(2);
    // The label was built from the text above, so only now may the string be moved into the name.
    return label.setName(std::move(text)).setColor(color);
}

// Rises 50 in 0.75 seconds, then 100 more in half a second while fading, and removes itself. The
// start is scattered by up to 30 sideways and 10 in height, so that quick hits do not cover one
// another.
void CreatureFigure::floatText(std::string text, float size, engine::Color color) {
    const auto scattered = [](float most) { return engine::director().random(-most, most); };
    Node& label = addText(std::move(text), size, color).setTag(NumberTag);
    placeText(label, textStart + Vec2{scattered(textScatter.x), scattered(textScatter.y)});
    label.run(act::moveBy(0.75F, {0, 50}), riseAndFade(0.5F, 100), act::removeSelf());
}

// Half the time goes to rising and half to rising while fading: half a second in all at time scale
// 1. It has no NumberTag, so removeFloatingTexts leaves it.
void CreatureFigure::floatDodgeText(std::string text, float timeScale) {
    const float half = 0.25F * timeScale;
    Node& label = addText(std::move(text), dodgeTextSize, dodgeTextColor);
    placeText(label, textStart);
    label.run(act::moveBy(half, {0, 50}), riseAndFade(half, 50), act::removeSelf());
}

void CreatureFigure::removeFloatingTexts() {
    if (!texts_) return;
    while (Node* number = texts_->findByTag(NumberTag)) number->removeFromParent();
}

Vec2 CreatureFigure::anchorPosition(EffectAnchor anchor) {
    switch (anchor) {
        case EffectAnchor::Body: return skeleton_.getBonePosition("bone_body_fx");
        case EffectAnchor::BehindHead: return skeleton_.getBonePosition("head");
        default: return {};
    }
}

// The anchor is read once, so the effect does not follow the bone afterwards, but as a child of
// the body it turns and sways with it. It removes itself when its lifetime is over.
void CreatureFigure::addEffect(std::string_view file, float scale, EffectAnchor anchor, float lifetime) {
    const bool behind = isOneOf(anchor, EffectAnchor::BehindGround, EffectAnchor::BehindHead);
    body_.addChild(makeEffect(file, scale), behind ? Behind : InFront)
        .setPosition(anchorPosition(anchor))
        .run(act::delay(lifetime), act::removeSelf());
}

// Marks are told apart by file name. Showing one again only moves it to the anchor; it is not
// restarted, and the new scale and loop are ignored.
void CreatureFigure::showMark(std::string_view file, float scale, EffectAnchor anchor, bool loop) {
    Node* mark = marks_.find(file);
    if (!mark) mark = &marks_.addChild(makeEffect(file, scale, loop)).setName(std::string(file));
    mark->setPosition(anchorPosition(anchor));
}

void CreatureFigure::setPulsing(bool pulsing) {
    if (!pulsing) {
        skeleton_.stopActions(PulseTag);
        // The pulse may stop at any shade, so the colour is put back by hand.
        skeleton_.setColor2(engine::white);
    } else if (!skeleton_.hasAction(PulseTag)) {
        // Started only if not already running, so repeated calls do not set the pulse back to its
        // beginning.
        skeleton_.runTagged(PulseTag, act::forever(ColorTo::create(pulseSeconds, pulseColor),
                                                   ColorTo::create(pulseSeconds, engine::white)));
    }
}

// Ends at the low point rather than on the ground, so when repeated the figure stays in the air,
// between 27.65 and 35.55.
engine::ActionPtr CreatureFigure::bob(float seconds) {
    return act::sequence(act::moveTo(seconds / 2, hoverHigh), act::moveTo(seconds / 2, hoverLow));
}

void CreatureFigure::setHovering(bool hovering) {
    // Stores the new state and leaves if it is the old one, since starting again would break the
    // rhythm of the bob. Landing takes half a second back to the origin.
    if (std::exchange(hovering_, hovering) == hovering) return;
    skeleton_.runTagged(HoverTag, hovering ? act::repeatForever(bob(2 * hoverSeconds)) : act::moveTo(hoverSeconds, {}));
}

}  // namespace vorthane
