/*
 * Checks how a floor is drawn and how touches on it are understood: tile pictures, light, walls,
 * structures, camera and zoom. A test lays out the floor as rows of characters, changes it through
 * the rules or by touch, lets time pass and then reads the sprites in the view. That wait matters,
 * since colours, walls and animations reach their end only as time advances. The geometry test
 * needs no running game and checks only the conversion between cells and points.
 */
#include "play/game_driver.h"
#include "rules/tables/structure_table.h"
#include "runtime/display/gas_view.h"
#include "state/progress_info.h"
#include "view/creature/actor_sprite.h"
#include "view/item/item_sprite.h"
#include "view/map/dungeon_view.h"
#include "view/map/tile_map.h"
#include "view/map/wall_sprite.h"
#include "view/structure/structure_sprite.h"

namespace vorthane {
namespace {

using engine::Color;
using engine::Vec2;

struct MapTest : testing::Test {
    // Single sprites of a cell may be null, as for the ground of a ':' cell, so a test has to know
    // that one exists before it reads it.
    static const CellSprites& at(Cell cell) { return dungeonView().tiles().at(cell); }
    static Player& hero() { return TestFloor::hero(); }
    static GameRuntime& runtime() { return TestFloor::runtime(); }
    static engine::EventDispatcher& events() { return engine::director().events(); }
    // Needs a structure that already has its sprite; a sprite of another type makes the cast
    // throw.
    static engine::Node& firstLayer(const Structure& structure) {
        return *dynamic_cast<StructureSprite&>(*structure.sprite).nodes().front();
    }

    // Meant for a step that one tap and one turn complete. The extra second lets movement and
    // light come to rest. A failed ASSERT ends only this helper, and the calling test carries on.
    void walkTo(Cell cell) {
        game.tapCell(cell);
        game.waitForTurn();
        game.advance(1);
        ASSERT_EQ(hero().cell, cell);
    }

