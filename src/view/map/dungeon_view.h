#pragma once

#include <memory>

#include "engine/scene/layer.h"
#include "runtime/display/map_view.h"
#include "runtime/level_load_step.h"
#include "view/map/map_geometry.h"

namespace vorthane {

class Ambience;
class MapGestures;
class MapHud;
class MapLighting;
class TileMap;

/// The layer that shows the floor in play, and everything that stands, lies or flies on it, as its children. It is
/// the camera too, and carries out floor entries and floor changes. It saves nothing of its own.
///
/// While it is in the scene it is what `mapView()` and `dungeonView()` answer.
class DungeonView final : public engine::Layer, public MapView {
public:
    static constexpr float smallestScale = 0.5F;
    static constexpr float largestScale = 2.0F;

    /// The heads-up layer has to last for as long as the view is in the scene.
    static std::unique_ptr<DungeonView> create(MapHud& mapHud);

    explicit DungeonView(MapHud& mapHud);
    ~DungeonView() override;

    // Cells

    /// The cell under a point of the screen. It may be off the grid.
    Cell cellAt(engine::Vec2 screenPoint) const { return convertToMapPosition(toLocal(screenPoint)); }
    /// How far below the floor something on the cell stands: in water, on stairs, or down a chasm unless airborne.
    static float getCreatureYOffset(Cell cell, bool airborne);
    /// Where a creature's sprite stands on a cell.
    static engine::Vec2 getCreaturePosition(Cell cell, bool airborne);

    // Sprites

    std::unique_ptr<ActorView> createActorSprite(Actor& actor) override;
    void resetActorPosition(ActorView& sprite, bool idle) override;
    std::unique_ptr<StructureView> addStructureSprite(Structure& structure) override;
    void setDirection(StructureView& sprite) override;
    std::unique_ptr<ItemView> setItemSprite(Cell cell, Item& item) override;
    void itemDropMove(ItemView& sprite, Cell from, Cell to, float seconds) override;
    std::unique_ptr<GasView> addGasSprite(GasType type, Cell cell) override;
    /// The layer over everything else on the map, where creatures float their numbers and words so that no wall,
    /// door or structure in front of them covers these. It is made again after the map is emptied.
    engine::Node& floatingTexts();

    // Light and fog

    /// From 0, for a cell out of sight or at the edge of it, to 16 on the hero's own.
    static int getShadowDepth(Cell cell);
    static engine::Color getShadowColorByDepth(int depth);
    static engine::Color getShadowColor(Cell cell) { return getShadowColorByDepth(getShadowDepth(cell)); }
    void showFieldOfView(float seconds) override;
    void updateCellFOV(Cell cell, float seconds) override;
    void updateSelectable() override;
    /// Fades away the wall that hid a secret door.
    void showSecretDoor(Cell cell);
    const TileMap& tiles() const { return *tiles_; }

    // Camera

    /// The layer position that brings a view point to the middle of the screen.
    engine::Vec2 getTargetPositionWithCenter(engine::Vec2 viewPoint) const;
    /// Puts the layer there at once, ending any shake or glide.
    void setPositionWithLimit(engine::Vec2 position);
    void setScaleWithLimit(float scale);
    /// Changes the scale, within its limits, keeping the map under a screen point where it is.
    void zoomAbout(engine::Vec2 screenPoint, float scale);
    void centerOn(float x, float y, float seconds) override;
    void wag() override;
    /// Takes a touch that may move the camera and nothing else. The rest of it goes to the usual handlers.
    void beginLookingAround(const engine::Touch& touch);
    /// The screen point of the cell that the first lesson asks the hero to walk to.
    engine::Vec2 getTutorialMovePosition() const;

    // Floors

    /// Starts loading a floor, a step each frame. `TileType::None` keeps the hero's stored cell.
    void initializeDungeonView(int floorIndex, TileType arrival = TileType::None, bool fell = false);
    /// Whether a floor entry or a change of floor is under way.
    bool isLoading() const { return loading_; }
    /// Empties the map, ends any floor entry, and stops the turn loop and the music.
    void clearAllObjects();
    void leaveFloor(const FloorEntry& destination) override;
    void showEnding() override;
    /// Goes on with the change of floor that waited for the server to grant a memory box.
    void moveNewLevelSub();
    /// Where the latest change of floor leads.
    const FloorEntry& nextEntry() const { return nextEntry_; }
    /// Whether that change is waiting for `moveNewLevelSub`.
    bool awaitsMemoryBox() const { return awaitsMemoryBox_; }
    void resetIdleTimer() override { idleSeconds_ = 0; }
    void setArrivalSound(TextId sound) override;

    // Engine

    void update(float seconds) override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;
    bool onWheel(engine::Vec2 location, float notches) override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    void loadingProgress();
    void runLoadStep();
    void arrive();
    void moveNewLevel(const FloorEntry& destination);
    void saveWhenIdle(float seconds);

    MapHud& mapHud_;
    std::unique_ptr<TileMap> tiles_;
    std::unique_ptr<MapLighting> lighting_;
    std::unique_ptr<MapGestures> gestures_;
    std::unique_ptr<Ambience> ambience_;
    FloorEntry entry_;
    FloorEntry nextEntry_;
    LevelLoadStep loadStep_ = LevelLoadStep::Prepare;
    bool loading_ = false;
    bool awaitsMemoryBox_ = false;
    float idleSeconds_ = 0;
};

/// The map view of the running scene.
DungeonView& dungeonView();

}  // namespace vorthane
