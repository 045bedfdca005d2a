/*
 * Turns short spell descriptions into full item rows for scrolls, elder scrolls and the spells
 * that monsters cast. `castable` fills in what all three share, `scroll` adds looks, price and
 * drop, and `elderScroll` reworks a finished scroll row into its teaching twin. `School` ties
 * these steps to one table and one drop group, so a single `add` yields both rows. Craft scrolls
 * and monster spells go around `School`, since they have no elder scroll. The offsets used here
 * need the scroll, elder scroll and drop group enums to keep matching orders.
 */
#pragma once

#include "rules/tables/items/catalogue.h"

namespace vorthane::catalogue {

// Callers name just the fields that differ from the defaults: craft scrolls leave out the energy,
// Absolution the weight and monster spells both. Designated initialisers must follow the order of
// the fields, so moving a field here breaks the calls that name it.
struct Spell {
    OperationId operation = Op::None;
    int energy = 0;
    int weight = 0;  ///< Within its school, at every depth.
    // Most spells open with this sound. Those that name another, such as Lightning, replace it and
    // still set `sound` separately.
    TextId startSound = Text::CastCircleSound;
    TextId sound = TextId::None;
};

/// The spell that came last has the last appearance, and its elder scroll lies next to its scroll.
inline constexpr int lastScrollAppearance = 43;

// Takes the row by value and returns the changed copy. It overwrites the category and the sound,
// so it belongs after the basic row is built and before any step that wants other values there.
constexpr ItemRow castable(ItemRow row, const Spell& spell) {
    row.dropAnimation = DropAnimationKind::Scroll;
    row.useOperation = spell.operation;
    row.energyCost = spell.energy;
    row.category = ItemCategory::Magic;
    row.sound = Text::ScrollDropSound;
    row.castStartSound = spell.startSound;
    row.castSound = spell.sound;
    return row;
}

// `weight` counts within `school` and is the same at every depth. The price is passed in because
// the schools work it out from the energy while craft scrolls name their own.
constexpr ItemRow scroll(ItemType type, DropGroupId school, const Spell& spell, int price) {
    ItemRow row = castable(item(type, {school, everywhere(spell.weight)}), spell);
    row.appearance = AppearanceKind::Scroll;
    // Appearances count from 0 at `DeathWishScroll`, so the scroll three places later has
    // appearance 3. Divine Shield lies outside that run and has to be named. The 44 scrolls added
    // below fill the indexes 0 to 43, and a new scroll needs an index of its own, since two
    // scrolls with the same one would look alike.
    row.appearanceIndex =
        type == ItemType::DivineShieldScroll ? lastScrollAppearance : toInt(type) - toInt(ItemType::DeathWishScroll);
    row.blessable = true;
    row.stackLimit = stackSize;
    row.price = price;
    row.unidentifiedPrice = 8;
    row.combustible = true;
    // Asked once the drop is in the row. A scroll that never drops, such as Absolution, is thus
    // not listed as something to discover.
    row.discoverable = row.canDrop();
    return row;
}

/// The elder scroll that teaches a scroll's spell shares its words, icon, sign and rarity.
constexpr ItemRow elderScroll(ItemRow row) {
    // Read before `dropGroup` is overwritten below. It is the distance from the first school: a
    // scroll two groups after `BodyScrolls` ends up two groups after `BodyElderScrolls`.
    const int school = toInt(row.dropGroup) - toInt(DropGroupId::BodyScrolls);
    // The appearance index doubles as the distance from the first elder scroll, so elder scrolls
    // must follow the order of their scrolls. Divine Shield has index 43 by decree, not by its
    // place in the enum, and is therefore named here too.
    row.type = row.type == ItemType::DivineShieldScroll ? ItemType::DivineShieldElderScroll
                                                        : after(ItemType::DeathWishElderScroll, row.appearanceIndex);
    row.appearance = AppearanceKind::ElderScroll;
    // A scroll without drops gets no elder group either. Its elder scroll still exists and can be
    // learned, but it is neither found nor upgradable.
    row.dropGroup = row.canDrop() ? after(DropGroupId::BodyElderScrolls, school) : DropGroupId::None;
    row.upgradable = row.canDrop();
    row.learnable = true;
    // Four times the scroll's prices: a spell of 30 energy costs 12 as a scroll and 48 as an elder
    // scroll, and the unidentified price goes from 8 to 32.
    row.price *= 4;
    row.unidentifiedPrice *= 4;
    return row;
}

/// Adds the scrolls and elder scrolls of one magic group.
struct School {
    // A reference, which is why the `const` method `add` can still fill the table. The table has
    // to outlive the `School`.
    Table& table;
    DropGroupId group;

