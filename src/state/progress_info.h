#pragma once

#include <string_view>

#include "state/account.h"
#include "state/tutorial_step.h"

namespace vorthane {

class Item;

/// This player's account: everything that outlives a run. Whoever changes a saved field calls `save`.
class ProgressInfo : public Account {
public:
    static constexpr const char* fileName = "gamedata1.dat";
    static constexpr int anyGrade = -1;

    /// The first call loads the account file, or makes it. An unreadable one is set aside, never overwritten.
    static ProgressInfo& getInstance();
    static void destroyInstance();

    /// The next free address of each mode's run file.
    PerMode<Oid> nextOID{};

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

    /// Whether all of these steps have been seen.
    bool testTutorialStep(TutorialStepBit steps) const;
    void setTutorialStep(TutorialStepBit steps);

    const std::string& getSavedGameCenterId() const { return gameCenterId; }
    void setSavedGameCenterId(std::string_view id);

    // Items remembered from earlier runs.

    void saveHistoryItem(const Item& item);
    /// Makes `item` a random remembered one, as good as new. False when there is none, or it cannot be read.
    bool loadHistoryItem(Item& item) const;

    // Prices.

    int getResurrectionAnkhNum() const { return resurrectionAnkhs(resurrectionCount[modeIndex()]); }
    int getResurrectionCoinNum() const { return resurrectionMedals(resurrectionCount[modeIndex()]); }

    // Memory boxes.

    /// Rolls the box of a slot, the `medalBox` or the `advertisementBox`, adds its copies to the account and saves.
    /// Medals and ankhs are only reported: the server grants them.
    BoxRoll calcGambleResult(int box);
    /// An unlocked rune or recipe that can still gain a level, of that grade if there is one; else `ItemType::None`.
    ItemType getRandomRuneType(int grade) const;
    ItemType getRandomRecipeType(int grade) const;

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
