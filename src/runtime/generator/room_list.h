#pragma once

namespace vorthane {

class GameData;
struct FloorPlan;

/// Chooses the floor's rooms and their order, and deals its furniture over the plain ones. Each special room chosen
/// starts its waiting time in the run's room tables. A luckier hero gets more special rooms.
void selectRoomTypes(FloorPlan& plan, GameData& run, int heroLuck);

}  // namespace vorthane
