// Putting creatures, structures, items and gases on the map.

#include <limits>

#include "engine/action/actions.h"
#include "rules/creature/actor.h"
#include "rules/structure/structure.h"
#include "rules/tables/structure_table.h"
#include "runtime/display/display.h"
#include "runtime/game_runtime.h"
#include "view/creature/actor_sprite.h"
#include "view/gas/gas_sprite.h"
#include "view/item/item_sprite.h"
#include "view/map/dungeon_view.h"
#include "view/structure/structure_facing.h"
#include "view/structure/structure_sprite.h"

namespace vorthane {
namespace {

using engine::Vec2;

// In view units, like waterDepth and stairsHeight; more than a whole diamond's height of 158.
constexpr float chasmDepth = 200;
constexpr float placedActionSeconds = 0.67F;
constexpr std::string_view floatingTextsName = "floating texts";

// Goes through every buff type, not just the active ones, so that icons left over from before are
// hidden.
void showBuffIcons(const Actor& hero) {
    for (int index = 0; index < buffTypeCount; ++index) {
        const BuffType type{index};
        const BuffInfo* buff = hero.buffs.find(type);
        buff ? hud().showBuffIcon(type, buff->turns) : hud().hideBuffIcon(type);
    }
}

/// Whoever arrives by the stairs faces away from them.
Cell cellFacedOn(Cell cell) {
    switch (GameRuntime::getInstance().getTileType(cell)) {
        case TileType::StairsDown: return cell + backLeft;
        case TileType::StairsUp: return cell + frontRight;
        default: return noCell;
    }
}

// States whose look has to be restored when a sprite is made for a structure that was already
// used.
bool looksActivated(const Structure& structure) {
    return (structure.kind == StructureKind::Camp && structure.state == StructureState::Switched) ||
           (structure.kind == StructureKind::LoreStatue && structure.state == StructureState::UsedUp);
}

}  // namespace

// Positive values are downwards, so the stairs up give a negative one. Only the chasm takes
// account of airborne; water lowers flyers as well.
float DungeonView::getCreatureYOffset(Cell cell, bool airborne) {
    switch (GameRuntime::getInstance().getTileType(cell)) {
        case TileType::ShallowWater:
        case TileType::DeepWater: return waterDepth;
        case TileType::StairsUp: return -stairsHeight;
        case TileType::StairsDown: return stairsHeight;
        case TileType::Chasm: return airborne ? 0 : chasmDepth;
        default: return 0;
    }
}

Vec2 DungeonView::getCreaturePosition(Cell cell, bool airborne) {
    // The offset is subtracted from the foot height: 71.1 - 22 = 49.1 above the cell's view point
    // in water, 71.1 + 35 = 106.1 on the stairs up, and 71.1 - 200 = -128.9 down a chasm.
    return convertToViewPosition(cell) + Vec2{0, creatureFootHeight - getCreatureYOffset(cell, airborne)};
}

std::unique_ptr<ActorView> DungeonView::createActorSprite(Actor& actor) {
    return std::make_unique<ActorSprite>(actor);
}

void DungeonView::resetActorPosition(ActorView& view, bool idle) {
    auto* sprite = dynamic_cast<ActorSprite*>(&view);
    if (!sprite) return;
    const Actor& actor = sprite->actor();
    // Asked before placeOn, so the icons are refreshed only for a hero whose sprite is not yet in
    // view.
    if (!sprite->isInView() && actor.isHero()) showBuffIcons(actor);

    sprite->placeOn(*this);
    if (!idle) sprite->runAction(actor.actionCode, placedActionSeconds, noCell);
    // Comes after the action so that the stairs have the last word on the facing.
    if (const Cell faced = cellFacedOn(actor.cell); faced != noCell) sprite->resetDirection(faced);
    sprite->setVisible(GameRuntime::getInstance().getTileVisible(actor.cell));
}

// Looks the layer up by name instead of keeping a pointer, which would dangle once
// clearAllObjects() removes the children. The next call then adds a new one.
engine::Node& DungeonView::floatingTexts() {
    if (engine::Node* layer = find(floatingTextsName)) return *layer;
    return add().setName(std::string(floatingTextsName)).setZOrder(std::numeric_limits<int>::max());
}

std::unique_ptr<StructureView> DungeonView::addStructureSprite(Structure& structure) {
    const Cell cell = structure.cell;
    // Structures count as never airborne, so one over a chasm is drawn 200 lower.
    const Vec2 position = convertToViewPosition(cell) - Vec2{0, getCreatureYOffset(cell, false)};
    auto sprite = std::make_unique<StructureSprite>(structure, *this, position);
    if (looksActivated(structure)) sprite->animateActivation(true);
    if (structure.state == StructureState::Burnt) sprite->animateBurn(true);
    // Uses getTileVisit, where actors and items use getTileVisible: a structure's visibility
    // follows a different test of its cell, and a hidden one is not shown in either case.
    sprite->setVisible(GameRuntime::getInstance().getTileVisit(cell) && !structure.isHidden());
    setDirection(*sprite);
    return sprite;
}

void DungeonView::setDirection(StructureView& view) {
    auto* sprite = dynamic_cast<StructureSprite*>(&view);
    if (sprite && needsTurning(GameRuntime::getInstance(), sprite->structure())) {
        sprite->setDirection(sprite->structure().info().direction);
    }
}

std::unique_ptr<ItemView> DungeonView::setItemSprite(Cell cell, Item& item) {
    // The skeleton becomes a child of this view, and the returned ItemSprite is built around a
    // reference to it.
    KTRSpineAnimation& skeleton = addChild(ItemSprite::createSkeleton(item), ItemSprite::zOrderOn(cell));
    skeleton.setPosition(cellCentre(cell)).setColor(getShadowColor(cell));
    skeleton.setVisible(GameRuntime::getInstance().getTileVisible(cell));
    return std::make_unique<ItemSprite>(skeleton);
}

// Starts the sprite at the centre of `from` whatever its position was, then slides it to `to`. The
// z order is not changed here. A view of another type, or one without a skeleton, is ignored.
void DungeonView::itemDropMove(ItemView& view, Cell from, Cell to, float seconds) {
    const auto* sprite = dynamic_cast<ItemSprite*>(&view);
    if (KTRSpineAnimation* skeleton = sprite ? sprite->skeleton() : nullptr) {
        skeleton->setPosition(cellCentre(from)).run(engine::act::moveTo(seconds, cellCentre(to)));
    }
}

std::unique_ptr<GasView> DungeonView::addGasSprite(GasType type, Cell cell) {
    return std::make_unique<GasSprite>(*this, type, cell);
}

}  // namespace vorthane
