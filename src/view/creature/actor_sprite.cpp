// The sprite's figure: making it, placing it and dressing it.

#include "view/creature/actor_sprite.h"

#include "rules/hero/player.h"
#include "rules/item/item.h"
#include "rules/tables/actor_kind_table.h"
#include "runtime/display/display.h"
#include "runtime/display/hud.h"
#include "runtime/game_runtime.h"
#include "state/text_data_manager.h"
#include "support/enums.h"
#include "text/sprites.h"
#include "view/creature/animation_table.h"
#include "view/map/dungeon_view.h"
#include "view/map/map_geometry.h"
#include "view/timed_actions.h"

namespace vorthane {
namespace {

// Builds and dresses the node that stands for a creature, places it on the map and sets the pace
// of its animation. The sprite owns a new figure until `addTo` hands it to a parent; from then on
// it reaches the figure through a handle, and `figure()` builds another when that handle is empty.
// A rebuild resets the action state and takes equipment from the rules again. The hands are
// likewise rebuilt from the hero's equipment whenever the torch is lit or put out.
constexpr float unseenTimeScale = 0.1F;
constexpr float attackSpeed = 2;
constexpr std::uint8_t invisibleOpacity = 91;

bool showsEquipment(ActorKind kind) {
    return isOneOf(kind, ActorKind::Hero, ActorKind::AnimatedStatue);
}

}  // namespace

ActorSprite::ActorSprite(Actor& actor) : actor_(actor) {
    buildFigure();
}

ActorSprite::~ActorSprite() {
    // Once placed, the figure belongs to its parent, so destroying the sprite's own members would
    // leave it in the scene.
    figure_.remove();
}

ActorSprite* ActorSprite::of(const Actor& actor) {
    return dynamic_cast<ActorSprite*>(&actor.sprite());
}

Player* ActorSprite::hero() const {
    // The cast is unchecked: `isHero()` may be true only of an actor that really is a `Player`.
    return actor_.isHero() ? static_cast<Player*>(&actor_) : nullptr;
}

void ActorSprite::playSound(TextId sound) {
    if (sound != TextId::None) hud().playSound(sound);
}

CreatureFigure& ActorSprite::figure() {
    if (!figure_) buildFigure();
    return *figure_;
}

void ActorSprite::buildFigure() {
    unplacedFigure_ = std::make_unique<CreatureFigure>(actor_.kindRow());
    // The handle must be set before the first call of `skeleton()`, which goes through `figure()`
    // and would otherwise build a figure again, without end.
    figure_ = unplacedFigure_.get();

    // Whatever was under way has lost its timers with the figure before this one.
    cancel();
    isAnimating = false;
    isTeleporting = false;
    isDown_ = false;
    currentAction = ActionCode::None;
    playingAction_ = ActionCode::None;

    skeleton().setEventListener([this](const std::string& event) { onSkeletonEvent(event); });
    skeleton().setEndListener([this](const std::string&) { onSkeletonEnd(); });

    if (const Player* wearer = hero()) {
        equipItem(wearer->getArmour(), EquipmentSlot::Armour);
        showWeapon();
    } else if (actor_.kind == ActorKind::MirrorImage) {
        makeCloneLook();
    } else if (actor_.kind == ActorKind::AnimatedStatue) {
        equipItem(actor_.getAnimatedStatueItem(), EquipmentSlot::MainHand);
    }
}

CreatureFigure& ActorSprite::addTo(engine::Node& parent, int z) {
    // A figure that already has a parent stays where it is, and `z` is then ignored.
    if (!figure().parent()) parent.addChild(std::move(unplacedFigure_), z);
    return figure();
}

void ActorSprite::placeOn(engine::Node& map) {
    addTo(map);
    skeleton().slowClockOwner = actor_.isHero();
    resetPosition();
    actor_.animate(ActionCode::Idle);
    updateStat();
    setBuffEffect(true);
}

void ActorSprite::removeFromView() {
    if (isInView()) figure_.remove();
}

void ActorSprite::resetPosition() {
    const engine::Vec2 position = DungeonView::getCreaturePosition(actor_.cell, actor_.isAirborne());
    // A slide still running would go on moving the figure away from the position set next.
    figure().stopActions(slideTag);
    figure().setPosition(position).setZOrder(zOrderByHeight(position.y));
    resetShadow();
}

void ActorSprite::resetShadow() {
    figure().setShadow(shadowOn(actor_.cell, actor_.isAirborne()));
}

void ActorSprite::resetDirection(Cell toward) {
    figure().face(convertToViewPosition(toward).x);
}

bool ActorSprite::isUnseen(Cell toward) const {
    // A cell off the grid counts as dark and is tested first, so its shadow is not looked up. Both
    // cells must be dark: a creature that steps from darkness into light keeps the normal pace.
    const auto isDark = [](Cell cell) { return !isOnGrid(cell) || DungeonView::getShadowDepth(cell) <= 0; };
    return !actor_.isHero() && isDark(actor_.cell) && isDark(toward);
}

void ActorSprite::resetDirectionAndAnimationTimeScale(Cell toward, float duration) {
    if (isOnGrid(toward) && toward != actor_.cell) resetDirection(toward);
    timeScale_ = isUnseen(toward) ? unseenTimeScale : 1;

    float speed = playingAction_ == ActionCode::Attack ? attackSpeed : 1;
    if (playingAction_ == ActionCode::Move && duration > 0) {
        speed = skeleton().animationDuration(Animation::walk) / duration;
    }
    // Fits a walk to its step: an animation of 0.8 s for a move of 0.4 s plays at speed 2, or at
    // 20 while unseen, where `timeScale_` is 0.1. `playingAction_` must already name the new
    // action, since the speed is chosen by it.
    skeleton().setTimeScale(speed / timeScale_);
}

void ActorSprite::setGrey(bool grey) {
    skeleton().setGrey(grey);
}

std::uint8_t ActorSprite::figureOpacity() const {
    return actor_.isInvisible() ? invisibleOpacity : engine::opaque;
}

void ActorSprite::fadeOut(float duration, std::function<void()> done) {
    figure().fadeTo(duration, 0);
    runAfter(duration, std::move(done));
}

void ActorSprite::fadeIn(float duration, std::function<void()> done) {
    resetShadow();
    figure().fadeTo(duration, figureOpacity());
    runAfter(duration, std::move(done));
}

void ActorSprite::runAfter(float seconds, std::function<void()> done) {
    // The timer runs on the figure, so `done` is lost if the figure goes first. The delay is not
    // scaled by `timeScale_`.
    if (done) figure().after(seconds, std::move(done));
}

void ActorSprite::equipItem(const Item* item, EquipmentSlot slot) {
    if (showsEquipment(actor_.kind)) figure().equip(item, slot);
}

void ActorSprite::unequipItem(bool left, bool right, bool resetSkin) {
    if (!showsEquipment(actor_.kind)) return;
    figure().emptyHands(left, right);
    if (resetSkin) figure().wearNoArmour();
}

void ActorSprite::showWeapon() {
    const Player* wielder = hero();
    if (!wielder) return;

    figure().emptyHands(true, true);
    equipItem(wielder->getMainHand(), EquipmentSlot::MainHand);
    if (!wielder->equipment.holdsTwoHandedWeapon()) {
        equipItem(wielder->equipment[EquipmentSlot::OffHand], EquipmentSlot::OffHand);
    }
}

void ActorSprite::attachTorch(bool lit) {
    if (!hero()) return;
    // Puts the equipped weapons back first, which also clears away a bow that `startShots` put in
    // the hero's hand.
    showWeapon();
    lit ? figure().holdTorch() : figure().putTorchOut();
}

void ActorSprite::makeCloneLook() {
    skeleton().slowClockOwner = false;
    skeleton().setSkin(getText(Text::HeroPlainSkin));
    figure().putTorchOut();
    figure().emptyHands(true, true);
    // The sword is fixed, whatever the hero wields.
    figure().holdInRightHand(Item::getImageFilenameByItemType(ItemType::ShortSword));
    setBuffEffect(true);
}

void ActorSprite::reskinActorSprite() {
    const std::string_view skin = actor_.kindRow().skin;
    if (!skin.empty()) skeleton().setSkin(skin);
}

}  // namespace vorthane
