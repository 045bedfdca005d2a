#pragma once

#include <optional>

#include "engine/scene/color.h"
#include "support/cell.h"
#include "view/map/ambience.h"

namespace vorthane {

class Actor;
class GameRuntime;
class Structure;
class TileMap;

/// Shades the map to match the hero's sight: bright near the hero, dim where only remembered, black where unexplored.
class MapLighting {
public:
    explicit MapLighting(TileMap& tiles) : tiles_(tiles) {}

    /// Shows or hides every creature at once, since the rules ask their sprites. All else waits for `catchUp`: each
    /// creature that moves changes the sight, so a frame may bring twenty of these.
    void sightChanged(float seconds);
    /// Starts the fades that `sightChanged` has called for.
    void catchUp();
    void lightCell(Cell cell, float seconds);
    void clear();

    /// As of the last `catchUp`.
    const FiresInSight& fires() const { return fires_; }

private:
    void lightScenery(const GameRuntime& runtime, Cell cell, float seconds);
    void lightFloor(const GameRuntime& runtime, Cell cell, float seconds) const;
    void lightWall(const GameRuntime& runtime, Cell cell, float seconds) const;

    TileMap& tiles_;
    std::optional<float> pendingFadeSeconds_;
    FiresInSight fires_;
};

}  // namespace vorthane
