#include "runtime/generator/room_list.h"

#include <algorithm>

#include "runtime/generator/floor_plan.h"
#include "state/game_data.h"
#include "support/enums.h"
#include "support/random.h"

namespace vorthane {
namespace {

constexpr int maxRooms = 40;
constexpr int maxPlainRooms = 9;
/// Rooms whose rate has reached certainty are added to the compulsory ones only up to this many.
constexpr std::size_t maxOverdueRooms = 10;
/// The floor that always offers the hero a first piece of equipment.
constexpr int firstAltarFloor = 1;
constexpr float rateNotStarted = -1.0F;

std::vector<RoomType> specialRoomTypes() {
    std::vector<RoomType> types;
    types.reserve(specialRoomTypeCount);
    for (int type = 0; type < specialRoomTypeCount; ++type) types.push_back(RoomType{type});
    return types;
}

int rollSpecialRoomCount(int luck) {
    return rollUpwards(3, (luck - 10) / 2 + 9, static_cast<float>(luck) / 60 + 0.5F);
}

/// Past the first depth, one floor in ten is cramped and one in ten sprawls.
int rollPlainRoomCount(int floorIndex) {
    const int least = floorIndex <= 1 ? 3 : 5;
    const bool deep = floorIndex > 5;
    const float roll = rng::uniform();
    if (deep && roll <= 0.1F) return rollUpwards(least, maxPlainRooms, 0.25F);
    if (deep && roll <= 0.2F) return rollUpwards(least + 3, maxPlainRooms, 0.5F);
    return rollUpwards(least, maxPlainRooms, 0.5F);
}

/// Deals the furniture round the plain rooms; what they have no space for is lost.
void dealFurniture(FloorPlan& plan, int plainRooms) {
    constexpr int mostInOneRoom = 3;
    plan.objectBudget = rollUpwards(17, 24, 0.5F);
    plan.objectCounts.assign(plainRooms, 0);
    if (plainRooms == 0) return;

    for (int piece = 0; piece < plan.objectBudget; ++piece) {
        int& count = plan.objectCounts[piece % plainRooms];
        count = std::min(count + 1, mostInOneRoom);
    }
    rng::shuffle(plan.objectCounts);
}

class SpecialRoomChooser {
public:
    SpecialRoomChooser(FloorPlan& plan, GameData& run) : plan_(plan), run_(run) {}

    void selectMustExistRooms() {
        std::vector<RoomType> types = specialRoomTypes();
        rng::shuffle(types);
        for (const RoomType type : types) {
            if (isCompulsory(type)) take(type);
        }
    }

    /// Adds `count` rooms: first those that pass their rate, then the other candidates, over again if need be.
    void selectSpecialRoom(int count) {
        std::vector<RoomType> chosen = specialRoomTypes();
        std::erase_if(chosen, [this](RoomType type) { return !isCandidate(type); });
        std::vector<RoomType> spare;
        if (count < std::ssize(chosen)) spare = weedOut(chosen);
        rng::shuffle(chosen);
        rng::shuffle(spare);

        for (std::size_t slot = 0; slot < static_cast<std::size_t>(count); ++slot) {
            if (slot < chosen.size()) {
                take(chosen[slot]);
            } else if (!spare.empty()) {
                take(spare[(slot - chosen.size()) % spare.size()]);
            } else {
                plan_.roomTypes.push_back(RoomType::Plain);
            }
        }
    }

private:
    float rate(RoomType type) const { return run_.roomRate[toIndex(type)]; }
    bool isEligible(RoomType type) const { return plan_.floorIndex >= run_.roomFirstFloor[toIndex(type)]; }
    bool isCandidate(RoomType type) const {
        return !roomTypeRule(type).mustExist && isEligible(type) && rate(type) >= 0;
    }

    bool isCompulsory(RoomType type) const {
        const RoomTypeRule& rule = roomTypeRule(type);
        const bool bossFloor = plan_.isBossGroundLevel();
        if (!bossFloor && type == RoomType::Chasm) return plan_.cliffFloor;
        if (!bossFloor && type == RoomType::Collapsed) return plan_.belowCliff;

        const bool onEveryFloor = rule.interval == 1 && plan_.floorIndex >= rule.firstFloor;
        if (rule.mustExist) {
            if (bossFloor && isStairsRoom(type)) return false;
            return (isEligible(type) || onEveryFloor) && rng::chance(rate(type));
        }
        if (type == RoomType::Altar && plan_.floorIndex == firstAltarFloor) return true;
        return !bossFloor && isEligible(type) && rate(type) >= 1 && plan_.roomTypes.size() < maxOverdueRooms;
    }

    /// A room that is nearly due gets a second roll.
    bool passesRate(RoomType type) const {
        constexpr float secondChanceRate = 0.7F;
        return rng::chance(rate(type)) || (rate(type) >= secondChanceRate && rng::chance(rate(type)));
    }

    /// Leaves the candidates that pass their rate, and answers those that fail it.
    std::vector<RoomType> weedOut(std::vector<RoomType>& candidates) const {
        std::vector<RoomType> passed;
        std::vector<RoomType> failed;
        for (const RoomType type : candidates) {
            if (type == RoomType::Chasm || (type == RoomType::Collapsed && !plan_.belowCliff)) continue;
            (passesRate(type) ? passed : failed).push_back(type);
        }
        candidates = std::move(passed);
        return failed;
    }

    void take(RoomType type) {
        plan_.roomTypes.push_back(type);
        run_.roomRate[toIndex(type)] = rateNotStarted;
        run_.roomFirstFloor[toIndex(type)] = plan_.floorIndex + roomTypeRule(type).interval;
    }

    FloorPlan& plan_;
    GameData& run_;
};

}  // namespace

void selectRoomTypes(FloorPlan& plan, GameData& run, int heroLuck) {
    for (const RoomType type : specialRoomTypes()) {
        int& firstFloor = run.roomFirstFloor[toIndex(type)];
        if (firstFloor < 0) firstFloor = roomTypeRule(type).firstFloor;
    }

    const bool bossFloor = plan.isBossGroundLevel();
    const int specialRooms = bossFloor ? 1 : std::min(rollSpecialRoomCount(heroLuck), maxRooms - maxPlainRooms);
    const int plainRooms = bossFloor ? 0 : rollPlainRoomCount(plan.floorIndex);
    run.updateRoomRate(bossFloor);

    std::vector<RoomType>& list = plan.roomTypes;
    list.clear();
    SpecialRoomChooser chooser(plan, run);
    chooser.selectMustExistRooms();
    if (const int missing = specialRooms - static_cast<int>(list.size()); missing > 0) {
        chooser.selectSpecialRoom(missing);
    }
    list.insert(list.end(), plainRooms, RoomType::Plain);
    rng::shuffle(list);

    // Everything grows from the first room, so it must not be a dead end.
    if (!bossFloor) std::iter_swap(list.begin(), std::ranges::find(list, RoomType::Plain));
    dealFurniture(plan, plainRooms);
}

}  // namespace vorthane
