// The run's record, in its three formats.

#include <algorithm>
#include <span>

#include "rules/hero/player.h"
#include "state/game_data.h"
#include "state/persistant_object_manager.h"
#include "support/bytes.h"
#include "support/enums.h"
#include "support/record_io.h"

namespace vorthane {
namespace {

/// How long each table that has grown since is in one format.
struct Layout {
    int size;
    int itemTypes;
    int scrollAppearances;
    int roomTypes;
    int recipes;
    int craftScrollFloors;
    bool hasHardMode;
};

constexpr Layout newestLayout{.size = 4952,
                              .itemTypes = 468,
                              .scrollAppearances = 44,
                              .roomTypes = 37,
                              .recipes = 75,
                              .craftScrollFloors = 16,
                              .hasHardMode = true};
// The record is 20 bytes shorter than the newest: one item type less saves one value of 4 bytes,
// and one recipe less saves four such values.
constexpr Layout olderLayout{.size = 4932,
                             .itemTypes = 467,
                             .scrollAppearances = 44,
                             .roomTypes = 37,
                             .recipes = 74,
                             .craftScrollFloors = 16,
                             .hasHardMode = true};
// The 644 bytes less than the layout above are 160 for 40 item types, 4 for a scroll appearance,
// 16 for a room type's four values, 208 for 13 recipes, 24 for six craft scroll floors, and 232
// for the 50 unlock items and eight spare floors. A change to `fields` must keep such sums in step
// with `size`.
constexpr Layout oldestLayout{.size = 4288,
                              .itemTypes = 427,
                              .scrollAppearances = 43,
                              .roomTypes = 36,
                              .recipes = 61,
                              .craftScrollFloors = 10,
                              .hasHardMode = false};

// A table that grows past the newest layout would be left out of the record and drawn afresh at every load: it needs
// a layout of its own.
static_assert(newestLayout.itemTypes == itemTypeCount);
static_assert(newestLayout.scrollAppearances == scrollAppearanceCount);
static_assert(newestLayout.roomTypes == GameData::roomTypeSlots);
static_assert(newestLayout.recipes == recipeCount);

// Places in `specialFloors` of what the oldest format lacks.
constexpr int firstCraftScrollFloor = 61;
constexpr int firstSpareFloor = 104;

// Saving asks for this as well as loading, so a run whose open file has an older format is also
// written in that format.
const Layout& openLayout() {
    const SaveFormatVersion version = PersistantObjectManager::getInstance().version();
    if (version >= SaveFormatVersion::V1200) return newestLayout;
    return version == SaveFormatVersion::V1100 ? olderLayout : oldestLayout;
}

// As many values are looked for as there are slots, so finding each exactly once leaves no room
// for one out of range. The slots 0, 2, 2 fail at 1, which is missing.
bool isPermutation(std::span<const int> slots) {
    for (int wanted = 0; wanted < std::ssize(slots); ++wanted) {
        if (std::ranges::count(slots, wanted) != 1) return false;
    }
    return true;
}

bool isTypeOrNone(ItemType type) {
    return type == ItemType::None || isValidItemType(type);
}

// The lower bound is -1 because a common recipe that lacks a material is rolled with that count.
bool isSoundRecipe(const RecipeInfo& recipe) {
    constexpr int mostMaterials = 20;
    return isTypeOrNone(recipe.materialA) && isTypeOrNone(recipe.materialB) &&
           isInRange(recipe.countA, -1, mostMaterials) && isInRange(recipe.countB, -1, mostMaterials);
}

}  // namespace

// The order of these calls is the byte order of the record, for the reader and the writer alike,
// so moving one makes existing run files unreadable. Tables are cut to the layout's length, and a
// load leaves the entries beyond it untouched.
template <typename Io>
void GameData::fields(Io& io, Oid& identifiedListOID) {
    const Layout& layout = openLayout();
    // Both ends are included: 0 to 26 covers 27 floors.
    const auto special = [&](int first, int last) { io(std::span(specialFloors).subspan(first, last - first + 1)); };

    io(std::span(expressionRate_).first(layout.itemTypes), identifiedListOID, potionIndex_,
       std::span(scrollIndex_).first(layout.scrollAppearances), std::span(roomFirstFloor).first(layout.roomTypes),
       std::span(roomRate).first(layout.roomTypes));
    for (RoomPlacement& room : std::span(roomPlacement).first(layout.roomTypes)) io(room.first, room.count);
    io(floorOID);
    for (RecipeInfo& recipe : std::span(equipmentRecipe_).first(layout.recipes)) {
        io(recipe.materialA, recipe.countA, recipe.materialB, recipe.countB);
    }

    special(0, 26);
    io(cliffFloors, generatorMarks.overgrown, generatorMarks.flooded);
    special(27, 46);
    special(77, 85);
    // The end depends on the format: 61 + 16 - 1 = 76 in the newer two, but 70 in the oldest,
    // where 71 to 76 are filled in after loading.
    special(47, firstCraftScrollFloor + layout.craftScrollFloors - 1);
    special(86, 89);
    special(112, 117);
    special(90, 103);

    io(runKills, startMaxGroundLevel, runMaxGroundLevel, runFoundItemBits_.words, runFoundCreatureBits_.words,
       runFoundStructureBits_.words);
    if (layout.hasHardMode) {
        io(hardModeUnlockItem);
        special(firstSpareFloor, 111);
    }
    io(heroOID_);
}

int GameData::getDataSize() const {
    return openLayout().size;
}

void GameData::onSave(ByteWriter& out) {
    // Without a hero the id from the last save or load is kept.
    if (Player* hero = Player::getInstance()) heroOID_ = hero->getOID();
    Oid identifiedListOID = oidOf(identifiedList_.get());
    RecordWriter io(out);
    fields(io, identifiedListOID);
}

bool GameData::onLoad(ByteReader& in) {
    Oid identifiedListOID = noOid;
    RecordReader io(in);
    fields(io, identifiedListOID);

    const Layout& layout = openLayout();
    // These calls roll only the rows that the format lacks: item types 427 to 467 and recipes 61
    // to 74 for the oldest, none for the newest. They come before `isSound`, which checks every
    // recipe.
    initExpressionRateTable(layout.itemTypes);
    initEquipmentRecipeTable(layout.recipes);
    if (!layout.hasHardMode) fillWhatOldestFormatLacks();
    if (!in.ok() || !isSound()) return false;

    identifiedList_ = PersistantObjectManager::getInstance().load<ItemIdentifiedList>(identifiedListOID);
    return identifiedList_ != nullptr;
}

void GameData::fillWhatOldestFormatLacks() {
    constexpr int lastFloor = 29;
    // The oldest format holds 43 scroll slots with the values 0 to 42, so the added slot must take
    // 43. Left at its initial 0, it would repeat a value and `isSound` would refuse the run.
    scrollIndex_.back() = scrollAppearanceCount - 1;
    roomFirstFloor.back() = lastFloor;
    roomRate.back() = 1;
    // The copy starts at 61 + 10 = 71 and its six floors end at 76, just before the next group.
    std::ranges::copy(std::array{15, 16, 18, 20, 21, 23},
                      &specialFloors[firstCraftScrollFloor + oldestLayout.craftScrollFloors]);
    std::ranges::copy(std::array{2, 11, 15, 20, 3, 10, 16, 21}, &specialFloors[firstSpareFloor]);
}

bool GameData::isSound() const {
    return isPermutation(potionIndex_) && isPermutation(scrollIndex_) &&
           std::ranges::all_of(equipmentRecipe_, isSoundRecipe) &&
           std::ranges::all_of(hardModeUnlockItem, isTypeOrNone) && isInRange(runMaxGroundLevel, 0, floorSlots - 1);
}

}  // namespace vorthane
