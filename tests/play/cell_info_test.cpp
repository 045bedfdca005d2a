/*
 * Reads the description that the game gives for a cell and compares it with what was put there.
 * inspect() opens the description directly, while the last scenario goes through the look mode and
 * a tap on the map. Most checks change the same cell next to the hero step by step, so their order
 * matters.
 */
#include "play/dungeon_scenario.h"
#include "text/cell_info.h"
#include "text/structures.h"
#include "ui/dungeon/ui_select_location.h"
#include "ui/dungeon/ui_view_info.h"

namespace vorthane {
namespace {

using testing::HasSubstr;

class CellInfoScenario : public DungeonScenario {
protected:
    // Closes the window again before returning, so the next call reads only its own text.
    std::string inspect(Cell cell) {
        uiLayer().openInfoPopup(cell);
        game.waitFor<UIViewInfo>();
        const std::string text = game.visibleText();
        backOut();
        return text;
    }
};

TEST_F(CellInfoScenario, TheUppermostThingIsDescribed) {
    Structure& trap = TestFloor::addStructure(beside, StructureKind::FireTrap);
    // A trap that has not been found must read as plain floor, or looking around would give it
    // away.
    trap.hidden = true;
    EXPECT_THAT(inspect(beside), HasSubstr("Floor"));
    trap.hidden = false;
    EXPECT_THAT(inspect(beside), HasSubstr("Trap"));
    // The removed structure still belongs to the cell but no longer hides the floor's description.
    trap.state = StructureState::Removed;
    EXPECT_THAT(inspect(beside), HasSubstr("Floor"));

    TestFloor::addItem(beside, ItemType::Sabre);
    EXPECT_THAT(inspect(beside), HasSubstr("Sabre"));
    // The sabre still lies here, so this shows that a creature is described before an item.
    TestFloor::addMonster(beside, ActorKind::AnimatedStatue);
    EXPECT_THAT(inspect(beside), HasSubstr("The weapon in its hand"));

    // This cell has not been explored, so neither its terrain nor its contents are told.
    EXPECT_THAT(inspect({30, 30}), HasSubstr("Unexplored"));
}

TEST_F(CellInfoScenario, EveryTerrainAndAGlassChestSayWhatTheyAre) {
    const std::pair<TileType, TextId> terrains[] = {
        {TileType::Chasm, Text::TerrainChasm},     {TileType::StairsDown, Text::TerrainStairs},
        {TileType::Wall, Text::TerrainWall},       {TileType::DeepWater, Text::TerrainWater},
        {TileType::ShopFloor, Text::TerrainFloor},
    };
    for (const auto& [tile, name] : terrains) {
        runtime().setTileType(beside, tile);
        EXPECT_THAT(inspect(beside), HasSubstr(getText(name))) << toInt(tile);
    }

    constexpr Cell behind{4, 5};
    Structure& chest = TestFloor::addStructure(behind, StructureKind::GlassChest);
    // Emptied explicitly, so the first description does not depend on what a new chest holds. The
    // same chest then names the item put into it.
    chest.item.reset();
    EXPECT_THAT(inspect(behind), HasSubstr(getText(Text::GlassChestEmptyDescription)));
    chest.item = Item::createItem(ItemType::Sabre);
    EXPECT_THAT(inspect(behind), HasSubstr("Sabre"));
}

TEST_F(CellInfoScenario, LookingEndsWithTheButtonsBack) {
    runtime().letViewInfo();
    game.waitFor<UISelectLocation>();
    game.tapCell(beside);
    game.waitFor<UIViewInfo>();
    game.tap("actionButton/Button_1");
    // The dungeon's buttons have to work again once the look mode is left by the window's own
    // button.
    EXPECT_TRUE(uiLayer().buttonsEnabled());
    expectPlayGoesOn();
}

}  // namespace
}  // namespace vorthane
