#pragma once

#include "engine/scene/sprite.h"
#include "support/cell.h"

namespace vorthane {

/// What a long press on the map offers: to look at the cell, and to shut a door that stands open there. The finger
/// that pressed slides onto a button and lifts. Points are on the screen.
class TileButtons : public engine::Node {
public:
    TileButtons();

    /// Shows the buttons after a moment, unless `close` comes first.
    void open(engine::Vec2 point);
    /// Lights the button under the point. Answers whether the buttons are up.
    bool highlight(engine::Vec2 point, bool pressed);
    void choose(engine::Vec2 point);
    void close();

private:
    void show(engine::Vec2 point);
    void placeBy(engine::Vec2 point);

    engine::Sprite& look_;
    engine::Sprite& shutDoor_;
    Cell cell_ = noCell;
};

}  // namespace vorthane
