#pragma once

#include <cstdint>

#include "runtime/grid/tile_type.h"

namespace vorthane {

/// Entering a floor is cut into steps, one to a frame, so that the screen stays alive.
enum class LevelLoadStep : std::int32_t {
    /// The entry was given up; no step follows.
    Failed = -1,
    Prepare = 0,
    ResetGrid = 1,
    DropPreviousFloor = 2,
    ChooseSource = 3,
    LoadFloor = 4,
    /// The steps from here to `LastGeneration` are the generator's.
    FirstGeneration = 5,
    LastGeneration = 18,
    RetryGeneration = 19,
    SaveFloor = 20,
    PlaceStructures = 21,
    PlaceItems = 22,
    PlaceGases = 23,
    PlaceCreatures = 24,
    PlaceHero = 25,
    SwitchOn = 26,
    /// The steps from here on are the map view's.
    BuildSprites = 27,
    LookAround = 28,
    Arrive = 29,
};

/// Where and how the hero enters a floor.
struct FloorEntry {
    int floorIndex = 0;
    /// The terrain the hero arrives on; `None` keeps the hero's stored cell.
    TileType arrival = TileType::None;
    bool fell = false;
};

}  // namespace vorthane
