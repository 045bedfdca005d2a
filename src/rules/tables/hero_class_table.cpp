/*
 * Keeps the starting data of the hero classes in one constant table and finds a row by its id. The
 * search goes by the id stored in the row, not by position, so the order of the rows carries no
 * meaning here. An id without a row falls through to a shared row of defaults, so callers get a
 * reference either way. Both the table and that row are constants with static storage, so the
 * reference stays good for the whole run.
 */
#include "rules/tables/hero_class_table.h"

#include <algorithm>

#include "text/hero.h"

namespace vorthane {
namespace {

using enum Aptitude;
using enum BaseStat;

// Fields left out keep the defaults of HeroClassRow: only the Thief sets hidePoints and
// startingRing, and no class sets elderScrollWeights, so the four share 190 + 190 + 240 + 190 +
// 190 + 0 = 1000. Designated initialisers must follow the order in which the struct declares its
// fields, or the table does not compile. Entry i of statGrowth belongs to level 5 * (i + 1), so
// the Warrior's Stamina entries at 0, 2 and 5 fall on levels 5, 15 and 30.
constexpr std::array<HeroClassRow, heroClasses.size()> heroClassTable{{
    {.id = HeroClassId::Warrior,
     .name = Text::ClassWarrior,
     .description = Text::ClassWarriorDescription,
     .runeKindName = Text::ClassWarriorRunes,
     .unlockFloor = 0,
     .strength = 11,
     .dexterity = 10,
     .intelligence = 8,
     .luck = 10,
     .stamina = 12,
     .statGrowth = {Stamina, Dexterity, Stamina, Intelligence, Luck, Stamina},
     .skill = SkillId::Earthshaker,
     .aptitudes = {Good, Poor, Poor, Poor, Poor, Poor},
     .runeKind = AnimationSlotType::WarriorRune,
     .startingRune = RuneType::Damage,
     .startingWeapon = ItemType::ShortSword,
     .startingMissile = ItemType::Dart,
     .previewItems = {ItemType::RustmongersPlate, ItemType::Bulwark}},

    {.id = HeroClassId::Thief,
     .name = Text::ClassThief,
     .description = Text::ClassThiefDescription,
     .runeKindName = Text::ClassThiefRunes,
     .unlockFloor = 10,
     .strength = 10,
     .dexterity = 11,
     .intelligence = 9,
     .luck = 11,
     .stamina = 10,
     .hidePoints = 1,
     .statGrowth = {Dexterity, Stamina, Luck, Dexterity, Intelligence, Luck},
     .skill = SkillId::FlashBang,
     .aptitudes = {Fair, Poor, Fair, Fair, Poor, Fair},
     .runeKind = AnimationSlotType::ThiefRune,
     .startingRune = RuneType::LightStep,
     .startingWeapon = ItemType::Knife,
     .startingMissile = ItemType::Dart,
     .startingRing = ItemType::ShadowsRing,
     .previewItems = {ItemType::EelskinSuit, ItemType::Widowmaker}},

    {.id = HeroClassId::Mage,
     .name = Text::ClassMage,
     .description = Text::ClassMageDescription,
     .runeKindName = Text::ClassMageRunes,
     .unlockFloor = 5,
     .strength = 10,
     .dexterity = 10,
     .intelligence = 12,
     .luck = 10,
     .stamina = 9,
     .statGrowth = {Intelligence, Dexterity, Stamina, Intelligence, Luck, Intelligence},
     .skill = SkillId::IceStorm,
     .aptitudes = {Fair, Fair, Good, Fair, Poor, Fair},
     .runeKind = AnimationSlotType::MageRune,
     .startingRune = RuneType::EnergyRecovery,
     .startingWeapon = ItemType::Quarterstaff,
     .startingMissile = ItemType::Dart,
     .previewItems = {ItemType::ScholarsRobe, ItemType::ScribesStaff}},

    {.id = HeroClassId::Hunter,
     .name = Text::ClassHunter,
     .description = Text::ClassHunterDescription,
     .runeKindName = Text::ClassHunterRunes,
     .unlockFloor = 15,
     .strength = 10,
     .dexterity = 12,
     .intelligence = 10,
     .luck = 10,
     .stamina = 9,
     .statGrowth = {Dexterity, Stamina, Intelligence, Dexterity, Luck, Dexterity},
     .skill = SkillId::Volley,
     .aptitudes = {Fair, Fair, Fair, Poor, Poor, Poor},
     .runeKind = AnimationSlotType::HunterRune,
     .startingRune = RuneType::Archer,
     .startingWeapon = ItemType::Knife,
     .startingMissile = ItemType::ShortBow,
     .previewItems = {ItemType::FowlersCoat, ItemType::Ramshorn}},
}};

// This can be a constant without an initialiser because each field of HeroClassRow has a default;
// a new field without one would break it. Its id is None and its stats are 0, but
// elderScrollWeights still holds the default weights.
constexpr HeroClassRow noClass;

}  // namespace

const HeroClassRow& heroClassRow(HeroClassId heroClass) {
    // The projection compares each row's id with the one asked for, and the first match wins, so a
    // second row with the same id would never be reached.
    const auto row = std::ranges::find(heroClassTable, heroClass, &HeroClassRow::id);
    // The end iterator must be ruled out before it is dereferenced.
    return row != heroClassTable.end() ? *row : noClass;
}

}  // namespace vorthane
