#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "rules/hero/hero_class.h"
#include "rules/item/recipe_id.h"
#include "rules/item/rune_type.h"
#include "state/achievement.h"
#include "state/bit_set31.h"
#include "state/game_mode.h"
#include "state/memory_box.h"
#include "state/persistant_object.h"

namespace vorthane {

template <typename T>
using PerMode = std::array<T, gameModeCount>;

/// The saved part of an account. A new one holds what a new player starts with.
struct AccountRecord {
    static constexpr int noUserId = -1;
    static constexpr int notOwned = -1;
    static constexpr int runeSlotCount = 5;
    static constexpr int brightnessSteps = 5;
    static constexpr int gameCenterIdSize = 200;
    static constexpr int historyCapacity = 20;
    static constexpr int historyItemSize = 82;
    /// The best floor of one who has left the last floor downward.
    static constexpr int clearedFloor = 30;
    static constexpr int floorsPerBoss = 5;

    using RuneSlots = std::array<RuneType, runeSlotCount>;
    using HistoryItem = std::array<std::uint8_t, historyItemSize>;

    AccountRecord();

    /// Reads a record of any version. A value out of its range is reported and replaced by the field's default; the
    /// rest of the account is kept.
    static AccountRecord read(ByteSpan bytes, SaveFormatVersion version);

    /// The record in the newest layout.
    Bytes write() const;

    /// Only the starting runes, no recipes and no boxes.
    void initializeList();

    std::int32_t userId = noUserId;
    std::string gameCenterId;
    GameMode gameMode = GameMode::Normal;
    int medals = 10;

    // The collection. A level is `notOwned` or 0 and up; a count is the copies held toward the next level.
    std::array<int, runeTypeCount> runeLevel{};
    std::array<int, runeTypeCount> runeCount{};
    std::array<int, vorthane::recipeCount> recipeLevel{};
    std::array<int, vorthane::recipeCount> recipeCount{};
    std::array<RuneSlots, heroClassIdCount> classRuneSlots{};
    std::array<std::int8_t, 5> runeTabMarks{};
    std::array<std::int8_t, 4> recipeTabMarks{};

    // Memory boxes. Only the first `boxSlotCount` slots are used.
    std::array<MemoryBoxSlot, 8> boxSlots{};
    std::array<std::int32_t, memoryBoxTypes.size()> boxDuration{14400, 28800, 43200};
    PerMode<int> lastBoxFloor{-1, -1};  ///< Where the current run last earned a box.
    int medalBoxMissCount = 0;          ///< Medal boxes since the last one that held an ankh.

    // Deeds.
    PerMode<int> maxGroundLevel{};
    PerMode<int> prevMaxGroundLevel{};            ///< The best floor that the main menu has already celebrated.
    std::array<std::int32_t, 6> bossClassBits{};  ///< For each boss, a bit for each `HeroClassId` that beat it.
    int potionsMade = 0;
    int itemsCrafted = 0;
    int monstersKilled = 0;
    std::int32_t bagsFound = 0;  ///< A bit for each extra bag, in the order of their item types.
    AchievementStates achievementState = initialAchievementStates();
    std::int32_t tutorialSteps = 0;

    // Discoveries: by the item row's appearance index, and by kind or type.
    BitSet31<1> identifiedPotionBits;
    BitSet31<2> identifiedScrollBits;
    BitSet31<2> identifiedElderScrollBits;
    BitSet31<4> foundCreatureBits;
    BitSet31<20> foundItemBits;
    BitSet31<4> foundStructureBits;

    // Items remembered from earlier runs, in a ring.
    std::array<HistoryItem, historyCapacity> historyItems{};
    int historyCount = 0;
    int historyNext = 0;

    // Options.
    bool musicOn = true;
    bool effectsOn = true;
    bool fastMode = false;
    int brightness = 2;
};

}  // namespace vorthane
