#include "state/account_record.h"

#include <algorithm>

#include "rules/tables/hero_class_table.h"
#include "rules/tables/item_table.h"
#include "state/account_prices.h"
#include "support/enums.h"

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

template <typename T>
bool allInRange(const auto& values, T low, T high) {
    return std::ranges::all_of(values, [&](T value) { return isInRange(value, low, high); });
}

bool isSound(const AccountRecord& record) {
    const auto holdsRunes = [](const auto& slots) {
        return allInRange(slots, RuneType::None, RuneType{runeTypeCount - 1});
    };
    return isOneOf(record.gameMode, GameMode::Normal, GameMode::Hard) &&
           allInRange(record.runeLevel, AccountRecord::notOwned, highestRuneLevel) &&
           allInRange(record.recipeLevel, AccountRecord::notOwned, highestRecipeLevel) &&
           std::ranges::all_of(record.classRuneSlots, holdsRunes) &&
           std::ranges::all_of(first(record.boxSlots, boxSlotCount), &MemoryBoxSlot::isSound) &&
           allInRange(record.maxGroundLevel, 0, AccountRecord::clearedFloor) &&
           allInRange(record.prevMaxGroundLevel, 0, AccountRecord::clearedFloor) &&
           allInRange(record.achievementState, AchievementState::Open, AchievementState::Hidden) &&
           isInRange(record.historyCount, 0, AccountRecord::historyCapacity) &&
           isInRange(record.historyNext, 0, AccountRecord::historyCapacity - 1) &&
           isInRange(record.brightness, 0, AccountRecord::brightnessSteps - 1);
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

std::optional<AccountRecord> AccountRecord::read(ByteSpan bytes, SaveFormatVersion version) {
    const Layout layout = layoutOf(version);
    ByteReader in(bytes);
    AccountRecord record;
    readCollection(record, in, layout);
    readHistory(record, in, layout);
    readOptions(record, in);
    readProgress(record, in, layout);
    readModeState(record, in, version);
    return isSound(record) ? std::optional(record) : std::nullopt;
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
