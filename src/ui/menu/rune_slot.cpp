/*
 * Reads and writes the runes kept for each hero class directly in the account, and decides which
 * kinds may go into which slot. A slot object holds just a class and an index, so it shows the
 * account's present state whenever it is asked. Equipping checks only that the slot exists, not
 * whether the rune may go there, so callers have to ask accepts first.
 */
#include "ui/menu/rune_slot.h"

#include <algorithm>

#include "rules/item/item.h"
#include "rules/tables/hero_class_table.h"
#include "rules/tables/item_table.h"
#include "state/progress_info.h"
#include "support/log.h"

namespace vorthane {
namespace {

AccountRecord::RuneSlots& slotsOf(HeroClassId heroClass) {
    return ProgressInfo::getInstance().classRuneSlots.at(toIndex(heroClass));
}

}  // namespace

bool RuneSlot::exists() const {
    return isHeroClass(heroClass) && index >= 0 && index < AccountRecord::runeSlotCount;
}

RuneType RuneSlot::rune() const {
    return exists() ? slotsOf(heroClass)[index] : RuneType::None;
}

bool RuneSlot::isEquippedRune(RuneType rune) const {
    return exists() && std::ranges::count(slotsOf(heroClass), rune) > 0;
}

bool RuneSlot::allowsKind(AnimationSlotType kind) const {
    if (!exists() || index == fixed) return false;

    const bool isOwnKind = kind == heroClassRow(heroClass).runeKind;
    if (index == ownKind) return isOwnKind;
    if (kind == AnimationSlotType::CommonRune) return true;

    const int bestFloor = ProgressInfo::getInstance().bestNormalFloor();
    // From floor 25 on the class's own kind is allowed here too and counts towards the two. From
    // 20 to 24 it is refused.
    if (bestFloor >= twoClassRunesFloor) return isEquippableAdvSlot(kind, 2);
    return bestFloor >= oneClassRuneFloor && !isOwnKind && isEquippableAdvSlot(kind, 1);
}

bool RuneSlot::isEquippableAdvSlot(AnimationSlotType kind, int classRunesAllowed) const {
    int classRunes = 0;
    for (int other = firstAdvanced; other < AccountRecord::runeSlotCount; ++other) {
        const RuneType worn = slotsOf(heroClass)[other];
        // The slot being filled is skipped because its rune would be replaced. A mage rune in slot
        // 3 therefore bars a second one from slot 2, but does not stop slot 3 from taking another
        // mage rune.
        if (other == index || worn == RuneType::None) continue;

        const AnimationSlotType wornKind = itemRow(Item::getItemTypeFromRuneType(worn)).animationSlot;
        if (wornKind == kind) return false;
        if (wornKind != AnimationSlotType::CommonRune) ++classRunes;
    }
    return classRunes < classRunesAllowed;
}

bool RuneSlot::accepts(const ItemRow& rune) const {
    if (isAdvanced() && rune.tier == startingRuneGrade) return false;
    return allowsKind(rune.animationSlot) && ProgressInfo::getInstance().isAvailableRune(rune.type);
}

void RuneSlot::equip(RuneType rune) const {
    if (exists()) {
        slotsOf(heroClass)[index] = rune;
    } else {
        printIndexOutOfBounds(AccountRecord::runeSlotCount, index);
    }
    ProgressInfo::getInstance().save();
}

}  // namespace vorthane
