/*
 * Creates and destroys the single engine, and empties it between floors. Loading is passed on to
 * FloorLoader, which calls clearFloor before it fills the grid again.
 */
#include "runtime/game_runtime.h"

#include "rules/hero/player.h"
#include "rules/path/path_finder.h"
#include "rules/structure/structure.h"
#include "runtime/floor_loader.h"
#include "state/game_data.h"

namespace vorthane {
namespace {

std::unique_ptr<GameRuntime> instance;

}  // namespace

GameRuntime& GameRuntime::getInstance() {
    if (!instance) instance = std::make_unique<GameRuntime>();
    return *instance;
}

GameRuntime* GameRuntime::findInstance() {
    return instance.get();
}

void GameRuntime::destroyInstance() {
    instance.reset();
}

GameRuntime::GameRuntime()
    : cells_(gridCellCount),
      pathFinder_(std::make_unique<PathFinder>(gridSize, gridSize, *this)),
      loader_(std::make_unique<FloorLoader>(*this)) {}

GameRuntime::~GameRuntime() {
    clearFloor();
}

GroundLevelData* GameRuntime::getFloor() {
    const GameData* run = GameData::getInstance();
    return run ? run->getGroundLevelData() : nullptr;
}

LevelLoadStep GameRuntime::enterNewLevel(LevelLoadStep step, const FloorEntry& entry) {
    return loader_->run(step, entry);
}

void GameRuntime::clearFloor() {
    // Lowered before anything is emptied, so that the roster and contents are no longer saved from
    // an engine that is losing them.
    holdsFloorCreatures_ = false;
    holdsFloorContents_ = false;
    if (Player* hero = Player::getInstance()) {
        // The hero outlives the floor, so it must drop its references while the creatures still
        // exist.
        for (const auto& creature : ownedActors_) hero->forget(*creature);
    }
    pathRules_ = {};
    cloneCount = 0;
    // The grid and actors_ hold plain pointers, so both are cleared before the lists that own the
    // creatures and structures.
    for (MapCell& cell : cells_) cell = {};
    actors_.clear();
    ownedActors_.clear();
    buried_.clear();
    structures_.clear();
}

}  // namespace vorthane
