/*
 * Turns raw touches into taps, pans, pinches and presses of the list buttons. Each finger's last
 * place is kept by id, and the number of fingers together with the current mode decides what a
 * move means. A first finger waits as a possible tap until it travels far enough to become a pan
 * or to reach the buttons; a second one starts a pinch. Pans and pinches move the view by the
 * change since the stored anchor, so that anchor must be renewed whenever the gesture changes
 * hands. What a tap or button press does is settled only when the last finger lifts.
 */
#include "view/map/map_gestures.h"

#include <utility>

#include "engine/action/actions.h"
#include "runtime/game_runtime.h"
#include "view/map/dungeon_view.h"
#include "view/map/map_hud.h"

namespace vorthane {
namespace {

using engine::Vec2;

// Distance from where the finger came down, in the units of touch locations; shorter wobbles still
// count as a tap.
constexpr float dragThreshold = 40;
/// A pinch that changes by more than this in one move is a finger slipping, not a zoom.
constexpr float largestPinchRatio = 1.5F;
constexpr float smallestPinchRatio = 0.5F;

constexpr Vec2 markerOffset{0, -4};
constexpr int acceptedMarkerZOrder = 1;
/// A refused tap is often on a wall, which must not hide the marker.
constexpr int refusedMarkerZOrder = 10000;
constexpr float markerSeconds = 1;

}  // namespace

// A third finger is recorded but starts nothing, and moves have no effect while three are down.
void MapGestures::began(const engine::Touch& touch) {
    fingers_[touch.id] = touch.location;
    if (fingers_.size() == 1) {
        anchor_ = touch.location;
        mode_ = TouchMode::TapPending;
        mapHud_.openListButton(touch.location);
    } else if (fingers_.size() == 2) {
        const Pinch start = measurePinch();
        anchor_ = start.focus;
        fingerDistance_ = start.distance;
        takeCamera(TouchMode::Pinching);
    }
}

void MapGestures::beganLooking(const engine::Touch& touch) {
    began(touch);
    mapHud_.closeListButton();
    // Only a first finger is left as TapPending by began(); a second one has started a pinch,
    // which must go on.
    if (mode_ == TouchMode::TapPending) mode_ = TouchMode::PanPending;
}

void MapGestures::moved(const engine::Touch& touch) {
    fingers_[touch.id] = touch.location;
    if (fingers_.size() == 1) moveFinger(touch.location);
    if (fingers_.size() == 2 && mode_ == TouchMode::Pinching) pinch();
}

void MapGestures::ended(const engine::Touch& touch) {
    fingers_.erase(touch.id);
    if (fingers_.size() == 1) {
        // The pan goes on from the finger that is left; keeping the pinch's focus as anchor would
        // make the map jump.
        anchor_ = fingers_.begin()->second;
        mode_ = TouchMode::Panning;
    }
    if (!fingers_.empty()) return;

    // The mode is back to Idle before the tap or the button is carried out.
    const TouchMode mode = std::exchange(mode_, TouchMode::Idle);
    if (mode == TouchMode::TapPending) tap(touch.location);
    if (mode == TouchMode::OverButtons) mapHud_.runListButton(touch.location);
    mapHud_.closeListButton();
}

MapGestures::Pinch MapGestures::measurePinch() const {
    const Vec2 first = fingers_.begin()->second;
    const Vec2 second = std::next(fingers_.begin())->second;
    // At least 1, because pinch() divides by the previous distance and two fingers may report the
    // same point.
    return {.focus = (first + second) / 2, .distance = std::max(1.0F, (first - second).length())};
}

void MapGestures::moveFinger(Vec2 location) {
    if (mode_ == TouchMode::Panning) {
        view_.setPositionWithLimit(view_.position() + location - std::exchange(anchor_, location));
    } else if (mode_ == TouchMode::OverButtons) {
        mapHud_.updateListButton(location, true);
    } else if (mode_ == TouchMode::PanPending && (location - anchor_).length() >= dragThreshold) {
        // The anchor stays where the finger came down, so the next move makes up for the
        // threshold: down at 100, past it at 145, then at 150, the map shifts by 50.
        takeCamera(TouchMode::Panning);
    } else if (mode_ == TouchMode::TapPending && (location - anchor_).length() >= dragThreshold) {
        if (mapHud_.updateListButton(location, false)) {
            mode_ = TouchMode::OverButtons;
        } else {
            takeCamera(TouchMode::Panning);
        }
    }
}

// Going from 200 to 220 apart zooms by 1.1. A jump from 200 to 320 (1.6) leaves the scale alone,
// but 320 is still stored, so the next ratio starts from there. The zoom holds the old focus in
// place, then the layer follows the focus to its new spot.
void MapGestures::pinch() {
    const Pinch now = measurePinch();
    const float ratio = now.distance / std::exchange(fingerDistance_, now.distance);
    const bool slipped = ratio > largestPinchRatio || ratio < smallestPinchRatio;
    view_.zoomAbout(anchor_, view_.scale().x * (slipped ? 1 : ratio));
    view_.setPositionWithLimit(view_.position() + now.focus - std::exchange(anchor_, now.focus));
}

void MapGestures::takeCamera(TouchMode mode) {
    mode_ = mode;
    mapHud_.closeListButton();
    // Turned off as soon as fingers take over the camera.
    if (GameRuntime* runtime = GameRuntime::findInstance()) runtime->cameraFollow = false;
}

void MapGestures::tap(Vec2 location) {
    GameRuntime* runtime = GameRuntime::findInstance();
    // Taps are dropped while the turn loop is off, as during loading or leaving a floor. The cell
    // may be off the grid and is passed on as it is.
    if (!runtime || !runtime->turnLoopEnabled) return;
    const Cell cell = view_.cellAt(location);
    const bool accepted = runtime->onTapEvent(cell);

    if (!tapMarker_) tapMarker_ = view_.add<engine::Sprite>();
    tapMarker_->setFrame(accepted ? "touch_point_01.png" : "touch_point_02.png");
    tapMarker_->setAnchor(0.5F, 0).setPosition(convertToViewPosition(cell) + markerOffset);
    tapMarker_->setZOrder(accepted ? acceptedMarkerZOrder : refusedMarkerZOrder).setOpacity(engine::opaque);
    // One marker serves all taps, so the fade of an earlier tap is stopped before a new one
    // starts.
    tapMarker_->stopAllActions();
    tapMarker_->run(engine::act::fadeOut(markerSeconds));
}

}  // namespace vorthane
