/*
 * Picks a tab's runes out of the item table, and compares the account's copies of a rune with the
 * number its next level takes.
 */
#include "ui/menu/rune_kinds.h"

#include <algorithm>

#include "rules/tables/item_table.h"
#include "state/progress_info.h"

namespace vorthane {

std::vector<const ItemRow*> runesOfTab(int tab) {
    std::vector<const ItemRow*> runes;
    for (const ItemRow& row : itemRows()) {
        if (row.animationSlot == runeKinds.at(tab)) runes.push_back(&row);
    }
    // Runes equal in both floor and grade keep the table's order.
    std::ranges::stable_sort(runes, {}, [](const ItemRow* rune) { return std::pair(rune->unlockFloor, rune->tier); });
    return runes;
}

bool hasCopiesForNextLevel(const ItemRow& rune) {
    const ProgressInfo& account = ProgressInfo::getInstance();
    const std::size_t index = toIndex(rune.runeType);
    // A result of zero or less makes the answer false, however many copies are held.
    const int needed = getRuneLevelUpNum(rune.tier, account.runeLevel[index]);
    return rune.tier != startingRuneGrade && needed > 0 && account.runeCount[index] >= needed;
}

}  // namespace vorthane
