#pragma once

#include <cstdint>

namespace vorthane {

/// What a room is for. The values index the run's room tables, which are stored in run files.
enum class RoomType : std::int32_t {
    None = -1,
    Boss1 = 0,
    Boss2 = 1,
    Boss3 = 2,
    Boss4 = 3,
    Boss5 = 4,
    Store = 5,
    StairsUp = 6,
    StairsDown = 7,
    Garden = 8,
    TrapRoom = 9,
    Spring = 10,
    PollutedSpring = 11,
    Well = 12,
    Camp = 13,
    MagicKnowledge = 14,
    WeaponKnowledge = 15,
    Tomb = 16,
    Piranha = 17,
    Cliff = 18,
    Temple = 19,
    Memorial = 20,
    Alchemy = 21,
    Treasury = 22,
    Armoury = 23,
    Library = 24,
    Vault = 25,
    Altar = 26,
    Statue = 27,
    Grave = 28,
    TreasureHunter = 29,
    Collapsed = 30,
    Barricade = 31,
    Farm = 32,
    TrapOnly = 33,
    Chasm = 34,
    SemiBoss = 35,
    FinalBoss = 36,
    Plain = 37,
    Corridor = 38,
};

/// The types below `Plain`: those that have a rule, templates and a row in the run's room tables.
constexpr int specialRoomTypeCount = 37;

constexpr bool isBossRoom(RoomType type) {
    return (type >= RoomType::Boss1 && type <= RoomType::Boss5) || type == RoomType::FinalBoss;
}

constexpr bool isStairsRoom(RoomType type) {
    return type == RoomType::StairsUp || type == RoomType::StairsDown;
}

/// When and how often a special room appears over a run.
struct RoomTypeRule {
    RoomType type;
    /// The room is placed as soon as it is due, instead of competing for a floor's special rooms.
    bool mustExist = false;
    int firstFloor = 0;
    /// Floors that must pass before it may be placed again.
    int interval = 1;
    float initialRate = 1.0f;
    /// What the rate gains on each floor where the room was eligible but not placed.
    float rateStep = 1.0f;
};

/// The rule of a special room type.
const RoomTypeRule& roomTypeRule(RoomType type);

}  // namespace vorthane
