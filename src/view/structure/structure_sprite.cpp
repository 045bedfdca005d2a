/*
 * Draws a structure on the map, either as layout layers or as a skeleton standing on a shadow, and
 * plays its animations. The nodes are children of the map, and `nodes` gathers those that exist so
 * that colour, visibility and direction reach them all. `color_` and `visible_` are remembered for
 * nodes that are made later. When a played animation ends, the field of view is redrawn, and if
 * the structure has changed its kind meanwhile, the layers are rebuilt for the new one.
 */
#include "view/structure/structure_sprite.h"

#include "engine/action/actions.h"
#include "engine/layout/layout.h"
#include "engine/particle/particle_system.h"
#include "engine/scene/assets.h"
#include "engine/scene/sprite.h"
#include "rules/item/item.h"
#include "rules/structure/structure.h"
#include "rules/tables/structure_table.h"
#include "runtime/game_runtime.h"
#include "state/text_data_manager.h"
#include "support/enums.h"
#include "view/item/item_sprite.h"
#include "view/map/dungeon_view.h"
#include "view/timed_actions.h"

namespace vorthane {
namespace {

using engine::Node;
using engine::timelineOf;
using engine::Vec2;

constexpr std::string_view idleAnimation = "animation_0";
constexpr std::string_view useAnimation = "animation_A01";
constexpr std::string_view closeAnimation = "animation_A02";
constexpr std::string_view oreAnimation = "animation_2";
constexpr std::string_view burnAnimation = "animation_burn01";
constexpr std::string_view trampledBurnAnimation = "animation_burn02";
/// Emitters whose names begin so run only once the structure has been used.
constexpr std::string_view useEmitterName = "Particle_O";

constexpr float figureScale = 0.5F;
constexpr float statueShadowScale = 0.6F;
constexpr float displayedItemLift = 47.4F;
constexpr float secretFlashSeconds = 1;
constexpr float atOnce = -1;

bool isFigure(StructureKind kind) {
    return isOneOf(kind, StructureKind::Shop, StructureKind::AnimatedFigure);
}

}  // namespace

// `kind_` is a copy of the kind that is drawn, so that a later change in the structure can be
// noticed by comparing the two.
StructureSprite::StructureSprite(Structure& structure, Node& map, Vec2 position)
    : structure_(structure), map_(map), position_(position), kind_(structure.kind) {
    if (isFigure(kind_)) {
        addFigure();
    } else {
        addLayers();
    }
    setColor(color_, atOnce);
}

StructureSprite::~StructureSprite() {
    // The map holds the nodes, so they would stay on it if they were not taken off here.
    removeNodes();
}

// The figure is missing from the list on purpose: it is a child of the shadow and moves, hides and
// goes with it.
std::vector<Node*> StructureSprite::nodes() const {
    std::vector<Node*> present;
    for (Node* node : {layers_[Back].get(), layers_[Front].get(), layers_[Ground].get(), shadow_.get()}) {
        if (node) present.push_back(node);
    }
    return present;
}

void StructureSprite::addLayers() {
    for (std::size_t layer = 0; layer < LayerCount; ++layer) {
        const TextId file = structureRow(kind_).layerText[layer];
        if (file == TextId::None) continue;
        layers_[layer] = map_->addChild(engine::loadLayout(getText(file) + ".csb"));
        // Uses the remembered visibility, so a structure that is converted while hidden stays
        // hidden.
        layers_[layer]->setAnchor(0.5F, 0).setPosition(position_).setVisible(visible_);
    }
    playIdle();
    setEmitting(false);
}

void StructureSprite::addFigure() {
    const auto& names = structureRow(kind_).layerText;
    shadow_ = map_->add<engine::Sprite>("effect_shadow.png");
    shadow_->setPosition(position_ + Vec2{0, creatureFootHeight}).setZOrder(standingZOrder(Back));
    if (kind_ == StructureKind::AnimatedFigure) shadow_->setScale(statueShadowScale);

    // The first text names the skeleton file and the second its skin, where other kinds have a
    // layout for each layer.
    auto& figure = shadow_->add<KTRSpineAnimation>(getText(names[0]) + ".json", "actor.atlas", figureScale);
    figure.setPosition(shadow_->centre());
    figure.setSkin(getText(names[1]));
    figure.setAnimation(0, "ani_idle", true);
    figure_ = figure;
}

void StructureSprite::removeNodes() {
    for (Node* node : nodes()) node->removeFromParent();
}

int StructureSprite::standingZOrder(std::size_t layer) const {
    if (layer == Ground) return flatZOrder(position_.y - 1);
    // The front layer gets a larger bias than the back one, by `tileHalfHeight -
    // creatureFootHeight`, which sets the two apart in depth although they share a position.
    return uprightZOrder(position_.y, layer == Front ? tileHalfHeight - creatureFootHeight + 1 : 1);
}

void StructureSprite::lieFlat() {
    // One above the cell's own ground, which is added to the map later and would win a tie.
    for (Node* layer : layers_) {
        if (layer) layer->setZOrder(standingZOrder(Ground));
    }
}

void StructureSprite::setDirection(int direction) {
    const bool displaysItem = isOneOf(kind_, StructureKind::ItemPedestal, StructureKind::EquipmentDisplay);
    // Kinds that display an item are not mirrored, since the item hangs on the stand and would be
    // mirrored with it.
    const float sign = direction >= 0 && !displaysItem ? -1 : 1;
    // The size comes from the y scale, so repeated calls do not flip it back. With a y scale of
    // 0.5, direction 1 gives an x scale of -0.5 and direction -1 gives 0.5.
    for (Node* node : nodes()) node->setScaleX(sign * node->scale().y);
}

void StructureSprite::setColor(engine::Color color, float seconds) {
    color_ = color;
    for (Node* node : nodes()) fadeToShade(*node, color, seconds);
    // Needs a call of its own, because `nodes` does not list the figure.
    if (figure_) fadeToShade(*figure_, color, seconds);
}

void StructureSprite::setVisible(bool visible) {
    visible_ = visible;
    for (Node* node : nodes()) node->setVisible(visible);
    // The lighting sets visibility on each pass, so this can be called many times for the same
    // door.
    if (visible && map_ && kind_ == StructureKind::SecretDoor) dungeonView().showSecretDoor(structure_.cell);
}

void StructureSprite::setEmitting(bool emitting) const {
    for (Node* node : nodes()) {
        for (engine::ParticleSystem* emitter : engine::findParticleSystems(*node)) {
            // Emitters with other names are left running as they are.
            if (emitter->name().starts_with(useEmitterName)) emitting ? emitter->start() : emitter->stop();
        }
    }
}

void StructureSprite::playIdle() {
    for (std::size_t layer = 0; layer < LayerCount; ++layer) {
        if (!layers_[layer]) continue;
        // Stands the layers up again, which also undoes an earlier `lieFlat`.
        layers_[layer]->setZOrder(standingZOrder(layer));
        engine::Timeline& timeline = timelineOf(*layers_[layer]);
        timeline.hasAnimation(idleAnimation) ? timeline.play(idleAnimation, true) : timeline.holdAt(0);
    }
}

// Each layer plays the first of the choices that it has, so the order of the choices is their
// preference, and the list must not be empty. A figure has no layers, so nothing happens for it.
void StructureSprite::play(std::initializer_list<std::string_view> choices, bool instant, bool leavesRemains) {
    Node* idler = nullptr;
    bool started = false;
    for (Node* layer : layers_) {
        if (!layer) continue;
        engine::Timeline& timeline = timelineOf(*layer);
        const auto name = std::ranges::find_if(choices, [&](auto choice) { return timeline.hasAnimation(choice); });
        if (name == choices.end()) {
            idler = layer;
        } else if (instant) {
            timeline.holdAtEnd(*name);
            started = true;
        } else if (std::exchange(started, true)) {
            timeline.play(*name);
        } else {
            timeline.play(*name, false, [this, leavesRemains] { onAnimationEnd(leavesRemains); });
        }
    }
    // A layer without the animation is normal as long as another one has it; only when none does
    // is it reported.
    if (idler && !started) engine::reportMissing("animation of " + idler->name(), *std::rbegin(choices));
    // A jump to the end has no callback, so the remains are laid flat here. The field of view is
    // not redrawn in this case.
    if (instant && leavesRemains) lieFlat();
}

void StructureSprite::onAnimationEnd(bool leavesRemains) {
    // A door or a barrier may have opened or closed.
    GameRuntime::getInstance().redrawFieldOfView();
    // Comes before the conversion, which makes new layers with z orders of their own.
    if (leavesRemains) lieFlat();
    if (structure_.kind != kind_) convertToOtherStructure();
}

void StructureSprite::animateActivation(bool instant) {
    play({kind_ == StructureKind::OreRubble ? oreAnimation : useAnimation}, instant, kind_ == StructureKind::Urn);
    // A burst is over by the end of the animation, but a camp's fire is part of how it looks from then on.
    if (!instant || kind_ == StructureKind::Camp) setEmitting(true);
}

void StructureSprite::animateCloseDoor() {
    play({closeAnimation}, false, false);
}

void StructureSprite::animateDisappear(bool instant) {
    play({useAnimation}, instant, kind_ == StructureKind::Urn);
    // Takes a figure away along with its shadow, as `play` does nothing for it.
    shadow_.remove();
}

void StructureSprite::animateBurn(bool instant) {
    // For a walkable structure the trampled burn is tried first and the plain one is the fallback.
    // Otherwise both choices are the same.
    play({structure_.isWalkable() ? trampledBurnAnimation : burnAnimation, burnAnimation}, instant, true);
}

void StructureSprite::removeFireFromCamp() {
    playIdle();
    setEmitting(false);
}

void StructureSprite::addFindSecretEffect() {
    if (!map_) return;
    const Vec2 centre = cellCentre(structure_.cell);
    // Belongs to the map and not to `nodes`, so it plays out and removes itself even if this
    // sprite goes first.
    Node& flash = map_->addChild(engine::loadLayout("effect_FindSecret_ground.csb"), uprightZOrder(centre.y));
    flash.setPosition(centre);
    timelineOf(flash).playAll();
    flash.run(engine::act::delay(secretFlashSeconds), engine::act::removeSelf());
}

void StructureSprite::setItem(float scale) {
    Item* item = structure_.item.get();
    Node* stand = layers_[Back];
    if (!item || !stand) return;
    KTRSpineAnimation& skeleton = stand->addChild(ItemSprite::createSkeleton(*item));
    // Divides the lift by the scale, so a scale of 0.5 doubles it from 47.4 to 94.8. The half tile
    // is added unscaled.
    skeleton.setPosition(stand->centre().x, displayedItemLift / scale + tileHalfHeight);
    item->mapNode = std::make_unique<ItemSprite>(skeleton);
    item->setDropFrame();
}

void StructureSprite::convertToOtherStructure() {
    if (!map_) return;
    // The old nodes must go while `layers_` still refers to them, before `addLayers` puts new ones
    // in their place.
    removeNodes();
    kind_ = structure_.kind;
    addLayers();
    setColor(color_, atOnce);
    // Jumps to the end of the use animation, so the new kind appears as already used.
    play({useAnimation}, true, false);
    // The new layers start out unmirrored, and the new kind may follow another rule for turning.
    dungeonView().setDirection(*this);
}

}  // namespace vorthane
