#pragma once

#include <array>

#include "rules/hero/hero_class.h"
#include "rules/hero/skill_id.h"
#include "rules/item/item_traits.h"
#include "rules/item/item_type.h"
#include "rules/item/rune_type.h"
#include "state/text_id.h"

namespace vorthane {

struct HeroClassRow {
    static constexpr int levelsPerStatGrowth = 5;

    HeroClassId id = HeroClassId::None;
    TextId name = TextId::None;
    TextId description = TextId::None;
    TextId runeKindName = TextId::None;
    int unlockFloor = 0;  ///< The floor index to reach in normal mode.

    int strength = 0;
    int dexterity = 0;
    int intelligence = 0;
    int luck = 0;
    int stamina = 0;
    int hidePoints = 0;
    std::array<BaseStat, 6> statGrowth = {};  ///< What rises at levels 5, 10, ... 30.

    SkillId skill = SkillId::None;
    std::array<Aptitude, 6> aptitudes = {};                                ///< By magic group.
    std::array<int, 6> elderScrollWeights = {190, 190, 240, 190, 190, 0};  ///< By magic group, out of 1000.

    AnimationSlotType runeKind = {};  ///< The kind that the class's own rune slot accepts.
    RuneType startingRune = RuneType::None;

    ItemType startingWeapon = ItemType::None;
    ItemType startingMissile = ItemType::None;
    ItemType startingRing = ItemType::None;
    std::array<ItemType, 2> previewItems = {ItemType::None, ItemType::None};  ///< Armour, then weapon.
};

/// An id that names no class gives a row of defaults.
const HeroClassRow& heroClassRow(HeroClassId heroClass);

}  // namespace vorthane
