#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "rules/hero/hero_class.h"
#include "rules/item/item_type.h"
#include "rules/item/recipe_id.h"
#include "rules/item/recipe_info.h"
#include "rules/tables/appearance_table.h"
#include "state/bit_set31.h"
#include "state/item_identified_list.h"
#include "state/persistant_object.h"

namespace vorthane {

class GroundLevelData;
enum class ActorKind : std::int32_t;
enum class StructureKind : std::int32_t;

/// What a run has met for the first time in the account's life, and how much of everything the account knows by now.
struct DiscoverySummary {
    std::string text;
    int percentage = 0;
};

/// The current run: the tables rolled at its start, and how far it has come.
/// Whoever changes a field directly calls `setModified` afterwards.
class GameData : public PersistantObject {
public:
    static constexpr int roomTypeSlots = 37;
    static constexpr int floorSlots = 50;
    static constexpr int specialFloorCount = 118;
    /// In place of a floor index: the draw chose no floor.
    static constexpr int noFloor = -10;

    /// Where the templates of one room type lie in the template table.
    struct RoomPlacement {
        int first = -1;
        int count = -1;
    };

    /// The first floor indexes that may be overgrown or flooded.
    struct GeneratorMarks {
        int overgrown = 2;
        int flooded = 2;
    };

    GameData();
    ~GameData() override;

    /// Null while there is no run.
    static GameData* getInstance();
    static void deleteGameDataObject();
    /// Discards the mode's saved run and starts a new one, with its hero.
    static GameData* newGameData(HeroClassId heroClass);
    /// Resumes the mode's saved run, with its hero. Null when there is none or it is damaged.
    static GameData* loadGameData();
    static bool checkIfExistSavedData();
    static void deleteSavedData();

    // By `RoomType`.
    /// The floor index from which the room may appear again.
    std::array<int, roomTypeSlots> roomFirstFloor{};
    /// The room's current chance; negative until it has started to grow.
    std::array<float, roomTypeSlots> roomRate{};
    std::array<RoomPlacement, roomTypeSlots> roomPlacement{};
    GeneratorMarks generatorMarks;

    // By floor index.
    /// The id of the floor's record, -1 until it has been generated.
    std::array<Oid, floorSlots> floorOID{};
    /// The rune or recipe that a hard run unlocks on the floor, or `ItemType::None`.
    std::array<ItemType, floorSlots> hardModeUnlockItem{};

    /// The floor indexes on which the items that every run is owed are placed; negative for none.
    std::array<int, specialFloorCount> specialFloors{};
    std::array<int, 5> cliffFloors{};

    /// The floor being played.
    std::unique_ptr<GroundLevelData> currentFloor;
    int currentFloorIndex = -1;
    int runKills = 0;
    /// The account's deepest floor index when the run began.
    int startMaxGroundLevel = 0;
    int runMaxGroundLevel = 0;

    GroundLevelData* getGroundLevelData() const { return currentFloor.get(); }
    /// The row of the appearance table that this run shows in place of an appearance slot.
    int getPotionIndex(int slot) const;
    int getScrollIndex(int slot) const;
    int getExpressionRateByItemType(ItemType type) const;
    const RecipeInfo& getRecipeInfo(RecipeId recipe) const;
    /// Starts the rates of rooms that have none, and lets the others grow by a floor unless `reset`.
    void updateRoomRate(bool reset);

    /// True for every type while there is no run. The calls below do nothing then.
    static bool isIdentified(ItemType type);
    /// Sets the state of a type not yet identified, and of every type with the same spell. True when the type was not
    /// identified before, for the caller to tell the player.
    static bool setIdentified(ItemType type, IdentifyState state = IdentifyState::Identified);
    static void setIdentifiedIfReady(ItemType type);

    /// Records a first discovery in the account and in the run. `save` writes the account at once.
    static void setFindSecret(ItemType type, bool save);
    static void setFindSecret(ActorKind kind, bool save);
    static void setFindSecret(StructureKind kind, bool save);
    DiscoverySummary getIdentifiedSecrets() const;

    /// With that chance one of the `range` floor indexes from `base` on, otherwise `noFloor`.
    static int getRandomGroundLevel(int base, int range, float chance);

    int getDataSize() const override;
    void onSave(ByteWriter& out) override;
    bool onLoad(ByteReader& in) override;

private:
    static IdentifyState identifyStateOf(ItemType type);

    void initHardModeUnlockItems();
    void initExpressionRateTable(int firstType);
    void initPotionAndScrollIndexTable();
    void initEquipmentRecipeTable(int firstRecipe);
    void initSpecialFloors();
    void initCliffFloors();
    void initIdentifiedList();

    /// Writes or reads every field of the record, in the format of the open run file.
    template <typename Io>
    void fields(Io& io, Oid& identifiedListOID);
    void fillWhatOldestFormatLacks();
    bool isSound() const;

    std::array<int, potionAppearanceCount> potionIndex_{};
    std::array<int, scrollAppearanceCount> scrollIndex_{};
    std::array<int, itemTypeCount> expressionRate_{};
    std::array<RecipeInfo, recipeCount> equipmentRecipe_{};
    std::unique_ptr<ItemIdentifiedList> identifiedList_;
    BitSet31<20> runFoundItemBits_{};
    BitSet31<4> runFoundCreatureBits_{};
    BitSet31<4> runFoundStructureBits_{};
    Oid heroOID_ = noOid;
};

}  // namespace vorthane
