// Entering and leaving floors.

#include "rules/hero/player.h"
#include "runtime/display/display.h"
#include "runtime/game_runtime.h"
#include "state/game_data.h"
#include "state/persistant_object_manager.h"
#include "state/progress_info.h"
#include "state/text_data_manager.h"
#include "text/log.h"
#include "text/map.h"
#include "view/creature/actor_sprite.h"
#include "view/map/dungeon_view.h"
#include "view/map/map_hud.h"
#include "view/map/tile_map.h"

namespace vorthane {
namespace {

// Shared by the load steps and by the delay before a floor is left.
constexpr int loadStepTag = 190506;
/// Any time at all puts the step on the next frame.
constexpr float loadStepSeconds = 0.001F;
constexpr float leaveSeconds = 0.1F;

/// The first descent past each boss earns one.
bool earnsMemoryBox(int newFloorIndex) {
    const ProgressInfo& account = ProgressInfo::getInstance();
    return GameData::getInstance()->floorOID[newFloorIndex] < 0 && newFloorIndex % floorsPerTheme == 0 &&
           account.lastBoxFloor[account.modeIndex()] < newFloorIndex;
}

}  // namespace

// Only records the entry and schedules the first step, so nothing is loaded before this returns.
void DungeonView::initializeDungeonView(int floorIndex, TileType arrival, bool fell) {
    entry_ = {.floorIndex = floorIndex, .arrival = arrival, .fell = fell};
    loadStep_ = LevelLoadStep::Prepare;
    loading_ = true;
    loadingProgress();
}

void DungeonView::loadingProgress() {
    runTagged(loadStepTag, engine::act::delay(loadStepSeconds), [this] { runLoadStep(); });
}

void DungeonView::runLoadStep() {
    GameRuntime& runtime = GameRuntime::getInstance();
    // Each call does one step and sets the next. Prepare opens the loading map and falls through,
    // and steps without a case of their own also go to enterNewLevel, whose result chooses what
    // follows, up to BuildSprites.
    switch (loadStep_) {
        case LevelLoadStep::Prepare:
            mapHud_.openLoadingMap();
            hud().setLoadingStatus(getText(Text::StatusEnteringFloor));
            [[fallthrough]];
        default: loadStep_ = runtime.enterNewLevel(loadStep_, entry_); break;
        case LevelLoadStep::BuildSprites:
            tiles_->build(runtime);
            loadStep_ = LevelLoadStep::LookAround;
            break;
        case LevelLoadStep::LookAround:
            runtime.redrawFieldOfView();
            setPositionWithLimit(getTargetPositionWithCenter(cellCentre(Player::getInstance()->cell)));
            loadStep_ = LevelLoadStep::Arrive;
            break;
        case LevelLoadStep::Arrive: return arrive();
    }
    // Failed ends the chain: no further step is scheduled and isLoading() turns false.
    loading_ = loadStep_ != LevelLoadStep::Failed;
    if (loading_) loadingProgress();
}

void DungeonView::arrive() {
    loading_ = false;
    const Player& hero = *Player::getInstance();
    if (entry_.fell) {
        ActorSprite::of(hero)->fallAction(hero.getActionDuration());
    } else {
        // Indices start at 0, so index 4 is reported as floor 5. A fall plays its action instead
        // of logging.
        hud().log(Text::LogFloorReached, entry_.floorIndex + 1);
    }
    mapHud_.closeLoadingMap();
}

void DungeonView::showEnding() {
    mapHud_.openEnding();
}

void DungeonView::leaveFloor(const FloorEntry& destination) {
    // The turn loop stops at once, before the short delay. The destination is captured by value,
    // since the caller's reference may be gone when the action fires.
    GameRuntime::getInstance().turnLoopEnabled = false;
    loading_ = true;
    runTagged(loadStepTag, engine::act::delay(leaveSeconds), [this, destination] { moveNewLevel(destination); });
}

void DungeonView::moveNewLevel(const FloorEntry& destination) {
    PersistantObjectManager::getInstance().saveAllModifiedObjects();
    // Stored before the box is considered, because moveNewLevelSub() reads it whether it is called
    // here or later, once the box has been dealt with.
    nextEntry_ = destination;
    if (!earnsMemoryBox(destination.floorIndex)) return moveNewLevelSub();
    awaitsMemoryBox_ = true;
    mapHud_.requestBossBox(destination.floorIndex - 1);
}

// The order matters. Clearing stops every action on the layer and resets loading_, so the new
// entry must be started last or its first load step would be cancelled. nextEntry_ survives the
// clearing.
void DungeonView::moveNewLevelSub() {
    stage().resetAllTimer();
    GameRuntime::destroyInstance();
    clearAllObjects();
    initializeDungeonView(nextEntry_.floorIndex, nextEntry_.arrival, nextEntry_.fell);
}

}  // namespace vorthane
