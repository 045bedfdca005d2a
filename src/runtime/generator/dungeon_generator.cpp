/*
 * Runs one attempt at a floor as a state machine: each call does the work of one step and answers
 * the step to pass in next. Rooms, furniture, keys, traps, monsters and items are first drawn as
 * glyphs in the plan, then checked, and only a draft that passes is converted into the record.
 * Landscape choices also read and move marks kept in the run, so they affect later floors. A
 * failed step stores its code before answering Failed.
 */
#include "runtime/generator/dungeon_generator.h"

#include <algorithm>

#include "rules/hero/player.h"
#include "runtime/generator/conversion.h"
#include "runtime/generator/floor_plan.h"
#include "runtime/generator/floor_shape.h"
#include "runtime/generator/furnishing.h"
#include "runtime/generator/room_list.h"
#include "runtime/generator/room_template.h"
#include "runtime/generator/validation.h"
#include "state/game_data.h"
#include "state/ground_level_data.h"
#include "support/enums.h"
#include "support/log.h"
#include "support/random.h"

namespace vorthane {
namespace {

/// The action points before the first monster respawns.
constexpr int firstRespawnTime = 500;

/// Of a floor being flooded, and of one being overgrown. Each then moves its mark, so as to stay rare.
constexpr float extremeChance = 0.1F;

float rollWaterThreshold(int floorIndex, int& floodedMark) {
    const float roll = rng::uniform();
    if (roll <= extremeChance && floorIndex >= floodedMark) {
        floodedMark += 11;
        return 0.7F;
    }
    return roll <= 0.65F ? -0.55F : -0.2F;
}

float rollGrassThreshold(int floorIndex, int& overgrownMark) {
    const float roll = rng::uniform();
    if (roll <= extremeChance && floorIndex >= overgrownMark) {
        overgrownMark += 10;
        return -0.7F;
    }
    return roll <= 0.7F ? 0.5F : 0.8F;
}

void chooseLandscape(FloorPlan& plan, GameData& run) {
    plan.cliffFloor = std::ranges::count(run.cliffFloors, plan.floorIndex) > 0;
    plan.belowCliff = std::ranges::count(run.cliffFloors, plan.floorIndex - 1) > 0;
    // The cliff flags are set for boss floors too, but these make no landscape rolls and so leave
    // the marks alone.
    if (plan.isBossGroundLevel()) return;
    plan.waterThreshold = rollWaterThreshold(plan.floorIndex, run.generatorMarks.flooded);
    plan.grassThreshold = rollGrassThreshold(plan.floorIndex, run.generatorMarks.overgrown);
}

void clearTerrain(GroundLevelData& record) {
    for (int index = 0; index < gridCellCount; ++index) record.setTile(cellAtIndex(index), TileType::Void);
}

/// Run files have a place for this index. It is only ever written, so a stale or damaged one can do no harm.
void indexTemplates(GameData& run) {
    for (int type = 0; type < specialRoomTypeCount; ++type) {
        const auto templates = roomTemplatesOf(RoomType{type});
        // The pointer difference gives the position of the first template in the whole table, so
        // roomTemplatesOf must answer a view into that same table and not a copy. A group starting
        // at the third template gets first = 2.
        run.roomPlacement[type] = {.first = static_cast<int>(templates.data() - roomTemplateTable().data()),
                                   .count = static_cast<int>(templates.size())};
    }
}

}  // namespace

DungeonGenerator::DungeonGenerator(int floorIndex, GroundLevelData& record)
    : record_(record), plan_(std::make_unique<FloorPlan>(floorIndex)) {}

// Defined here, where FloorPlan is complete, because unique_ptr can't delete the type that the
// header only declares.
DungeonGenerator::~DungeonGenerator() = default;

GenerationStep DungeonGenerator::generate(GenerationStep step) {
    using enum GenerationStep;
    FloorPlan& plan = *plan_;
    GameData& run = *GameData::getInstance();

    switch (step) {
        case Initialise: chooseLandscape(plan, run); return ClearLayers;
        case ClearLayers:
            clearTerrain(record_);
            indexTemplates(run);
            return ChooseRooms;
        case ChooseRooms: selectRoomTypes(plan, run, Player::getInstance()->luck); return PlaceFirstRoom;
        case PlaceFirstRoom: return placeFirstRoom();
        // Answers itself after each feature placed, so this step takes many calls, one feature at
        // a time.
        case GrowFeatures: return growFeature();
        // Boss floors skip furniture, keys and traps. The count must come before the later stages,
        // as rooms can't be looked up by cell until it is done.
        case CountDoors: countDoorEachRoom(plan); return plan.isBossGroundLevel() ? PlaceMonsters : PlaceFurniture;
        case PlaceFurniture: setNormalRoomObject(plan); return PlaceKeys;
        case PlaceKeys: setUnlockKey(plan); return PlaceTraps;
        case PlaceTraps: setTrap(plan); return PlaceMonsters;
        case PlaceMonsters:
            // The result of placing the starting monsters becomes the respawn count.
            record_.actorList->setRespawnCount(setMonster(plan));
            record_.actorList->setRespawnTime(firstRespawnTime);
            return PlaceItems;
        case PlaceItems:
            if (!plan.isBossGroundLevel()) {
                setGroundItem(plan, run.specialFloors);
                setWallLamp(plan);
            }
            return CheckKeys;
        // Both checks come before Convert, so a rejected draft has created no objects in the
        // record.
        case CheckKeys: return proceedUnless(checkGenKey(plan), CheckPaths);
        case CheckPaths: return proceedUnless(validatePath(plan), Convert);
        case Convert: makeGroundLevelData(plan, record_); return Finished;
        case Failed:
        case Finished: break;
    }
    return step;
}

GenerationStep DungeonGenerator::placeFirstRoom() {
    if (makeFirstRoom(*plan_)) return GenerationStep::GrowFeatures;
    logDebug("Unable to place the first room.\n");
    return fail(toInt(GenerationError::FirstRoomDoesNotFit));
}

GenerationStep DungeonGenerator::growFeature() {
    // Tested before growing, so the call after the last room moves on instead of failing for want
    // of space.
    if (plan_->allRoomsPlaced()) return GenerationStep::CountDoors;
    if (createFeature(*plan_)) return GenerationStep::GrowFeatures;
    logDebug("Unable to place more features (placed %d).\n", plan_->placedRoomCount);
    return fail(toInt(GenerationError::NoRoomToGrow));
}

GenerationStep DungeonGenerator::proceedUnless(int errorCode, GenerationStep next) {
    return errorCode == toInt(GenerationError::None) ? next : fail(errorCode);
}

// Takes a plain number because a code may lie between the named errors: three barricades too many
// are reported as -7003.
GenerationStep DungeonGenerator::fail(int errorCode) {
    errorCode_ = errorCode;
    return GenerationStep::Failed;
}

}  // namespace vorthane
