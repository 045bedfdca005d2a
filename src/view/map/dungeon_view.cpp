// The map view's life, its light, its camera and its input.

#include "view/map/dungeon_view.h"

#include "engine/action/actions.h"
#include "engine/scene/director.h"
#include "rules/hero/player.h"
#include "runtime/display/display.h"
#include "runtime/game_runtime.h"
#include "state/persistant_object_manager.h"
#include "state/progress_info.h"
#include "support/log.h"
#include "view/map/ambience.h"
#include "view/map/map_gestures.h"
#include "view/map/map_hud.h"
#include "view/map/map_lighting.h"
#include "view/map/tile_map.h"
#include "view/shade.h"

namespace vorthane {
namespace {

using engine::Vec2;
namespace act = engine::act;

// Compared with the sum of frame times since the last resetIdleTimer(), so a reset puts the next
// autosave off by a full 5 s.
constexpr float autosaveSeconds = 5;

constexpr int shakeTag = 190503;
constexpr int glideTag = 190505;
// A closing jolt is added after these nine, so a whole shake lasts 10 x 0.05 = 0.5 s.
constexpr int shakeJolts = 9;
constexpr float joltSeconds = 0.05F;
constexpr float joltReach = 15;
constexpr float zoomPerNotch = 1.1F;

}  // namespace

// The cast picks out this class from the installed MapView; a view of another type ends in fatal
// rather than a null reference.
DungeonView& dungeonView() {
    auto* view = dynamic_cast<DungeonView*>(&mapView());
    if (!view) fatal("there is no map view");
    return *view;
}

std::unique_ptr<DungeonView> DungeonView::create(MapHud& mapHud) {
    return std::make_unique<DungeonView>(mapHud);
}

// Members are initialised in the order the class declares them, so tiles_ has to stay declared
// before lighting_, whose initialiser dereferences it.
DungeonView::DungeonView(MapHud& mapHud)
    : mapHud_(mapHud),
      tiles_(std::make_unique<TileMap>(*this)),
      lighting_(std::make_unique<MapLighting>(*tiles_)),
      gestures_(std::make_unique<MapGestures>(*this, mapHud)),
      ambience_(std::make_unique<Ambience>(mapHud)) {
    setTouchEnabled(true);
    setUpdating(true);
}

// Defined here, where the classes held by unique_ptr are complete; the header only declares them.
DungeonView::~DungeonView() = default;

void DungeonView::onEnter() {
    installMapView(this);
}

void DungeonView::onExit() {
    installMapView(nullptr);
}

void DungeonView::clearAllObjects() {
    // Also cancels a pending load step or the delay before leaving, which run as tagged actions on
    // this layer.
    stopAllActions();
    loading_ = false;
    awaitsMemoryBox_ = false;
    gestures_->reset();
    lighting_->clear();
    tiles_->clear();
    removeAllChildren();
    // During a change of floor the runtime has already been destroyed by now, hence findInstance()
    // and the null check.
    if (GameRuntime* runtime = GameRuntime::findInstance()) runtime->turnLoopEnabled = false;
    mapHud_.stopSoundBG();
    ambience_->leaveFloor();
}

// Lighting catches up on each frame, even while a floor is loading. Autosave and ambience need a
// running turn loop; without one the sound loops are stopped and the music clock stands still.
void DungeonView::update(float seconds) {
    lighting_->catchUp();
    const GameRuntime* runtime = GameRuntime::findInstance();
    if (!runtime || !runtime->turnLoopEnabled) return ambience_->stopLoops();
    saveWhenIdle(seconds);
    ambience_->play(*runtime, lighting_->fires(), seconds);
}

void DungeonView::saveWhenIdle(float seconds) {
    idleSeconds_ += seconds;
    if (idleSeconds_ < autosaveSeconds) return;
    PersistantObjectManager::getInstance().saveAllModifiedObjects();
    resetIdleTimer();
}

void DungeonView::setArrivalSound(TextId sound) {
    ambience_->arrivalSound = sound;
}

// Light and fog

int DungeonView::getShadowDepth(Cell cell) {
    const Player* hero = Player::getInstance();
    if (!hero || !GameRuntime::getInstance().getTileVisible(cell)) return 0;

    const float distance = GameRuntime::getSquareDistance(cell, hero->cell);
    const int range = hero->getSightRange();
    // Finds the smallest ring whose radius, range * ring / fullLightDepth, still reaches the cell.
    // With 16 depths and a sight range of 8 the rings are 0.5 apart: distance 3 is first covered
    // by ring 6 and gives depth 10, while distance 8 lies beyond ring 15 (7.5) and gives 0.
    for (int ring = 0; ring < fullLightDepth; ++ring) {
        if (distance <= static_cast<float>(range * ring) / fullLightDepth) return fullLightDepth - ring;
    }
    return 0;
}

engine::Color DungeonView::getShadowColorByDepth(int depth) {
    // Negative depths bypass the brightness setting and stay fully black.
    if (depth < 0) return engine::black;
    return engine::Color::grey(shadeLevel(depth, ProgressInfo::getInstance().brightness));
}

void DungeonView::showFieldOfView(float seconds) {
    lighting_->sightChanged(seconds);
}

void DungeonView::updateCellFOV(Cell cell, float seconds) {
    lighting_->lightCell(cell, seconds);
}

void DungeonView::updateSelectable() {
    tiles_->showSelectable(GameRuntime::getInstance());
}

void DungeonView::showSecretDoor(Cell cell) {
    if (checkIndex(gridSize, cell.y) && checkIndex(gridSize, cell.x)) tiles_->removeWalls(cell);
}

// Camera

Vec2 DungeonView::getTargetPositionWithCenter(Vec2 viewPoint) const {
    // The offset is scaled because the layer's position is in screen units: at scale 2, a point
    // 100 to the right of the centre needs the layer at -200.
    return (centre() - viewPoint) * scale().x;
}

void DungeonView::setPositionWithLimit(Vec2 position) {
    stopActions(shakeTag);
    stopActions(glideTag);
    setPosition(position);
}

void DungeonView::setScaleWithLimit(float scale) {
    setScale(std::clamp(scale, smallestScale, largestScale));
    // Setting the unchanged position ends any glide, whose target was worked out for the old
    // scale.
    setPositionWithLimit(position());
}

// Notes which map point lies under the screen point before scaling, then shifts the layer by
// however far that point has drifted. If it ends up 30 too far right, the layer moves 30 left.
void DungeonView::zoomAbout(Vec2 screenPoint, float scale) {
    const Vec2 held = toLocal(screenPoint);
    setScaleWithLimit(scale);
    setPositionWithLimit(position() + screenPoint - toWorld(held));
}

// Takes map coordinates, fractions included, not view points. A duration of zero or less jumps
// there at once.
void DungeonView::centerOn(float x, float y, float seconds) {
    const Vec2 target = getTargetPositionWithCenter(convertToViewPosition(Vec2{x, y}));
    if (seconds <= 0) return setPositionWithLimit(target);
    stopActions(shakeTag);
    runTagged(glideTag, act::moveTo(seconds, target));
}

void DungeonView::wag() {
    // The jolts are relative and add up to nothing, so a glide that is under way still ends where it should.
    const auto reach = [] { return engine::director().random(-joltReach, joltReach); };
    std::vector<engine::ActionPtr> jolts;
    Vec2 offset;
    for (int jolt = 0; jolt < shakeJolts; ++jolt) {
        const Vec2 next{reach(), reach()};
        // Each jolt moves from the previous offset to the next. Offsets of 10 and then -5 give
        // moves of 10 and -15, and the closing jolt of 5 brings the sum back to zero.
        jolts.push_back(act::moveBy(joltSeconds, next - std::exchange(offset, next)));
    }
    jolts.push_back(act::moveBy(joltSeconds, -offset));
    run(act::sequence(std::move(jolts))).tag = shakeTag;
}

// Needs a living hero instance, as the pointer is not checked.
Vec2 DungeonView::getTutorialMovePosition() const {
    return toWorld(cellCentre(Player::getInstance()->cell + frontRight));
}

// Input

bool DungeonView::onTouchBegan(const engine::Touch& touch) {
    gestures_->began(touch);
    return true;
}

void DungeonView::beginLookingAround(const engine::Touch& touch) {
    gestures_->beganLooking(touch);
}

void DungeonView::onTouchMoved(const engine::Touch& touch) {
    gestures_->moved(touch);
}

void DungeonView::onTouchEnded(const engine::Touch& touch) {
    gestures_->ended(touch);
}

// A cancelled finger has to leave the gestures' map too, or the next single touch would count as a
// second finger.
void DungeonView::onTouchCancelled(const engine::Touch& touch) {
    gestures_->ended(touch);
}

bool DungeonView::onWheel(Vec2 location, float notches) {
    // Notches multiply, so two give 1.21 times the scale, and two the other way undo them unless a
    // limit was hit.
    zoomAbout(location, scale().x * std::pow(zoomPerNotch, notches));
    return true;
}

}  // namespace vorthane
