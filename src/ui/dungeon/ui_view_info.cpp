/*
 * Fills a dialog with the name, text and picture of whatever is found on one cell. The lookup
 * happens once, in the constructor, so the window does not follow later changes on the map. Both
 * of its buttons leave through onSystemBackKey, which also enables the HUD buttons and puts the
 * runtime back into play mode.
 */
#include "ui/dungeon/ui_view_info.h"

#include "rules/creature/actor.h"
#include "rules/item/item.h"
#include "rules/item/item_markup.h"
#include "rules/structure/structure.h"
#include "rules/tables/actor_kind_table.h"
#include "rules/tables/structure_table.h"
#include "runtime/game_runtime.h"
#include "state/text_format.h"
#include "text/cell_info.h"
#include "text/common.h"
#include "text/structures.h"
#include "ui/dungeon/item_card.h"
#include "ui/hud/ui_layer.h"
#include "ui/popup/ui_common.h"

namespace vorthane {
namespace {

Wording describe(const Actor& creature) {
    const TextId description = creature.kindRow().description;
    if (creature.kind != ActorKind::AnimatedStatue) return description;

    // The statue's text is a format with a place for its weapon, so a general word fills it when
    // there is no weapon to name.
    const Item* weapon = creature.getAnimatedStatueItem();
    return weapon ? SPRINTF2(description, weapon->getNameText()) : SPRINTF2(description, Text::SomeWeapon);
}

Wording describe(const Structure& structure) {
    const TextId description = structure.info().descriptionText;
    if (structure.kind != StructureKind::GlassChest) return description;
    // An empty chest has a wording of its own, because the usual one needs an item's name.
    if (!structure.item) return Text::GlassChestEmptyDescription;
    return SPRINTF2(description, structure.item->getNameText());
}

void showTerrain(ItemCard& card, TileType tile) {
    // Terrain has no description: the cases differ in name and picture alone.
    const auto show = [&card](TextId name, std::string_view glyph) { card.showText(name, Text::NothingToSee, glyph); };
    switch (tile) {
        case TileType::Void:
        case TileType::Chasm: return show(Text::TerrainChasm, "info_chasm");
        case TileType::StairsDown:
        case TileType::StairsUp: return show(Text::TerrainStairs, "info_stairs");
        case TileType::Wall: return show(Text::TerrainWall, "info_wall");
        case TileType::ShallowWater:
        case TileType::DeepWater: return show(Text::TerrainWater, "info_water");
        case TileType::None:
        case TileType::Unwritten: return show(Text::NothingToSee, "info_unexplored");
        // Whatever tile type is not listed above reads as plain floor.
        default: return show(Text::TerrainFloor, "info_floor");
    }
}

void showCell(ItemCard card, Cell cell) {
    const GameRuntime& runtime = GameRuntime::getInstance();
    const Structure* structure = runtime.getStructure(cell);
    // Has to be tested first, or a creature or an item on an unexplored cell would be given away.
    // The order of the remaining tests decides what covers what: a creature standing on an item
    // hides it from view here.
    if (!runtime.getTileVisit(cell)) {
        card.showText(Text::TerrainUnexplored, Text::NothingToSee, "info_unexplored");
    } else if (const Actor* creature = runtime.getActor(cell)) {
        card.showText(creature->kindRow().name, describe(*creature), "info_creature");
    } else if (const Item* item = runtime.getTopItem(cell)) {
        // A hidden or removed structure falls through to the terrain, so the player sees the
        // description of ordinary ground and gets no hint of it.
        card.showItem(*item, item->getDescriptions(false, markup::gap));
    } else if (structure && !structure->isHidden() && !structure->isRemoved()) {
        card.showText(structure->info().nameText, describe(*structure), "info_structure");
    } else {
        showTerrain(card, runtime.getTileType(cell));
    }
}

}  // namespace

std::unique_ptr<UIViewInfo> UIViewInfo::create(Cell cell) {
    return std::make_unique<UIViewInfo>(cell);
}

UIViewInfo::UIViewInfo(Cell cell) {
    engine::Node& layout = addDialog("inven_popup_window_1.csb");
    const auto close = [this] { onSystemBackKey(); };
    bindButton(layout, "actionButton", close, Text::Ok);
    bindButton(layout, "buttonClose", close);
    showCell(ItemCard(layout), cell);
}

void UIViewInfo::onSystemBackKey() {
    uiLayer().closePopup();
    uiLayer().setAllButtonEnabled(true);
    GameRuntime::getInstance().selectMode = SelectMode::Play;
}

}  // namespace vorthane
