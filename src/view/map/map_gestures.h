#pragma once

#include <map>

#include "engine/scene/sprite.h"

namespace vorthane {

class DungeonView;
class MapHud;

/// Makes taps, drags and pinches of the fingers on the map.
class MapGestures {
public:
    MapGestures(DungeonView& view, MapHud& mapHud) : view_(view), mapHud_(mapHud) {}

    void began(const engine::Touch& touch);
    /// As `began`, for a finger that may drag and pinch but neither taps nor calls up the buttons of a long press.
    void beganLooking(const engine::Touch& touch);
    void moved(const engine::Touch& touch);
    void ended(const engine::Touch& touch);
    /// Fingers that are still down do nothing more until they lift.
    void reset() { mode_ = TouchMode::Idle; }

private:
    enum class TouchMode { Idle, TapPending, PanPending, Panning, Pinching, OverButtons };

    struct Pinch {
        engine::Vec2 focus;
        float distance;
    };

    Pinch measurePinch() const;
    void moveFinger(engine::Vec2 location);
    void pinch();
    void takeCamera(TouchMode mode);
    void tap(engine::Vec2 location);

    DungeonView& view_;
    MapHud& mapHud_;
    /// Where each finger is, by its id.
    std::map<int, engine::Vec2> fingers_;
    TouchMode mode_ = TouchMode::Idle;
    /// Where the finger came down, was at the last step of a pan, or where the middle of a pinch last was.
    engine::Vec2 anchor_;
    float fingerDistance_ = 1;
    engine::Handle<engine::Sprite> tapMarker_;
};

}  // namespace vorthane
