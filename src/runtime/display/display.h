#pragma once

#include "runtime/display/hud.h"
#include "runtime/display/map_view.h"
#include "runtime/display/stage.h"

namespace vorthane {

/// The core's only way to the screen. Each answers a silent stand-in while nothing is installed.
Hud& hud();
MapView& mapView();
Stage& stage();

/// Installs an implementation, which must stay alive until it is replaced; null restores the silent one.
void installHud(Hud* implementation);
void installMapView(MapView* implementation);
void installStage(Stage* implementation);

}  // namespace vorthane
