#include "state/account_record.h"

#include <algorithm>

#include "rules/tables/hero_class_table.h"
#include "rules/tables/item_table.h"
#include "state/account_prices.h"
#include "support/enums.h"
#include "support/log.h"

namespace vorthane {
namespace {

/// How many entries the record's arrays had in a version.
struct Layout {
    std::size_t runes = runeTypeCount;
    std::size_t recipes = recipeCount;
    std::size_t historyItemSize = AccountRecord::historyItemSize;
    std::size_t achievements = achievementCount;
    std::size_t modes = gameModeCount;
};

Layout layoutOf(SaveFormatVersion version) {
    if (version >= SaveFormatVersion::V1300) return {};
    if (version >= SaveFormatVersion::V1100) return {.recipes = 74};
    return {.runes = 39, .recipes = 61, .historyItemSize = 78, .achievements = 73, .modes = 1};
}

auto first(auto& values, std::size_t count) {
    return std::span(values).first(count);
}

void readCollection(AccountRecord& record, ByteReader& in, const Layout& layout) {
    in.i32s(first(record.runeLevel, layout.runes));
    in.i32s(first(record.runeCount, layout.runes));
    for (MemoryBoxSlot& slot : record.boxSlots) slot = {ItemType{in.i32()}, in.i32(), in.i32()};
    in.i32s(first(record.recipeLevel, layout.recipes));
    in.i32s(first(record.recipeCount, layout.recipes));
    for (auto& slots : record.classRuneSlots) in.i32s(slots);
    record.medals = in.i32();
}

void readHistory(AccountRecord& record, ByteReader& in, const Layout& layout) {
    for (auto& item : record.historyItems) in.i8s(first(item, layout.historyItemSize));
    record.historyCount = in.i32();
    record.historyNext = in.i32();
}

void readOptions(AccountRecord& record, ByteReader& in) {
    record.musicOn = in.flag();
    record.effectsOn = in.flag();
    record.fastMode = in.flag();
    record.brightness = in.u8();
}

void readProgress(AccountRecord& record, ByteReader& in, const Layout& layout) {
    in.i8s(first(record.achievementState, layout.achievements));
    record.userId = in.i32();
    in.i32s(first(record.maxGroundLevel, layout.modes));
    in.i32s(first(record.prevMaxGroundLevel, layout.modes));
    record.gameCenterId = in.text(AccountRecord::gameCenterIdSize).substr(0, AccountRecord::gameCenterIdSize - 1);
    in.i32s(record.boxDuration);
    in.i32s(record.bossClassBits);
    in.i32s(record.identifiedScrollBits.words);
    in.i32s(record.identifiedElderScrollBits.words);
    in.i32s(record.identifiedPotionBits.words);
    record.potionsMade = in.i32();
    record.itemsCrafted = in.i32();
    record.monstersKilled = in.i32();
    record.bagsFound = in.i32();
    record.tutorialSteps = in.i32();
    in.i8s(record.recipeTabMarks);
    in.i8s(record.runeTabMarks);
    // The two oldest versions end inside these sets; what lies past their end reads as never found.
    in.i32s(record.foundItemBits.words);
    in.i32s(record.foundCreatureBits.words);
    in.i32s(record.foundStructureBits.words);
}

void readModeState(AccountRecord& record, ByteReader& in, SaveFormatVersion version) {
    if (version < SaveFormatVersion::V1100) return;
    if (version == SaveFormatVersion::V1100) {
        record.lastBoxFloor.fill(in.i32());
    } else {
        in.i32s(record.lastBoxFloor);
    }
    record.gameMode = GameMode{in.i32()};
    record.medalBoxMissCount = in.i32();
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
        if (record.boxSlots[slot].isSound()) continue;
        record.boxSlots[slot] = defaults.boxSlots[slot];
        ++repaired;
    }
    repaired += repairEntries(record.maxGroundLevel, defaults.maxGroundLevel, 0, lastFloor);
    repaired += repairEntries(record.prevMaxGroundLevel, defaults.prevMaxGroundLevel, 0, lastFloor);
    repaired += repairEntries(record.achievementState, defaults.achievementState, AchievementState::Open,
                              AchievementState::Hidden);
    repaired += repairValue(record.historyCount, defaults.historyCount, 0, AccountRecord::historyCapacity);
    repaired += repairValue(record.historyNext, defaults.historyNext, 0, AccountRecord::historyCapacity - 1);
    repaired += repairValue(record.brightness, defaults.brightness, 0, AccountRecord::brightnessSteps - 1);
    return repaired;
}

}  // namespace

AccountRecord::AccountRecord() {
    initializeList();
    for (int id = 0; id < heroClassIdCount; ++id) {
        classRuneSlots[id].fill(RuneType::None);
        classRuneSlots[id][0] = heroClassRow(HeroClassId{id}).startingRune;
    }
}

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
    AccountRecord record;
    readCollection(record, in, layout);
    readHistory(record, in, layout);
    readOptions(record, in);
    readProgress(record, in, layout);
    readModeState(record, in, version);
    if (const int repaired = repairOddFields(record); repaired > 0) {
        reportProblem("the account record held " + std::to_string(repaired) +
                      " damaged values; each is back to its default and the rest is kept");
    }
    return record;
}

Bytes AccountRecord::write() const {
    ByteWriter out;
    out.i32s(runeLevel);
    out.i32s(runeCount);
    for (const MemoryBoxSlot& slot : boxSlots) out.i32s(std::array{toInt(slot.type), slot.floor, slot.openAt});
    out.i32s(recipeLevel);
    out.i32s(recipeCount);
    for (const RuneSlots& slots : classRuneSlots) out.i32s(slots);
    out.i32(medals);

    for (const HistoryItem& item : historyItems) out.bytes(item);
    out.i32(historyCount);
    out.i32(historyNext);

    out.u8(musicOn);
    out.u8(effectsOn);
    out.u8(fastMode);
    out.u8(brightness);

    out.i8s(achievementState);
    out.i32(userId);
    out.i32s(maxGroundLevel);
    out.i32s(prevMaxGroundLevel);
    out.text(gameCenterId, gameCenterIdSize);
    out.i32s(boxDuration);
    out.i32s(bossClassBits);
    out.i32s(identifiedScrollBits.words);
    out.i32s(identifiedElderScrollBits.words);
    out.i32s(identifiedPotionBits.words);
    out.i32(potionsMade);
    out.i32(itemsCrafted);
    out.i32(monstersKilled);
    out.i32(bagsFound);
    out.i32(tutorialSteps);
    out.i8s(recipeTabMarks);
    out.i8s(runeTabMarks);
    out.i32s(foundItemBits.words);
    out.i32s(foundCreatureBits.words);
    out.i32s(foundStructureBits.words);

    out.i32s(lastBoxFloor);
    out.i32(gameMode);
    out.i32(medalBoxMissCount);
    return out.take();
}

}  // namespace vorthane
