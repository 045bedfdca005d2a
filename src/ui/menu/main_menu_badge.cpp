/*
 * Works out the main menu's counters afresh on each call from ProgressInfo and the server's clock,
 * with nothing cached. Recipes and runes share one count of affordable level-ups, and the box
 * counter adds two groups that cannot overlap. Counting achievements is the one path here that
 * asks ProgressInfo to check conditions, so it is more than a plain read.
 */
#include "ui/menu/main_menu_badge.h"

#include <algorithm>
#include <span>

#include "state/progress_info.h"
#include "state/server_time.h"

namespace vorthane {
namespace {

int countLevelUps(bool isRune, std::span<const int> copies) {
    int ready = 0;
    for (int index = 0; index < std::ssize(copies); ++index) {
        const int needed = ProgressInfo::getInstance().levelUpPrice({.index = index, .isRune = isRune}).copies;
        // A need of 0 is never ready, however many copies there are. With 10 needed, 25 copies
        // still count once.
        if (needed > 0 && copies[index] >= needed) ++ready;
    }
    return ready;
}

std::span<const MemoryBoxSlot> boxSlots() {
    return std::span(ProgressInfo::getInstance().boxSlots).first(boxSlotCount);
}

bool awaitsStart(const MemoryBoxSlot& slot) {
    return !slot.isEmpty() && slot.openAt == MemoryBoxSlot::notStarted;
}

bool isFinished(const MemoryBoxSlot& slot) {
    // notStarted is a marker and not a time, so it is ruled out before the comparison with the
    // clock.
    return !slot.isEmpty() && slot.openAt != MemoryBoxSlot::notStarted && slot.openAt <= ServerTime::getSeconds();
}

// Only open rows are checked again, and the count comes after the loop so that rows reached just
// now are included.
int countClaimableAchievements() {
    ProgressInfo& progress = ProgressInfo::getInstance();
    for (std::size_t row = 0; row < achievementCount; ++row) {
        if (progress.achievementState[row] == AchievementState::Open) {
            progress.checkAchievement(achievementTable()[row].condition);
        }
    }
    return static_cast<int>(std::ranges::count(progress.achievementState, AchievementState::Reached));
}

}  // namespace

int countBadge(MainMenuBadge badge) {
    const ProgressInfo& progress = ProgressInfo::getInstance();
    switch (badge) {
        case MainMenuBadge::Recipes: return countLevelUps(false, progress.recipeCount);
        case MainMenuBadge::Runes: return countLevelUps(true, progress.runeCount);
        case MainMenuBadge::MemoryBoxes:
            return static_cast<int>(std::ranges::count_if(boxSlots(), awaitsStart) +
                                    std::ranges::count_if(boxSlots(), isFinished));
        case MainMenuBadge::Achievements: return countClaimableAchievements();
        case MainMenuBadge::FreeReward: return progress.nextFreeRewardTime <= ServerTime::getSeconds() ? 1 : 0;
    }
    return 0;
}

bool hasFinishedBox() {
    return std::ranges::any_of(boxSlots(), isFinished);
}

}  // namespace vorthane
