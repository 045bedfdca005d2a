/*
 * Builds the achievement table at compile time and moves an account's achievements through their
 * states. Rows that share a condition form a chain, and `findRow` picks the lowest row of a chain
 * in a given state, so table order is chain order. A chain starts with its first row Open;
 * `checkAchievement` turns the open row Reached once `isReached` agrees, and
 * `setAchievementCompleted` closes the claimed row and opens the next hidden one. The table is
 * constant; what changes is `achievementState` in the account.
 */
#include "state/achievement.h"

#include <algorithm>
#include <bit>
#include <initializer_list>

#include "rules/tables/item_table.h"
#include "state/account.h"
#include "text/achievements.h"

namespace vorthane {
namespace {

using enum AchievementCondition;

struct Goal {
    int threshold;
    int reward;
};

// For conditions that test a whole set and do not look at the threshold.
constexpr int noThreshold = -1;
constexpr int potionAppearances = 20;
constexpr std::int32_t allFourBags = 0b1111;

/// Lays the table out row by row. The titles and the service ids of the rows are two runs of texts.
class TableBuilder {
public:
    constexpr void textsFrom(TextId title, TextId serviceId) {
        title_ = title;
        serviceId_ = serviceId;
    }

    constexpr void add(AchievementCondition condition, std::initializer_list<Goal> goals) {
        for (const Goal& goal : goals) {
            rows.at(count++) = {.condition = condition,
                                .threshold = goal.threshold,
                                .reward = goal.reward,
                                .title = title_,
                                .conditionText = Text::ConditionFloorReached + toInt(condition),
                                .serviceId = serviceId_};
            // Each row uses up one title and one service id, so the texts must stand in the order
            // of the rows. A row put in the middle would shift the texts of those after it, up to
            // the next `textsFrom`.
            textsFrom(title_ + 1, serviceId_ + 1);
        }
    }

    constexpr void addFloors(int first, int last) {
        // Floor 1 pays 2 medals, floor 24 pays 6 and floor 29 pays 7.
        for (int floor = first; floor <= last; ++floor) add(FloorReached, {{floor, 2 + floor / 5}});
    }

    constexpr void addGroups(AchievementCondition first, AchievementCondition last, int reward) {
        for (int group = toInt(first); group <= toInt(last); ++group) {
            add(AchievementCondition{group}, {{noThreshold, reward}});
        }
    }