    constexpr void add(ItemType type, const Spell& spell) const {
        // The division drops the remainder: 20 energy gives 2 + 6 = 8, 30 gives 12 and 40 gives 2
        // + 13 = 15.
        const ItemRow row = scroll(type, group, spell, 2 + spell.energy / 3);
        table.add(row);
        // Made from the finished scroll row, so a change to the scroll's operation, sounds, energy
        // or weight reaches the elder scroll without a second edit.
        table.add(elderScroll(row));
    }
};

constexpr void addBodySpells(Table& table) {
    using enum ItemType;
    // The weights of these seven add up to 100 and so read as percentages. The other schools and
    // the craft scrolls keep the same sum, so a new spell has to take its share from its
    // neighbours.
    const School school{table, DropGroupId::BodyScrolls};
    school.add(DeathWishScroll, {.operation = Op::CastDeathWish, .energy = 30, .weight = 16, .sound = Text::BuffSound});
    school.add(MindsEyeScroll, {.operation = Op::CastMindsEye, .energy = 20, .weight = 16, .sound = Text::RevealSound});
    school.add(WindWalkScroll, {.operation = Op::CastWindWalk, .energy = 20, .weight = 16, .sound = Text::WindSound});
    school.add(EchoCryScroll, {.operation = Op::CastEchoCry, .energy = 20, .weight = 16, .sound = Text::RevealSound});
    school.add(SteelBodyScroll,
               {.operation = Op::CastSteelBody, .energy = 30, .weight = 16, .sound = Text::ShieldSound});
    school.add(LionsRoarScroll,
               {.operation = Op::CastLionsRoar, .energy = 30, .weight = 12, .sound = Text::BeastVoiceSound});
    school.add(AdamantBodyScroll,
               {.operation = Op::CastAdamantBody, .energy = 40, .weight = 8, .sound = Text::BuffSound});
}

constexpr void addNatureSpells(Table& table) {
    using enum ItemType;
    const School school{table, DropGroupId::NatureScrolls};
    school.add(SlumberScroll,
               {.operation = Op::CastSlumber, .energy = 20, .weight = 16, .sound = Text::SleepSpellSound});
    school.add(FireflyScroll, {.operation = Op::CastFirefly, .energy = 20, .weight = 18, .sound = Text::RevealSound});
    school.add(ThornRootScroll,
               {.operation = Op::CastThornRoot, .energy = 20, .weight = 16, .sound = Text::FoliageSound});
    school.add(BarkSkinScroll, {.operation = Op::CastBarkSkin, .energy = 40, .weight = 12, .sound = Text::ShieldSound});
    // Names both sounds, as the cast opens with its own sound in place of the common casting
    // circle.
    school.add(LightningScroll, {.operation = Op::CastLightning,
                                 .energy = 30,
                                 .weight = 18,
                                 .startSound = Text::LightningSound,
                                 .sound = Text::ThunderSound});
    school.add(RainOfLifeScroll,
               {.operation = Op::CastRainOfLife, .energy = 40, .weight = 12, .sound = Text::WaterSpellSound});
    school.add(EarthFuryScroll, {.operation = Op::CastEarthFury,
                                 .energy = 40,
                                 .weight = 8,
                                 .startSound = Text::FireCastSound,
                                 .sound = Text::EarthquakeSound});
}

constexpr void addArcaneSpells(Table& table) {
    using enum ItemType;
    const School school{table, DropGroupId::ArcaneScrolls};
    school.add(MagicMissileScroll,
               {.operation = Op::CastMagicMissile, .energy = 20, .weight = 18, .sound = Text::MagicMissileSound});
    school.add(InvisibilityScroll,
               {.operation = Op::CastInvisibility, .energy = 30, .weight = 10, .sound = Text::WindSound});
    school.add(BlinkScroll, {.operation = Op::CastBlink, .energy = 20, .weight = 12, .sound = Text::TeleportSound});
    school.add(BanishScroll, {.operation = Op::CastBanish, .energy = 30, .weight = 10, .sound = Text::TeleportSound});
    school.add(TelekinesisScroll,
               {.operation = Op::CastTelekinesis, .energy = 20, .weight = 10, .sound = Text::WindSound});
    school.add(TimeStopScroll, {.operation = Op::CastTimeStop, .energy = 40, .weight = 5, .sound = Text::CrystalSound});
    school.add(FireballScroll, {.operation = Op::CastFireball,
                                .energy = 30,
                                .weight = 14,
                                .startSound = Text::FireballSound,
                                .sound = Text::ExplosionSound});
    school.add(FarLightScroll, {.operation = Op::CastFarLight, .energy = 20, .weight = 14, .sound = Text::RevealSound});
    school.add(PsionicBlastScroll,
               {.operation = Op::CastPsionicBlast, .energy = 40, .weight = 7, .sound = Text::DarkSpellSound});
}

constexpr void addDarkSpells(Table& table) {
    using enum ItemType;
    const School school{table, DropGroupId::DarkScrolls};
    school.add(ChillTouchScroll, {.operation = Op::CastChillTouch,
                                  .energy = 20,
                                  .weight = 20,
                                  .startSound = Text::IceCastSound,
                                  .sound = Text::IceShardSound});
    school.add(MadnessScroll, {.operation = Op::CastMadness, .energy = 40, .weight = 12, .sound = Text::CurseSound});
    school.add(SummonServantScroll,
               {.operation = Op::CastSummonServant, .energy = 30, .weight = 16, .sound = Text::SummonSound});
    school.add(DecayCloudScroll, {.operation = Op::CastDecayCloud,
                                  .energy = 30,
                                  .weight = 16,
                                  .startSound = Text::PoisonCastSound,
                                  .sound = Text::PoisonSplashSound});
    school.add(TerrorScroll, {.operation = Op::CastTerror, .energy = 30, .weight = 14, .sound = Text::DarkSpellSound});
    school.add(AbsorbLifeScroll,
               {.operation = Op::CastAbsorbLife, .energy = 30, .weight = 14, .sound = Text::DrainSound});
    school.add(SummonGolemScroll,
               {.operation = Op::CastSummonGolem, .energy = 40, .weight = 8, .sound = Text::SummonSound});
}

constexpr void addHolySpells(Table& table) {
    using enum ItemType;
    const School school{table, DropGroupId::HolyScrolls};
    school.add(PrayerScroll, {.operation = Op::CastPrayer, .energy = 30, .weight = 18, .sound = Text::BlessingSound});
    school.add(HealScroll, {.operation = Op::CastHeal, .energy = 40, .weight = 18, .sound = Text::HealSound});
    school.add(PurifyScroll, {.operation = Op::CastPurify, .energy = 20, .weight = 16, .sound = Text::BlessingSound});
    school.add(HolyLightScroll, {.operation = Op::CastHolyLight, .energy = 30, .weight = 18, .sound = Text::HolySound});
    school.add(SilenceScroll, {.operation = Op::CastSilence, .energy = 20, .weight = 12, .sound = Text::DebuffSound});
    school.add(SanctuaryScroll,
               {.operation = Op::CastSanctuary, .energy = 40, .weight = 6, .sound = Text::ShieldSound});
    // Counts in the school's 100 like any other spell, though its item types stand apart from the
    // rest and both `scroll` and `elderScroll` treat them by name.
    school.add(DivineShieldScroll,
               {.operation = Op::CastDivineShield, .energy = 30, .weight = 12, .sound = Text::ShieldSound});
    // Never dropped, but the spell book files every scroll under a school.
    school.add(AbsolutionScroll, {.operation = Op::CastAbsolution, .energy = 40, .sound = Text::BlessingSound});
}

/// These work on the hero's belongings and cannot be learned.
constexpr void addCraftScrolls(Table& table) {
    using enum ItemType;
    // Passed straight to `scroll`, because `School::add` would also make an elder scroll, and with
    // no energy its formula would price each of these at 2.
    constexpr DropGroupId craft = DropGroupId::CraftScrolls;
    table.add(
        scroll(UpgradeScroll, craft, {.operation = Op::CastUpgrade, .weight = 8, .sound = Text::EnchantSound}, 50));
    table.add(
        scroll(MasteryScroll, craft, {.operation = Op::CastMastery, .weight = 6, .sound = Text::EnchantSound}, 50));
    table.add(scroll(EnchantWeaponScroll, craft,
                     {.operation = Op::CastEnchantWeapon, .weight = 7, .sound = Text::EnchantSound}, 35));
    table.add(scroll(EnchantArmorScroll, craft,
                     {.operation = Op::CastEnchantArmor, .weight = 7, .sound = Text::EnchantSound}, 35));
    table.add(
        scroll(IdentifyScroll, craft, {.operation = Op::CastIdentify, .weight = 46, .sound = Text::RevealSound}, 10));
    table.add(scroll(RemoveCurseScroll, craft,
                     {.operation = Op::CastRemoveCurse, .weight = 26, .sound = Text::BlessingSound}, 14));
}

// Built on a plain good at price 0, not on `scroll`, so it gets no scroll appearance and no place
// in the appearance count. It is marked learnable like an elder scroll, yet is never found.
constexpr ItemRow monsterSpell(ItemType type, const Spell& spell) {
    return with(neverFound(castable(good(type, 0), spell)), &ItemRow::learnable, true);
}

constexpr void addMonsterSpells(Table& table) {
    using enum ItemType;
    table.add(monsterSpell(
        MonsterFireball,
        {.operation = Op::CastMonsterFireball, .startSound = Text::FireballSound, .sound = Text::FlameBurstSound}));
    table.add(monsterSpell(
        MonsterLightning,
        {.operation = Op::CastMonsterLightning, .startSound = Text::MonsterCastSound, .sound = Text::LightningSound}));
    table.add(monsterSpell(
        MonsterMissile,
        {.operation = Op::CastMonsterMissile, .startSound = Text::MonsterCastSound, .sound = Text::MagicMissileSound}));
}

// Fills one table with every row of this kind. A spell left out of its group's function gets no
// row from here, neither for the scroll nor for the elder scroll.
constexpr void addScrolls(Table& table) {
    addBodySpells(table);
    addNatureSpells(table);
    addArcaneSpells(table);
    addDarkSpells(table);
    addHolySpells(table);
    addCraftScrolls(table);
    addMonsterSpells(table);
}

}  // namespace vorthane::catalogue
