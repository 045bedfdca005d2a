/*
 * Joins the room groups into one table while the program starts, then finds a type's templates in
 * it by binary search.
 */
#include "runtime/generator/room_template.h"

#include <vector>

#include "runtime/generator/rooms/room_groups.h"

namespace vorthane {
namespace {

std::vector<RoomTemplate> joinGroups() {
    std::vector<RoomTemplate> table;
    // The groups must stay in ascending order of type: `equal_range` in `roomTemplatesOf` needs a
    // sorted table and would otherwise miss templates.
    for (const auto group : {entranceRooms(), siteRooms(), rewardRooms()}) {
        table.insert(table.end(), group.begin(), group.end());
    }
    return table;
}

const std::vector<RoomTemplate> table = joinGroups();

}  // namespace

std::span<const RoomTemplate> roomTemplateTable() {
    return table;
}

std::span<const RoomTemplate> roomTemplatesOf(RoomType type) {
    return std::ranges::equal_range(table, type, {}, &RoomTemplate::type);
}

}  // namespace vorthane