    std::array<AchievementRow, achievementCount> rows{};
    int count = 0;

private:
    TextId title_ = TextId::None;
    TextId serviceId_ = TextId::None;
};

/// Row numbers are saved and sent, so chains that have grown go on at the end of the table.
constexpr TableBuilder buildTable() {
    TableBuilder table;
    table.textsFrom(Text::AchievementFloor2, Text::ServiceIdFloor2);
    table.addFloors(1, 24);
    table.add(BossBeaten, {{4, 40}, {9, 75}, {14, 110}, {19, 145}, {24, 180}});
    table.add(RecipesOwned, {{1, 3}, {5, 6}, {10, 9}, {20, 12}, {30, 15}, {40, 18}, {50, 21}});
    // This is row 36, after 24 floors, 5 bosses and 7 recipe goals; `firstCraftAchievement` relies
    // on it.
    table.add(FirstCraft, {{1, 10}});
    table.add(ItemsCrafted, {{3, 6}, {10, 12}, {30, 18}, {50, 24}});
    table.add(RunesOwned, {{5, 5}, {15, 20}, {30, 50}});
    table.add(MonstersKilled, {{30, 3}, {200, 6}, {1000, 10}, {3600, 15}, {12'000, 24}});
    table.add(AllPotions, {{noThreshold, 6}});
    // Takes seven conditions, 8 to 14: the six groups and `AllScrolls`, which follows them
    // directly.
    table.addGroups(FirstScrollGroup, AllScrolls, 4);
    table.addGroups(FirstElderScrollGroup, LastElderScrollGroup, 12);

    // The texts of the last two groups of elder scrolls stand the other way round.
    AchievementRow& fourth = table.rows[table.count - 2];
    // Both indexes count back from `count`, so the swap has to come before the next `add`. Just
    // the texts change places; condition and reward stay with their row.
    AchievementRow& fifth = table.rows[table.count - 1];
    std::swap(fourth.title, fifth.title);
    std::swap(fourth.serviceId, fifth.serviceId);

    table.add(AllElderScrolls, {{noThreshold, 24}});
    table.add(AllBags, {{noThreshold, 12}});
    table.add(BossBeatenByAllClasses, {{4, 60}, {9, 100}, {14, 140}, {19, 180}, {24, 220}});
    table.add(PotionsMade, {{1, 5}, {5, 10}, {20, 20}, {50, 50}});
    // Rows 73 to 77 carry on the `MonstersKilled` chain that rows 44 to 48 begin, so the
    // thresholds have to go on rising from 12'000.
    table.add(MonstersKilled, {{40'000, 36}, {120'000, 50}, {350'000, 70}, {1'000'000, 90}, {2'400'000, 120}});

    table.textsFrom(Text::AchievementFloor26, Text::ServiceIdFloor26);
    table.addFloors(25, 29);
    table.add(BossBeaten, {{29, 215}});
    table.textsFrom(Text::AchievementAllClassesBoss30, Text::ServiceIdAllClassesBoss30);
    table.add(BossBeatenByAllClasses, {{29, 260}});
    return table;
}

constexpr TableBuilder table = buildTable();
static_assert(table.count == achievementCount);
static_assert(table.rows[firstCraftAchievement].condition == FirstCraft);

std::optional<int> findRow(const AchievementStates& states, AchievementCondition condition, AchievementState state) {
    for (int row = 0; row < achievementCount; ++row) {
        if (table.rows[row].condition == condition && states[row] == state) return row;
    }
    return std::nullopt;
}

bool hasFirstBits(const auto& bits, int count) {
    for (int bit = 0; bit < count; ++bit) {
        if (!bits.getBit(bit)) return false;
    }
    return true;
}

/// Whether every item of some drop groups, counted from `first`, has been identified.
bool knowsGroups(const BitSet31<2>& identified, DropGroupId first, int from, int to) {
    return std::ranges::all_of(itemRows(), [&](const ItemRow& row) {
        // Items that cannot drop are left out, so they do not hold up the achievement. Both bounds
        // are inside the range: 2 to 2 tests a single group.
        const bool counts = row.canDrop() && isInRange(toInt(row.dropGroup) - toInt(first), from, to);
        return !counts || identified.getBit(row.appearanceIndex);
    });
}

// `AllScrolls` lies 14 - 8 = 6 past the first group, so it asks for groups 0 to 5; condition 10
// asks for group 2 alone. `AllElderScrolls` needs its own case in `isReached`: here it would be
// taken for a sixth elder group.
bool knowsScrolls(const Account& account, AchievementCondition condition) {
    if (condition >= FirstElderScrollGroup) {
        const int group = toInt(condition) - toInt(FirstElderScrollGroup);
        return knowsGroups(account.identifiedElderScrollBits, DropGroupId::BodyElderScrolls, group, group);
    }
    const int group = toInt(condition) - toInt(FirstScrollGroup);
    return condition == AllScrolls ? knowsGroups(account.identifiedScrollBits, DropGroupId::BodyScrolls, 0, group - 1)
                                   : knowsGroups(account.identifiedScrollBits, DropGroupId::BodyScrolls, group, group);
}

int countOwned(std::span<const int> levels) {
    return static_cast<int>(std::ranges::count_if(levels, [](int level) { return level != AccountRecord::notOwned; }));
}

int classesThatBeatBoss(const Account& account, int floor) {
    // With five floors to a boss, thresholds 4, 9 and 29 give entries 0, 1 and 5. The cast is
    // there because `std::popcount` takes unsigned types only.
    return std::popcount(static_cast<std::uint32_t>(account.bossClassBits[floor / AccountRecord::floorsPerBoss]));
}

bool isReached(const Account& account, const AchievementRow& row) {
    switch (row.condition) {
        case FloorReached: return account.bestNormalFloor() >= row.threshold;
        case BossBeaten: return classesThatBeatBoss(account, row.threshold) > 0;
        case BossBeatenByAllClasses: return classesThatBeatBoss(account, row.threshold) >= std::ssize(heroClasses);
        case RecipesOwned: return countOwned(account.recipeLevel) >= row.threshold;
        case RunesOwned: return countOwned(account.runeLevel) >= row.threshold;
        // True once the row has left Open by another path. `checkAchievement` acts on an Open row,
        // so it cannot bring this one about.
        case FirstCraft: return account.achievementState[firstCraftAchievement] != AchievementState::Open;
        case ItemsCrafted: return account.itemsCrafted >= row.threshold;
        case MonstersKilled: return account.monstersKilled >= row.threshold;
        case PotionsMade: return account.potionsMade >= row.threshold;
        case AllPotions: return hasFirstBits(account.identifiedPotionBits, potionAppearances);
        case AllElderScrolls:
            return knowsGroups(account.identifiedElderScrollBits, DropGroupId::BodyElderScrolls, 0,
                               toInt(LastElderScrollGroup) - toInt(FirstElderScrollGroup));
        case AllBags: return account.bagsFound == allFourBags;
        default: return knowsScrolls(account, row.condition);
    }
}

}  // namespace

std::span<const AchievementRow, achievementCount> achievementTable() {
    return table.rows;
}

AchievementStates initialAchievementStates() {
    AchievementStates states;
    // `findRow` reads these states below, so they need a value first. Row 0 opens; row 1 has the
    // same condition, finds row 0 open and stays Hidden.
    states.fill(AchievementState::Hidden);
    for (int row = 0; row < achievementCount; ++row) {
        if (!findRow(states, table.rows[row].condition, AchievementState::Open)) states[row] = AchievementState::Open;
    }
    return states;
}

bool Account::meetsCondition(int row) const {
    return isReached(*this, table.rows.at(row));
}

bool Account::isClaimed(int row) const {
    return isOneOf(achievementState.at(row), AchievementState::Superseded, AchievementState::Finished);
}

// Moves one row at most. While that row waits to be claimed the chain has no open row, and further
// calls change nothing.
void Account::checkAchievement(AchievementCondition condition) {
    const auto row = findRow(achievementState, condition, AchievementState::Open);
    if (row && meetsCondition(*row)) achievementState[*row] = AchievementState::Reached;
}

// The next row opens without a test. With 12 items crafted, claiming the goal of 3 opens the goal
// of 10, which stays Open until `checkAchievement` runs again.
void Account::setAchievementCompleted(int row) {
    if (!checkIndex(achievementCount, row)) return;
    const auto next = findRow(achievementState, table.rows[row].condition, AchievementState::Hidden);
    achievementState[row] = next ? AchievementState::Superseded : AchievementState::Finished;
    if (next) achievementState[*next] = AchievementState::Open;
}

}  // namespace vorthane
