/*
 * Builds the item rows of the artifacts and adds them to the catalogue during compilation. Each
 * row starts as an ordinary weapon or armour row, passes through a step that marks it as an
 * artifact, raises its level bonus and takes it out of the drop tables, and may then be marked
 * secret or given another option before it is added. The edge constants and the shared handling
 * presets hold the balance figures, so changing one of them moves each artifact that uses it.
 */
#pragma once

#include "rules/tables/items/equipment.h"

namespace vorthane::catalogue {

/// How far an artifact outclasses the item that it is made from, in tiers. It follows the grade of its recipe.
inline constexpr float rare = 0.3F;
inline constexpr float epic = 0.5F;
// Added to levelBonus, so a legendary artifact stands 0.5 above a rare one with the same handling.
inline constexpr float legendary = 0.8F;

/// An artifact is only ever crafted. It takes its tier and its strength from its base, and its option from its recipe.
constexpr ItemRow crafted(ItemRow row, float edge) {
    row.artifact = true;
    // Added, not assigned, so a bonus already in the row survives: a row that arrives with 0.2
    // leaves with 0.7 at the epic edge.
    row.levelBonus += edge;
    row.requiredStrength = 0;
    // Either of these two lines is enough to make canDrop() false; clearing both leaves no stale
    // weights behind for code that reads them without looking at the group.
    row.dropGroup = DropGroupId::None;
    row.dropWeights = {};
    return row;
}

// The type of the make picks the overload: a WeaponMake needs a handling as well, while an
// ArmorMake takes none.
constexpr ItemRow artifact(ItemType type, const WeaponMake& make, float edge, const Handling& handling) {
    return crafted(weapon(type, make, 1, handling), edge);
}

constexpr ItemRow artifact(ItemType type, const ArmorMake& make, float edge) {
    return crafted(armor(type, make, 1), edge);
}

// Works on the finished row and returns a changed copy, so it has to wrap the artifact before the
// row is added; the row passed in stays as it was.
constexpr ItemRow secret(const ItemRow& row) {
    return with(row, &ItemRow::secret, true);
}

constexpr void addArtifactWeapons(Table& table) {
    using enum ItemType;
    // Widowmaker and TwinFang share this handling and the dagger make, so what sets their figures
    // apart here is the edge, 0.3 against 0.8. Fields that a handling does not name keep the
    // defaults of Handling.
    constexpr Handling quick{.time = 0.8F, .levelBonus = 0.1F};
    table.add(artifact(Hungerknife, dagger, rare, {.time = 0.7F}));
    table.add(artifact(Widowmaker, dagger, rare, quick));
    table.add(artifact(Sidestep, dagger, epic, {.accuracy = 1.1F, .time = 0.8F, .levelBonus = 0.2F}));
    table.add(artifact(Nightjar, dagger, epic, {.time = 0.9F, .levelBonus = 0.1F}));
    table.add(artifact(Whisper, dagger, epic, {.accuracy = 1.2F, .time = 0.8F, .levelBonus = 0.4F}));
    table.add(artifact(TwinFang, dagger, legendary, quick));

    constexpr Handling balanced{.levelBonus = 0.2F};
    table.add(artifact(Cutthroat, sword, rare, {.time = 0.9F, .levelBonus = 0.2F}));
    table.add(artifact(WardensBlade, sword, epic, {.accuracy = 1.1F, .levelBonus = 0.3F}));
    table.add(artifact(Seamripper, sword, epic, balanced));
    table.add(artifact(EchoBlade, sword, legendary, balanced));
    table.add(secret(artifact(Companion, sword, legendary, {.time = 0.9F, .levelBonus = 0.2F})));

    // Reprisal and Sparkhammer have the same bonus of 0.3 but spell out their own handling because
    // their time is 1.1, so a change here does not reach them.
    constexpr Handling heavy{.time = 1.2F, .levelBonus = 0.3F};
    table.add(artifact(Sparkhammer, bludgeon, rare, {.time = 1.1F, .levelBonus = 0.3F}));
    table.add(artifact(BellRinger, bludgeon, epic, heavy));
    table.add(artifact(Reprisal, bludgeon, epic, {.accuracy = 0.9F, .time = 1.1F, .levelBonus = 0.3F}));
    table.add(secret(artifact(Thunderhead, bludgeon, epic, {.time = 1.3F, .levelBonus = 0.4F})));
    table.add(artifact(Gatekeeper, bludgeon, legendary, heavy));

    constexpr Handling sure{.accuracy = 1.2F, .levelBonus = 0.7F};
    table.add(artifact(ScribesStaff, staff, epic, sure));
    table.add(artifact(PilgrimsStaff, staff, legendary, sure));
    table.add(artifact(DrownedSceptre, staff, legendary, {.accuracy = 1.2F, .time = 1.1F, .levelBonus = 0.7F}));
    table.add(artifact(LuckyKnuckles, knuckles, rare, {.time = 0.5F}));
    table.add(artifact(Heartseekers, knuckles, epic, {.accuracy = 1.1F, .time = 0.5F, .levelBonus = 0.1F}));
    table.add(secret(artifact(Cinderfists, knuckles, legendary, {.time = 0.6F})));

    constexpr Handling sweeping{.time = 1.3F, .levelBonus = 1};
    table.add(artifact(Reaper, twoHander, rare, {.time = 1.2F, .levelBonus = 1}));
    table.add(artifact(Headsman, twoHander, epic, {.accuracy = 0.9F, .time = 1.4F, .levelBonus = 1}));
    table.add(artifact(Oathbreaker, twoHander, epic, sweeping));
    table.add(artifact(Bulwark, twoHander, legendary, sweeping));
    table.add(artifact(Anvilfall, twoHander, legendary, {.accuracy = 0.9F, .time = 1.5F, .levelBonus = 1}));

    // The empty braces stand for a handling of defaults and cannot be dropped: with three
    // arguments only the armour overload is left, and it does not take a bow.
    table.add(artifact(Snarebow, bow, rare, {}));
    table.add(artifact(Leechstring, bow, epic, {}));
    table.add(artifact(Ramshorn, bow, epic, {.time = 1.2F}));
    // The hex of its recipe does no harm, so the bow has an option of its own to be worth making.
    const ItemRow hexbow = artifact(Hexbow, bow, epic, {.accuracy = 1.2F, .levelBonus = 0.3F});
    // The option is replaced on the finished row, so the epic edge and the cleared drop fields
    // carry over into the copy that is added.
    table.add(with(hexbow, &ItemRow::defaultOption, ItemBuff::RangedDamage));
    table.add(artifact(Galecaller, bow, legendary, {.time = 0.8F}));
}

// Armour has no handling, so rows with the same make and edge, such as CutpurseCoat and
// DuellistsJerkin, are told apart here by their type alone.
constexpr void addArtifactArmor(Table& table) {
    using enum ItemType;
    table.add(artifact(CutpurseCoat, lightArmor, rare));
    table.add(artifact(DuellistsJerkin, lightArmor, rare));
    table.add(artifact(StalkersHide, lightArmor, rare));
    table.add(artifact(EelskinSuit, lightArmor, epic));
    table.add(artifact(ScholarsRobe, lightArmor, epic));
    table.add(artifact(ShadowCloak, lightArmor, epic));
    table.add(secret(artifact(MourningShroud, lightArmor, epic)));
    table.add(artifact(GamblersVest, lightArmor, legendary));
    table.add(artifact(FowlersCoat, lightArmor, legendary));

    table.add(artifact(FencersMail, heavyArmor, rare));
    table.add(artifact(SentryMail, heavyArmor, epic));
    table.add(artifact(RustmongersPlate, heavyArmor, epic));
    table.add(artifact(Thornplate, heavyArmor, legendary));
    table.add(artifact(DynamoPlate, heavyArmor, legendary));

    table.add(artifact(LastStand, shield, rare));
    table.add(artifact(GrudgeShield, shield, epic));
    table.add(artifact(SalamanderShield, shield, epic));
    table.add(artifact(SpellguardShield, shield, legendary));
    table.add(secret(artifact(MirrorShield, shield, legendary)));
}

// Must remain constexpr, as must the functions that it calls, because the item table is filled in
// constant evaluation.
constexpr void addArtifacts(Table& table) {
    addArtifactWeapons(table);
    addArtifactArmor(table);
}

}  // namespace vorthane::catalogue
