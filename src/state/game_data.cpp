/*
 * Holds the one current run in a file-local pointer, starts or resumes it, and answers lookups in
 * its tables. Starting and resuming both remove the old hero and then the old run before they put
 * the new run in the pointer, and the hero is created or loaded last. The remaining methods read
 * or update the tables of a run that exists already.
 */
#include "state/game_data.h"

#include "rules/hero/player.h"
#include "runtime/generator/room_type.h"
#include "state/ground_level_data.h"
#include "state/persistant_object_manager.h"
#include "state/progress_info.h"
#include "support/enums.h"

namespace vorthane {
namespace {

static_assert(GameData::roomTypeSlots == specialRoomTypeCount);

/// The run's tables are the first record of every run file.
constexpr Oid runOid = 0;
constexpr float rateNotStarted = -1;

std::unique_ptr<GameData> instance;

}  // namespace

GameData::GameData() : PersistantObject(ObjectTypeCode::GameData) {
    for (int room = 0; room < roomTypeSlots; ++room) roomFirstFloor[room] = roomTypeRule(RoomType{room}).firstFloor;
    roomRate.fill(rateNotStarted);
    floorOID.fill(noOid);
    hardModeUnlockItem.fill(ItemType::None);
}

GameData::~GameData() = default;

GameData* GameData::getInstance() {
    return instance.get();
}

void GameData::deleteGameDataObject() {
    instance.reset();
}

GameData* GameData::newGameData(HeroClassId heroClass) {
    // The old hero goes first, or the new record would save it into the new file.
    Player::removePlayer();
    deleteGameDataObject();
    PersistantObjectManager& store = PersistantObjectManager::getInstance();
    store.clearAllObjects();

    ProgressInfo& account = ProgressInfo::getInstance();
    account.lastBoxFloor[account.modeIndex()] = -1;
    account.save();

    instance = std::make_unique<GameData>();
    GameData& run = *instance;
    run.startMaxGroundLevel = account.getMaxGroundLevel();
    if (account.gameMode == GameMode::Hard) run.initHardModeUnlockItems();
    // The argument is the first row to roll, so 0 fills the whole table; loading passes the length
    // of the saved table to roll only the rows after it.
    run.initExpressionRateTable(0);
    run.initPotionAndScrollIndexTable();
    run.initEquipmentRecipeTable(0);
    run.initSpecialFloors();
    run.initCliffFloors();
    // This save comes first after clearing so that the run takes the first record, which loading
    // asks for by `runOid`. The identified list and the hero do not exist yet, so the run is
    // marked modified below and written again with their ids.
    store.saveObject(run);

    run.initIdentifiedList();
    Player::createPlayer(heroClass);
    run.setModified();
    store.saveAllModifiedObjects();
    return &run;
}

GameData* GameData::loadGameData() {
    Player::removePlayer();
    deleteGameDataObject();

    instance = PersistantObjectManager::getInstance().load<GameData>(runOid);
    if (instance && !Player::loadPlayer(instance->heroOID_)) deleteGameDataObject();
    return getInstance();
}

bool GameData::checkIfExistSavedData() {
    return PersistantObjectManager::getInstance().hasRunFile();
}

void GameData::deleteSavedData() {
    PersistantObjectManager::getInstance().clearAllObjects();
}

int GameData::getPotionIndex(int slot) const {
    return potionIndex_.at(slot);
}

int GameData::getScrollIndex(int slot) const {
    return scrollIndex_.at(slot);
}

int GameData::getExpressionRateByItemType(ItemType type) const {
    return expressionRate_[toIndex(type)];
}

const RecipeInfo& GameData::getRecipeInfo(RecipeId recipe) const {
    return equipmentRecipe_[toIndex(recipe)];
}

// A negative rate only takes its initial value in this call, whatever the floor or `reset`, and
// can grow from the next call on. With a first floor of 4, a started rate stays put at floor index
// 3 and gains one step at 4.
void GameData::updateRoomRate(bool reset) {
    for (int room = 0; room < roomTypeSlots; ++room) {
        const RoomTypeRule& rule = roomTypeRule(RoomType{room});
        if (roomRate[room] < 0) {
            roomRate[room] = rule.initialRate;
        } else if (!reset && currentFloorIndex >= roomFirstFloor[room]) {
            roomRate[room] += rule.rateStep;
        }
    }
    setModified();
}

}  // namespace vorthane
