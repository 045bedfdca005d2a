#pragma once

#include <span>

#include "runtime/generator/room_template.h"

namespace vorthane {

// The template table in three consecutive pieces, each sorted by room type.

std::span<const RoomTemplate> entranceRooms();
std::span<const RoomTemplate> siteRooms();
std::span<const RoomTemplate> rewardRooms();

}  // namespace vorthane
