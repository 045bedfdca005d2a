#pragma once

#include <string_view>

#include "state/account_prices.h"
#include "state/account_record.h"
#include "state/tutorial_step.h"
#include "support/enums.h"

namespace vorthane {

class Item;

/// The account: everything that outlives a run. Whoever changes a saved field calls `save`.
class ProgressInfo : public AccountRecord {
public:
    static constexpr const char* fileName = "gamedata1.dat";
    static constexpr int anyGrade = -1;

    /// The first call loads the account file, or makes it. An unreadable one is set aside, never overwritten.
    static ProgressInfo& getInstance();
    static void destroyInstance();

    /// The next free address of each mode's run file.
    PerMode<Oid> nextOID{};

    // What boxes may hold: worked out from the best floor, and added to by the server.
    BitSet31<4> runeUnlockBits;
    BitSet31<4> recipeUnlockBits;

    // Known only from the server.
    int ankhs = 0;
    PerMode<int> resurrectionCount{};
    bool couponAvailable = false;
    std::int32_t nextFreeRewardTime = 0;

    /// Replaces the account file in one step.
    void save();
    void saveNextOID();
    /// Lets the current mode's next object be the first of a new run file.
    void resetOID();

    /// The current mode's place in a `PerMode` array.
    std::size_t modeIndex() const { return toIndex(gameMode); }
    int getMaxGroundLevel() const { return maxGroundLevel[modeIndex()]; }
    void setMaxGroundLevel(int floor) { maxGroundLevel[modeIndex()] = floor; }
    int getPrevMaxGroundLevel() const { return prevMaxGroundLevel[modeIndex()]; }
    void setPrevMaxGroundLevel(int floor) { prevMaxGroundLevel[modeIndex()] = floor; }
    /// The best floor of normal mode, which is what unlocks things.
    int bestNormalFloor() const { return maxGroundLevel[toIndex(GameMode::Normal)]; }

    /// Whether all of these steps have been seen.
    bool testTutorialStep(TutorialStepBit steps) const;
    void setTutorialStep(TutorialStepBit steps);

    const std::string& getSavedGameCenterId() const { return gameCenterId; }
    void setSavedGameCenterId(std::string_view id);

    // The collection.

    /// Adds the runes and recipes that the best floor has earned to the unlock sets.
    void unlockByBestFloor();
    bool isAvailableRune(ItemType rune) const;
    /// How many of the runes that suit every class are owned.
    int getAdvRuneNum() const;
    static RewardIndex convertTypeToIndex(ItemType runeOrRecipe);
    /// `ItemType::None` when no item stands for it.
    static ItemType convertIndexToType(RewardIndex reward);

    // Items remembered from earlier runs.

    void saveHistoryItem(const Item& item);
    /// Makes `item` a random remembered one, as good as new. False when there is none, or it cannot be read.
    bool loadHistoryItem(Item& item) const;

    // Prices.

    int getResurrectionAnkhNum() const { return resurrectionAnkhs(resurrectionCount[modeIndex()]); }
    int getResurrectionCoinNum() const { return resurrectionMedals(resurrectionCount[modeIndex()]); }

    // Memory boxes.

    bool haveFreeBoxSpace() const;
    /// The full wait of a slot's box in seconds; -1 for an empty slot.
    int getTimerValue(int slot) const;
    /// Whether no box has given this account anything yet.
    bool isFirstGamble() const;
    /// Rolls the box of a slot, the `medalBox` or the `advertisementBox`, adds its copies to the account and saves.
    /// Medals and ankhs are only reported: the server grants them.
    BoxRoll calcGambleResult(int box);
    /// An unlocked rune or recipe that can still gain a level, of that grade if there is one; else `ItemType::None`.
    ItemType getRandomRuneType(int grade) const;
    ItemType getRandomRecipeType(int grade) const;

    // Achievements.

    /// Marks the open achievement of that condition as reached, if it is.
    void checkAchievement(AchievementCondition condition);
    /// The reward of that row has been received: the next of its chain opens.
    void setAchievementCompleted(int row);

private:
    ProgressInfo() = default;
    void load();
    void loadNextOID(ByteSpan file);
    BoxRoll rollBox(int box);
    bool rollMedalBoxAnkh();

    /// The bytes between the counters and the record. Older files have data there, which is kept.
    std::array<std::uint8_t, 12> reserved_{};
};

}  // namespace vorthane
