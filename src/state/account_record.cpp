/*
 * Reads and writes the saved account as a flat run of fields, and sets up a new account.
 * `layoutOf` turns a version into a `Layout`, and `accountFields` walks the record with it in both
 * directions, so the order of its calls is the file format. `read` starts from a new account,
 * overwrites what the version holds and then repairs values out of range, so fields that an older
 * version lacks keep their starting values. `write` uses `newestLayout` alone.
 */
#include "state/account_record.h"

#include <algorithm>

#include "rules/tables/hero_class_table.h"
#include "rules/tables/item_table.h"
#include "state/account_prices.h"
#include "support/enums.h"
#include "support/log.h"
#include "support/record_io.h"

namespace vorthane {
namespace {

/// How the record of one version differs from the newest.
struct Layout {
    // The defaults describe the newest version, so `layoutOf` names only what differs.
    std::size_t runes = 45;
    std::size_t recipes = 75;
    std::size_t historyItemSize = 82;
    std::size_t achievements = 85;
    std::size_t modes = 2;
    /// Where the last box of a run was earned, and the mode. The oldest versions end before it.
    enum class ModeState { None, SharedBoxFloor, BoxFloorPerMode } modeState = ModeState::BoxFloorPerMode;
};

constexpr Layout newestLayout{};

// A table that grows past the newest layout would be cut at every save: it needs a version of its own.
static_assert(newestLayout.runes == runeTypeCount);
static_assert(newestLayout.recipes == recipeCount);
static_assert(newestLayout.historyItemSize == AccountRecord::historyItemSize);
static_assert(newestLayout.achievements == achievementCount);
static_assert(newestLayout.modes == gameModeCount);

// The tests run from newest to oldest and the first match wins, so a new version needs its test at
// the top. V1200 lacks one recipe; V1100 also holds a single box floor for both modes.
Layout layoutOf(SaveFormatVersion version) {
    using enum Layout::ModeState;
    if (version >= SaveFormatVersion::V1300) return newestLayout;
    if (version >= SaveFormatVersion::V1200) return {.recipes = 74};
    if (version >= SaveFormatVersion::V1100) return {.recipes = 74, .modeState = SharedBoxFloor};
    return {.runes = 39, .recipes = 61, .historyItemSize = 78, .achievements = 73, .modes = 1, .modeState = None};
}

// A view into `values`, not a copy, so a reader fills the record itself. `count` must not exceed
// the size of `values`.
auto first(auto& values, std::size_t count) {
    return std::span(values).first(count);
}

/// The record in one version's layout, for both directions; an account is only ever written in the newest.
template <typename Io, typename Record>
void accountFields(Io& io, Record& record, const Layout& layout) {
    io(first(record.runeLevel, layout.runes), first(record.runeCount, layout.runes));
    for (auto& slot : record.boxSlots) io(slot.type, slot.floor, slot.openAt);
    // With a layout of 74 recipes, `recipeLevel[74]` is left as the constructor set it, not owned.
    // One entry too many or too few here would shift the fields that follow.
    io(first(record.recipeLevel, layout.recipes), first(record.recipeCount, layout.recipes), record.classRuneSlots,
       record.medals);

    for (auto& item : record.historyItems) io.u8(first(item, layout.historyItemSize));
    io(record.historyCount, record.historyNext);

    io.u8(record.musicOn, record.effectsOn, record.fastMode, record.brightness);

    io.i8(first(record.achievementState, layout.achievements));
    io(record.userId, first(record.maxGroundLevel, layout.modes), first(record.prevMaxGroundLevel, layout.modes));
    io.text(record.gameCenterId, AccountRecord::gameCenterIdSize);
    io(record.boxDuration, record.bossClassBits, record.identifiedScrollBits.words,
       record.identifiedElderScrollBits.words, record.identifiedPotionBits.words, record.potionsMade,
       record.itemsCrafted, record.monstersKilled, record.bagsFound, record.tutorialSteps);
    io.i8(record.recipeTabMarks, record.runeTabMarks);
    // The two oldest versions end inside these sets; what lies past their end reads as never found.
    io(record.foundItemBits.words, record.foundCreatureBits.words, record.foundStructureBits.words);

    // `None` returns before the game mode and the miss count too, so an account that old starts in
    // Normal with a miss count of 0.
    switch (layout.modeState) {
        case Layout::ModeState::None: return;
        case Layout::ModeState::SharedBoxFloor: io(record.lastBoxFloor[0]); break;
        case Layout::ModeState::BoxFloorPerMode: io(record.lastBoxFloor); break;
    }
    io(record.gameMode, record.medalBoxMissCount);
}

/// Puts back the default of each entry that lies outside its range. Answers how many there were.
template <typename Values, typename T>
int repairEntries(Values& values, const Values& defaults, T low, T high) {
    int repaired = 0;
    for (std::size_t i = 0; i < std::size(values); ++i) {
        if (isInRange(values[i], low, high)) continue;
        values[i] = defaults[i];
        ++repaired;
    }
    return repaired;
}

template <typename T>
int repairValue(T& value, T fallback, T low, T high) {
    if (isInRange(value, low, high)) return 0;
    value = fallback;
    return 1;
}

/// A value that no version of the game writes is damage; it is the only thing that is lost. Answers how many there
/// were.
int repairOddFields(AccountRecord& record) {
    // A whole new account serves as the source, so that a damaged entry gets the value of its own
    // place: the level of a starting rune goes back to 0, that of another rune to `notOwned`.
    const AccountRecord defaults;
    constexpr int lastFloor = AccountRecord::clearedFloor;
    int repaired = repairValue(record.gameMode, defaults.gameMode, GameMode::Normal, GameMode::Hard);
    repaired += repairEntries(record.runeLevel, defaults.runeLevel, AccountRecord::notOwned, highestRuneLevel);
    repaired += repairEntries(record.recipeLevel, defaults.recipeLevel, AccountRecord::notOwned, highestRecipeLevel);
    for (std::size_t id = 0; id < record.classRuneSlots.size(); ++id) {
        repaired += repairEntries(record.classRuneSlots[id], defaults.classRuneSlots[id], RuneType::None,
                                  RuneType{runeTypeCount - 1});
    }
    for (std::size_t slot = 0; slot < boxSlotCount; ++slot) {
        // A slot is replaced as a whole and counts once, since its type, floor and time describe
        // one box.
        if (record.boxSlots[slot].isSound()) continue;
        record.boxSlots[slot] = defaults.boxSlots[slot];
        ++repaired;
    }
    repaired += repairEntries(record.maxGroundLevel, defaults.maxGroundLevel, 0, lastFloor);
    repaired += repairEntries(record.prevMaxGroundLevel, defaults.prevMaxGroundLevel, 0, lastFloor);
    repaired += repairEntries(record.achievementState, defaults.achievementState, AchievementState::Open,
                              AchievementState::Hidden);
    // The count may equal the capacity of 20; `historyNext` is an index and ends at 19.
    repaired += repairValue(record.historyCount, defaults.historyCount, 0, AccountRecord::historyCapacity);
    repaired += repairValue(record.historyNext, defaults.historyNext, 0, AccountRecord::historyCapacity - 1);
    repaired += repairValue(record.brightness, defaults.brightness, 0, AccountRecord::brightnessSteps - 1);
    return repaired;
}

}  // namespace

// `initializeList` leaves `classRuneSlots` alone, so the constructor fills it: for each class id
// the starting rune in slot 0 and `None` in the other four.
AccountRecord::AccountRecord() {
    initializeList();
    for (int id = 0; id < heroClassIdCount; ++id) {
        classRuneSlots[id].fill(RuneType::None);
        classRuneSlots[id][0] = heroClassRow(HeroClassId{id}).startingRune;
    }
}

// On a used account this resets runes, recipes and box types, but keeps medals, deeds and options.
// Of a box slot just the type changes.
void AccountRecord::initializeList() {
    runeLevel.fill(notOwned);
    runeCount.fill(0);
    for (const ItemRow& row : itemRows()) {
        if (!row.isRune() || row.tier != startingRuneGrade) continue;
        runeLevel[toIndex(row.runeType)] = 0;
        runeCount[toIndex(row.runeType)] = 1;
    }
    recipeLevel.fill(notOwned);
    recipeCount.fill(0);
    for (MemoryBoxSlot& slot : first(boxSlots, boxSlotCount)) slot.type = ItemType::None;
}

AccountRecord AccountRecord::read(ByteSpan bytes, SaveFormatVersion version) {
    const Layout layout = layoutOf(version);
    ByteReader in(bytes);
    RecordReader io(in);
    AccountRecord record;
    accountFields(io, record, layout);
    // Cuts the id to 199 characters at most, one less than its field. `std::min` leaves a shorter
    // id as it is, where a plain `resize` would pad it.
    record.gameCenterId.resize(std::min(record.gameCenterId.size(), std::size_t{gameCenterIdSize - 1}));
    // Has to follow `accountFields`, which has put the shared floor in entry 0.
    if (layout.modeState == Layout::ModeState::SharedBoxFloor) record.lastBoxFloor.fill(record.lastBoxFloor[0]);

    if (const int repaired = repairOddFields(record); repaired > 0) {
        reportProblem("the account record held " + std::to_string(repaired) +
                      " damaged values; each is back to its default and the rest is kept");
    }
    return record;
}

Bytes AccountRecord::write() const {
    ByteWriter out;
    RecordWriter io(out);
    accountFields(io, *this, newestLayout);
    return out.take();
}

}  // namespace vorthane
