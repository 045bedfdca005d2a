/*
 * Picks each display layer through a swappable pointer, falling back to a static silent object so
 * that callers need no null check.
 */
#include "runtime/display/display.h"

#include "runtime/display/silent_display.h"

namespace vorthane {
namespace {

SilentHud silentHud;
SilentMapView silentMapView;
SilentStage silentStage;

// Borrowed pointers: replacing one destroys nothing.
Hud* installedHud = nullptr;
MapView* installedMapView = nullptr;
Stage* installedStage = nullptr;

}  // namespace

// The choice is made at each call, so a reference kept across an install still names the earlier
// object.
Hud& hud() {
    return installedHud ? *installedHud : silentHud;
}
MapView& mapView() {
    return installedMapView ? *installedMapView : silentMapView;
}
Stage& stage() {
    return installedStage ? *installedStage : silentStage;
}

void installHud(Hud* implementation) {
    installedHud = implementation;
}
void installMapView(MapView* implementation) {
    installedMapView = implementation;
}
void installStage(Stage* implementation) {
    installedStage = implementation;
}

}  // namespace vorthane
