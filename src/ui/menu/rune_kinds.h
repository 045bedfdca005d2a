#pragma once

#include <array>
#include <vector>

#include "rules/item/item_traits.h"

namespace vorthane {

struct ItemRow;

/// In the order of the rune screens' tabs.
inline constexpr std::array runeKinds{AnimationSlotType::WarriorRune, AnimationSlotType::MageRune,
                                      AnimationSlotType::ThiefRune, AnimationSlotType::HunterRune,
                                      AnimationSlotType::CommonRune};
inline constexpr int runeTabCount = static_cast<int>(runeKinds.size());

constexpr int tabOf(AnimationSlotType kind) {
    return static_cast<int>(kind) - static_cast<int>(runeKinds.front());
}

/// The runes of a tab's kind, by unlock floor and then by grade.
std::vector<const ItemRow*> runesOfTab(int tab);

/// Whether the account holds the copies for the rune's next level. Medals are not looked at.
bool hasCopiesForNextLevel(const ItemRow& rune);

}  // namespace vorthane
