#pragma once

#include "state/account_prices.h"
#include "state/account_record.h"
#include "support/enums.h"

namespace vorthane {

/// Both are `noFurtherLevel` at the highest level.
struct LevelUpPrice {
    int copies = noFurtherLevel;
    int medals = noFurtherLevel;
};

/// An account and the rules that client and server both apply to it. Nothing here touches a file.
struct Account : AccountRecord {
    // What boxes may hold: worked out from the best floor, and added to by finds in hard mode.
    BitSet31<4> runeUnlockBits;
    BitSet31<4> recipeUnlockBits;

    // The client does not save these; it learns them at login.
    int ankhs = 0;
    PerMode<int> resurrectionCount{};
    bool couponAvailable = false;
    std::int32_t nextFreeRewardTime = 0;

    /// The best floor of normal mode, which is what unlocks things.
    int bestNormalFloor() const { return maxGroundLevel[toIndex(GameMode::Normal)]; }

    // The collection.

    static RewardIndex convertTypeToIndex(ItemType runeOrRecipe);
    /// `ItemType::None` when no item stands for it.
    static ItemType convertIndexToType(RewardIndex thing);

    int& levelOf(RewardIndex thing) { return thing.isRune ? runeLevel.at(thing.index) : recipeLevel.at(thing.index); }
    int& copiesOf(RewardIndex thing) { return thing.isRune ? runeCount.at(thing.index) : recipeCount.at(thing.index); }
    LevelUpPrice levelUpPrice(RewardIndex thing) const;
    void addCopies(std::span<const BoxReward> rewards);

    /// Adds the runes and recipes that the best floor has earned to the unlock sets.
    void unlockByBestFloor();
    /// Whether a box may hold it: it is unlocked and can still gain a level.
    bool canDraw(RewardIndex thing) const;
    bool isAvailableRune(ItemType rune) const;
    /// How many of the runes that suit every class are owned.
    int getAdvRuneNum() const;

    // Memory boxes.

    bool haveFreeBoxSpace() const;
    /// The full wait of a slot's box in seconds; -1 for an empty slot.
    int getTimerValue(int slot) const;
    /// Whether no box has given this account anything yet.
    bool isFirstGamble() const;
    /// What the box of a slot, the `medalBox` or the `advertisementBox` gives.
    BoxYield yieldOf(int box) const;
    /// Whether that box can come out without a rune or recipe: only when none is left that it could draw.
    bool canRollNothing(int box) const;

    // Achievements.

    bool meetsCondition(int row) const;
    bool isClaimed(int row) const;
    /// Marks the open achievement of that condition as reached, if it is.
    void checkAchievement(AchievementCondition condition);
    /// The reward of that row has been received: the next of its chain opens.
    void setAchievementCompleted(int row);
};

}  // namespace vorthane
