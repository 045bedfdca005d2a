/*
 * Keeps one constant rule for each special room type and looks it up by the type's number. Nothing
 * here changes during play: the room chooser copies a first floor into the run's tables, then
 * moves it on by the interval whenever it places the room. Floors count from 0.
 */
#include "runtime/generator/room_type.h"

#include <array>

#include "support/enums.h"

namespace vorthane {
namespace {

// The interval is added to the floor where the room is placed, so a Boss1 taken on floor 4 is not
// eligible again before floor 104.
constexpr int oncePerRun = 100;

// Leaves `initialRate` and `rateStep` at their default of 1. The chooser still rolls a compulsory
// room against its current rate, so `mustExist` alone does not place it.
constexpr RoomTypeRule compulsory(RoomType type, int firstFloor, int interval) {
    return {.type = type, .mustExist = true, .firstFloor = firstFloor, .interval = interval};
}

using enum RoomType;

// Rows must stand in the order of the enum, because the lookup goes by position and never compares
// `type`: Garden is 8 and so has to be the ninth row. A surplus row fails to compile, but a
// forgotten one does not: the later rows move up and the last place is filled with a rule whose
// type is 0, Boss1.
constexpr std::array<RoomTypeRule, specialRoomTypeCount> roomTypeRuleTable{{
    compulsory(Boss1, 4, oncePerRun),
    compulsory(Boss2, 9, oncePerRun),
    compulsory(Boss3, 14, oncePerRun),
    compulsory(Boss4, 19, oncePerRun),
    compulsory(Boss5, 24, oncePerRun),
    compulsory(Store, 2, 5),
    compulsory(StairsUp, 0, 1),
    compulsory(StairsDown, 0, 1),
    {.type = Garden, .firstFloor = 2, .interval = 3, .initialRate = 0.3f, .rateStep = 0.2f},
    {.type = TrapRoom, .firstFloor = 2, .interval = 5, .initialRate = 0.15f, .rateStep = 0.2f},
    {.type = Spring, .firstFloor = 0, .interval = 2, .initialRate = 0.35f, .rateStep = 0.2f},
    {.type = PollutedSpring, .firstFloor = 1, .interval = 2, .initialRate = 0.3f, .rateStep = 0.2f},
    {.type = Well, .firstFloor = 1, .interval = 3, .initialRate = 0.3f, .rateStep = 0.35f},
    {.type = Camp, .firstFloor = 0, .interval = 1, .initialRate = 0.4f, .rateStep = 0.3f},
    {.type = MagicKnowledge, .firstFloor = 0, .interval = 1, .initialRate = 0.3f, .rateStep = 0.3f},
    {.type = WeaponKnowledge, .firstFloor = 0, .interval = 2, .initialRate = 0.3f, .rateStep = 0.4f},
    {.type = Tomb, .firstFloor = 1, .interval = 3, .initialRate = 0.3f, .rateStep = 0.2f},
    {.type = Piranha, .firstFloor = 2, .interval = 3, .initialRate = 0.15f, .rateStep = 0.2f},
    {.type = Cliff, .firstFloor = 2, .interval = 4, .initialRate = 0.15f, .rateStep = 0.2f},
    {.type = Temple, .firstFloor = 10, .interval = 10, .initialRate = 0.2f, .rateStep = 0.2f},
    {.type = Memorial, .firstFloor = 5, .interval = 10, .initialRate = 0.2f, .rateStep = 0.2f},
    {.type = Alchemy, .firstFloor = 1, .interval = 1, .initialRate = 0.5f, .rateStep = 0.5f},
    {.type = Treasury, .firstFloor = 1, .interval = 4, .initialRate = 0.15f, .rateStep = 0.2f},
    {.type = Armoury, .firstFloor = 0, .interval = 3, .initialRate = 0.15f, .rateStep = 0.2f},
    {.type = Library, .firstFloor = 0, .interval = 3, .initialRate = 0.25f, .rateStep = 0.2f},
    {.type = Vault, .firstFloor = 0, .interval = 3, .initialRate = 0.3f, .rateStep = 0.2f},
    {.type = Altar, .firstFloor = 1, .interval = 4, .initialRate = 0.1f, .rateStep = 0.2f},
    {.type = Statue, .firstFloor = 5, .interval = 4, .initialRate = 0.15f, .rateStep = 0.2f},
    {.type = Grave, .firstFloor = 5, .interval = 4, .initialRate = 0.1f, .rateStep = 0.2f},
    {.type = TreasureHunter, .firstFloor = 30, .interval = 5, .initialRate = 0.2f, .rateStep = 0.2f},
    {.type = Collapsed, .firstFloor = 6, .interval = 4, .initialRate = 0.0f, .rateStep = 0.0f},
    {.type = Barricade, .firstFloor = 2, .interval = 3, .initialRate = 0.3f, .rateStep = 0.3f},
    {.type = Farm, .firstFloor = 0, .interval = 2, .initialRate = 0.2f, .rateStep = 0.2f},
    {.type = TrapOnly, .firstFloor = 2, .interval = 3, .initialRate = 0.15f, .rateStep = 0.2f},
    {.type = Chasm, .firstFloor = 7, .interval = 4, .initialRate = 0.3f, .rateStep = 0.2f},
    compulsory(SemiBoss, 2, 5),
    compulsory(FinalBoss, 29, oncePerRun),
}};

}  // namespace

const RoomTypeRule& roomTypeRule(RoomType type) {
    // `Plain` (37) and `Corridor` (38) lie past the last row, 36, and `None` is negative, so `at`
    // throws `std::out_of_range` for them instead of reading outside the table.
    return roomTypeRuleTable.at(toIndex(type));
}

}  // namespace vorthane
