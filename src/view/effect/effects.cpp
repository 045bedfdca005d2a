/*
 * Builds effect nodes from layout files with their timelines already running, and can stand one on
 * the map for a limited time.
 */
#include "view/effect/effects.h"

#include "engine/action/actions.h"
#include "engine/layout/layout.h"
#include "engine/layout/timeline.h"
#include "view/map/map_geometry.h"

namespace vorthane {

std::unique_ptr<engine::Node> makeEffect(std::string_view file, float scale, bool loop) {
    auto effect = engine::loadLayout(file);
    effect->setScale(scale).setCascading(true);
    engine::timelineOf(*effect).playAll(loop);
    return effect;
}

void showAreaEffect(engine::Node& map, std::string_view file, engine::Vec2 cell, float lifetime) {
    // The same raised point, half a tile's height above the cell's view position, gives both the
    // place and the depth.
    const engine::Vec2 position = convertToViewPosition(cell) + engine::Vec2{0, tileHalfHeight};
    map.addChild(makeEffect(file, 1), uprightZOrder(position.y))
        .setPosition(position)
        .run(engine::act::delay(lifetime), engine::act::removeSelf());
}

}  // namespace vorthane