    GameDriver game;
};

TEST(MapGeometry, EveryPointOfADiamondBelongsToItsCell) {
    EXPECT_EQ(convertToViewPosition(Cell{1, 0}), (Vec2{119, 79}));
    for (const Cell cell : {Cell{0, 0}, Cell{49, 0}, Cell{7, 31}}) {
        // The offsets go from the centre towards the four tips of the diamond, where a rounding
        // error would first give the neighbouring cell. 117 and 78 stay just inside the 119 and 79
        // of the position checked above.
        for (const Vec2 offset : {Vec2{}, Vec2{117, 0}, Vec2{-117, 0}, Vec2{0, 78}, Vec2{0, -78}}) {
            EXPECT_EQ(convertToMapPosition(cellCentre(cell) + offset), cell);
        }
    }
}

TEST_F(MapTest, TerrainTakesItsPicturesFromTheThemeAndItsNeighbours) {
    game.startRunOn({"#######",  //
                     "#@~~:.#",  //
                     "#.~.:$#",  //
                     "#..#..#",  //
                     "#.....#",  //
                     "#######"},
                    HeroClassId::Warrior, 5);

    // Cells are given column first: {5, 2} is the '$' in the third row. On floor 5 the ground and
    // wall frames carry the prefix E2, while those of water and cliff have none.
    EXPECT_EQ(at({1, 1}).ground->frameName(), "E2_tile_ground_0.png");
    EXPECT_EQ(at({5, 2}).ground->frameName(), "E2_tile_ground_woodfloor_0.png");
    EXPECT_EQ(at({3, 3}).left->frameName(), "E2_tile_wall_2_0_L_0.png");
    EXPECT_EQ(at({0, 0}).right->frameName(), "E2_tile_wall_1_0_R_0.png");
    // A face is drawn towards ground, not towards more of the same. Below {2, 1} the water goes
    // on, so it has no left face; below {2, 2} there is ground, so it has one. Likewise {4, 1} has
    // only a right face, as ':' continues below it.
    EXPECT_EQ(at({2, 1}).left, nullptr);
    EXPECT_EQ(at({2, 2}).left->frameName(), "tile_waterwall_0_0_R_0.png");
    EXPECT_EQ(at({4, 1}).ground, nullptr);
    EXPECT_EQ(at({4, 1}).left, nullptr);
    EXPECT_EQ(at({4, 1}).right->frameName(), "tile_cliff_0_0_L_0.png");

    // Copied into a string, because the sprite moves on to another frame while time passes.
    const std::string ripple(at({2, 1}).ground->frameName());
    game.advance(0.4F);
    EXPECT_NE(at({2, 1}).ground->frameName(), ripple);
}

TEST_F(MapTest, LightFollowsTheHeroAndLeavesExploredCellsDim) {
    ProgressInfo::getInstance().brightness = 4;
    game.startRunOn({"##########",  //
                     "#..@#....#",  //
                     "#...+....#",  //
                     "#...#....#",  //
                     "##########"});
    // Laid down in the first room so that it can be looked at again once the hero has gone out of
    // sight of it.
    const Item& left = TestFloor::addItem({3, 3}, ItemType::ShortSword);
    EXPECT_EQ(at({3, 1}).ground->color(), engine::white);
    // The hero stands at {3, 1}, so the cell two steps away has to be darker than the one next to
    // him.
    EXPECT_LT(at({1, 1}).ground->color().r, at({2, 1}).ground->color().r);
    EXPECT_EQ(at({6, 2}).ground->color(), engine::black);
    // The near wall makes way for the room; the far one stands.
    EXPECT_EQ(static_cast<WallSprite*>(at({2, 0}).left)->height(), WallHeight::Low);
    EXPECT_EQ(static_cast<WallSprite*>(at({2, 4}).right)->height(), WallHeight::High);

    // The door lies diagonally from the hero, and this first turn need not bring him onto it. It
    // therefore goes without walkTo, which would demand his arrival.
    game.tapCell({4, 2});
    game.waitForTurn();
    game.advance(1);
    walkTo({4, 2});
    walkTo({5, 2});
    walkTo({5, 3});
    // Explored but out of sight, the ground is drawn at about half brightness, 127 of 255. The
    // item's own picture is hidden and a marker stands in its place.
    EXPECT_EQ(at({3, 3}).ground->color(), Color::grey(127));
    EXPECT_FALSE(ItemSprite::skeletonOf(left)->isVisible());
    EXPECT_NE(at({3, 3}).dropMarker, nullptr);
}

TEST_F(MapTest, AnUnexploredWallSinksBeforeACreatureInSight) {
    // The rat stands at the edge of sight, the wall before it just past that edge.
    game.startRunOn({"#####",  //
                     "#...#",  //
                     "#...#",  //
                     "#...#",  //
                     "#...#",  //
                     "#.@.#",  //
                     "#####"});
    // The layout depends on this range: the hero at {2, 5} is 5 cells from the wall at {2, 0}, one
    // more than he can see.
    ASSERT_EQ(hero().getSightRange(), 4);
    const Cell wall{2, 0};
    const Actor& rat = TestFloor::addMonster(wall + backLeft);
    // The rat was put there directly, so the field of view has to be asked for again.
    runtime().setUpdateFOV();
    game.advance(1);

    ASSERT_TRUE(runtime().getTileVisible(rat.cell));
    ASSERT_FALSE(runtime().getTileVisit(wall));
    EXPECT_TRUE(ActorSprite::of(rat)->isVisible());
    for (engine::Sprite* face : {at(wall).left, at(wall).right}) {
        EXPECT_EQ(static_cast<WallSprite*>(face)->height(), WallHeight::Low);
        // The wall sinks but stays black, since lowering it must not reveal it as explored.
        EXPECT_EQ(face->color(), engine::black);
    }
}

TEST_F(MapTest, AFoundSecretDoorLosesItsWall) {
    game.startRunOn({"#######", "#@.+..#", "#######"});
    Structure& door = *runtime().getStructure({3, 1});
    // The door is turned into a hidden one by hand and marked as modified, then the run is loaded
    // again so that the view is built with a wall in its place.
    door.kind = StructureKind::SecretDoor;
    door.hidden = true;
    door.setModified();
    game.restart();
    game.continueRun();

    // A handle turns false when its node is destroyed, so the last check can ask about the wall
    // after it has gone.
    const engine::Handle<engine::Node> wall = at({3, 1}).left;
    ASSERT_TRUE(wall);
    // Fetched again, because the reference taken before the restart belongs to the earlier run.
    runtime().getStructure({3, 1})->setFound();
    game.advance(1.1F);
    EXPECT_FALSE(wall);
}

TEST_F(MapTest, StructuresKeepTheirBacksToTheWall) {
    game.startRunOn({"#####",  //
                     "#@..+",  //
                     "#...#",  //
                     "#...#",  //
                     "##+##"});
    // A mirrored picture has a negative horizontal scale.
    const auto isMirrored = [](const Structure& structure) { return firstLayer(structure).scale().x < 0; };
    EXPECT_FALSE(isMirrored(*runtime().getStructure({4, 1})));
    EXPECT_TRUE(isMirrored(*runtime().getStructure({2, 4})));
    // At {2, 2} the chest touches no wall and keeps its drawn side; at {1, 3} it stands in a
    // corner and is turned.
    EXPECT_FALSE(isMirrored(TestFloor::addStructure({2, 2}, StructureKind::Chest)));
    EXPECT_TRUE(isMirrored(TestFloor::addStructure({1, 3}, StructureKind::Chest)));
    EXPECT_FALSE(isMirrored(TestFloor::addStructure({2, 3}, StructureKind::Lever)));
    EXPECT_FALSE(isMirrored(TestFloor::addStructure({3, 3}, StructureKind::ItemPedestal)));
}

TEST_F(MapTest, EveryStructureAndGasHasItsLookAndLeavesNothingBehind) {
    game.startRunOn();
    // The number of nodes before anything is added. Structures and gases must bring the view back
    // to it, or sprites have been left behind.
    const std::size_t bare = dungeonView().children().size();
    for (const StructureKindInfo& row : structureRows()) {
        // A local object: it ends with each pass of the loop, and its sprite has to go with it,
        // burnt or not.
        Structure structure(row.kind, {2, 2});
        structure.resetStructureSprite();
        if (!row.combustible) continue;
        structure.view().animateBurn(false);
        EXPECT_TRUE(game.runUntil([&] { return firstLayer(structure).zOrder() < 0; })) << "remains lie flat";
    }
    for (std::size_t gas = 0; gas < gasTypeCount; ++gas) {
        // Held until the end of the pass, so the gas is shown for half a second before it is let
        // go. The wait after the loop gives the last ones time to vanish.
        const auto sprite = dungeonView().addGasSprite(static_cast<GasType>(gas), {3, 3});
        game.advance(0.5F);
    }
    game.advance(2.1F);
    EXPECT_EQ(dungeonView().children().size(), bare);
}

TEST_F(MapTest, AFingerTapsUntilItHasMovedFortyPoints) {
    game.startRunOn();
    const Vec2 camera = dungeonView().position();
    const Vec2 start = game.screenPointOf({4, 5});

    // 120 points is well past the limit of forty: the camera moves by that distance, stops
    // following, and the hero stays where he is.
    game.drag(start, start + Vec2{120, 0});
    game.waitForTurn();
    EXPECT_EQ(hero().cell, (Cell{5, 5}));
    EXPECT_NEAR(dungeonView().position().x, camera.x + 120, 0.01F);
    EXPECT_FALSE(runtime().cameraFollow);

    // 39 points is just short of the limit, so this counts as a tap on {4, 5}. The point is worked
    // out again because the first drag has moved the map under it.
    game.drag(game.screenPointOf({4, 5}), game.screenPointOf({4, 5}) + Vec2{39, 0});
    game.waitForTurn();
    game.advance(1);
    EXPECT_EQ(hero().cell, (Cell{4, 5}));
    // A step taken by tap brings the camera back to the hero, who is again in the middle of the
    // window.
    EXPECT_EQ(dungeonView().cellAt(engine::director().windowSize().centre()), hero().cell);
}

TEST_F(MapTest, PinchAndWheelZoomAboutThePointerWithinLimits) {
    game.startRunOn();
    DungeonView& view = dungeonView();
    // The map point midway between the two fingers, at 600.
    const Vec2 held = view.toLocal({600, 400});
    events().touchBegan({550, 400}, 0);
    events().touchBegan({650, 400}, 1);
    // The gap grows from 100 to 125 points and the middle moves from 600 to 612.5. The held map
    // point has to move along with it.
    events().touchMoved({675, 400}, 1);
    EXPECT_NEAR(view.scale().x, 1, 0.001F);
    EXPECT_NEAR((view.toWorld(held) - Vec2{612.5F, 400}).length(), 0, 0.1F);

    // A jump of 225 points in a single move is taken for a slip and ignored.
    events().touchMoved({900, 400}, 1);
    EXPECT_NEAR(view.scale().x, 1, 0.001F) << "a slipping finger does not zoom";
    events().touchEnded({900, 400}, 1);
    // Taken after the second finger has lifted. The remaining one moves from 550 to 540, and the
    // map has to follow by just those 10 points without a leap.
    const Vec2 before = view.position();
    events().touchMoved({540, 400}, 0);
    events().touchEnded({540, 400}, 0);
    EXPECT_EQ(view.position(), (before - Vec2{10, 0}));

    // Far more than the range allows in either direction, so the scale has to stop exactly at its
    // limits.
    events().wheel({600, 400}, 50);
    EXPECT_EQ(view.scale().x, DungeonView::largestScale);
    events().wheel({600, 400}, -50);
    EXPECT_EQ(view.scale().x, DungeonView::smallestScale);
}

TEST_F(MapTest, OverlappingShakesComeToRestWhereTheyBegan) {
    game.startRunOn();
    const Vec2 camera = dungeonView().position();
    dungeonView().wag();
    game.advance(0.2F);
    EXPECT_NE(dungeonView().position(), camera);
    // Starts while the first shake still holds the camera off its place. If the second took that
    // displaced position for its rest, the camera would end up beside where it began.
    dungeonView().wag();
    game.advance(0.6F);
    EXPECT_NEAR((dungeonView().position() - camera).length(), 0, 0.1F);
}

}  // namespace
}  // namespace vorthane
