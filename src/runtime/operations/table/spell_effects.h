/*
 * Fills in the table rows for the spells of the hero and of monsters. A spell that needs a target
 * has atCreature or atCell as its outermost word, because the root of the tree becomes its first
 * row; inside that come the area, the filter by side and at last the damage or buff. Since the
 * table is keyed by id, defineSpells may call the groups in any order. Only the prayer is split
 * over several ids, which its rows join again with run.
 */
#pragma once

#include "runtime/operations/table/vocabulary.h"

namespace vorthane::effects {

// A spell's first row decides how it is aimed. Its description quotes the first row of each type that it finds from
// there on, so whatever the description quotes must be in the spell's own tree.

constexpr void defineBodySpells(Table& table) {
    using enum BuffType;
    table.define(Id::CastDeathWish, buff(Might2, 120, 40));
    table.define(Id::CastMindsEye,
                 inOrder(buff(Clairvoyance2, 100, 1), buff(Focus, 100, 20), buff(Perception, 100, 50)));
    table.define(Id::CastWindWalk, inOrder(buff(WindWalk, 100, 25), buff(Evasion2, 100, 25)));
    table.define(Id::CastEchoCry, buff(Clairvoyance, 30, 6));
    table.define(Id::CastSteelBody, buff(Armour2, 150, 60, 15));
    // The radius starts at 2, and 3 is the number of levels for each further cell. The filter
    // stands inside the area and outside the sequence, so it covers both the damage and the
    // weakness.
    table.define(
        Id::CastLionsRoar,
        growingArea(2, 3, onMonsters(inOrder(areaSpellDamage(60, DamageType::Physical), buff(Weakness, 80, 30)))));
    table.define(Id::CastAdamantBody,
                 inOrder(buff(Might2, 70, 30), buff(Armour2, 70, 50, 10), buff(AttackHaste2, 70, 20)));
}

constexpr void defineNatureSpells(Table& table) {
    using enum BuffType;
    table.define(Id::CastSlumber, atCreature(buff(Sleep2, 80)));
    table.define(Id::CastFirefly, buff(Firefly, 400, 1));
    table.define(Id::CastThornRoot, atCreature(buff(ThornRoot, 60, 70, oneTurn)));
    table.define(Id::CastBarkSkin, buff(Shield2, 40, 1));
    // The damage stands outside the chance and always runs; only the stun is left to it.
    table.define(Id::CastLightning,
                 atCreature(inOrder(spellDamage(140, DamageType::Lightning), spellChance(20, stun(20)))));
    // The filter wraps the healing alone. Grass grows whichever side a creature is on, because
    // GrowPlant is a separate step of the sequence.
    table.define(
        Id::CastRainOfLife,
        atCell(growingArea(
            1, 3, inOrder(onHeroSide(spellHeal(120)), Effect(Type::GrowPlant, StructureKind::ConjuredGrass)))));
    // Burning2 is a buff type of its own, so the burn word, which is tied to Burning, does not fit
    // here.
    table.define(Id::CastEarthFury, growingArea(2, 4,
                                                onMonsters(inOrder(areaSpellDamage(150, DamageType::Fire),
                                                                   buff(Burning2, 30, 0), chance(35, stun(20))))));
}

constexpr void defineArcaneSpells(Table& table) {
    using enum BuffType;
    table.define(Id::CastMagicMissile, atCreature(repeat(3, spellDamage(70, DamageType::Magic))));
    table.define(Id::CastInvisibility, buff(Invisibility2, 80));
    table.define(Id::CastBlink, Effect(Type::Blink, 4));
    table.define(Id::CastBanish, Effect(Type::Banish, 3));
    // Uses the row directly because the knockBack word takes no parameters.
    table.define(Id::CastTelekinesis, Effect(Type::KnockBack, 2, 1));
    // The unset holds the place of the value, so that oneTurn lands in the tick. Without it the 10
    // would be taken as the value.
    table.define(Id::CastTimeStop, buff(TimeStop, 40, unset, oneTurn));
    // There is no filter by side here, unlike in the roar or the psionic blast, so nothing in this
    // tree spares the hero's own side.
    table.define(Id::CastFireball,
                 atCell(growingArea(1, 5, inOrder(areaSpellDamage(140, DamageType::Fire), ignite()))));
    table.define(Id::CastFarLight, Effect(Type::Light, 4));
    table.define(Id::CastPsionicBlast,
                 growingArea(2, 2, onMonsters(inOrder(areaSpellDamage(90, DamageType::Magic), stun(20)))));
}

constexpr void defineDarkSpells(Table& table) {
    using enum BuffType;
    table.define(Id::CastChillTouch,
                 atCreature(inOrder(spellDamage(120, DamageType::Ice), slow(50), steepSpellChance(10, freeze(20)))));
    table.define(Id::CastMadness, othersInSight(onMonsters(buff(Madness2, 60, 20))));
    // The first two numbers give the time to serve: 300 plus 60 for each level of the step, so 420
    // at level 2.
    table.define(Id::CastSummonServant, Effect(Type::SummonAlly, 300, 60, ActorKind::BoneServant));
    table.define(Id::CastDecayCloud, atCreature(Effect(Type::DecayCloud, 40, 80)));
    table.define(Id::CastTerror, growingArea(2, 2, onMonsters(unlessBoss(buff(Fear, 70)))));
    table.define(Id::CastAbsorbLife,
                 atCreature(inOrder(spellDamage(100, DamageType::Drain), Effect(Type::SpellFeed, 8))));
    // summonAlly runs this with the golem as the user, so the blow is struck in the golem's name
    // and not the caster's.
    const Effect arrival = area(1, onMonsters(inOrder(weaponBlow(), stun(20))));
    // Passing the effect as the fourth parameter places its rows in this spell's tree and puts the
    // number of its first row in p4.
    table.define(Id::CastSummonGolem, Effect(Type::SummonAlly, 200, 40, ActorKind::BloodGolem, arrival));
}

/// The shrines answer with the same prayer.
constexpr void definePrayer(Table& table) {
    using enum BuffType;
    // Favour has weight 66 and splits evenly, so strength and comfort get 33 in 100 each and
    // health the remaining 34.
    table.define(Id::CastPrayer, either(66, run(Id::PrayerForFavour), run(Id::PrayerForHealth)));
    table.define(Id::PrayerForFavour, either(50, run(Id::PrayerForStrength), run(Id::PrayerForComfort)));
    table.define(Id::PrayerForHealth, Effect(Type::PrayerHeal, 10));

    const Effect rest = Effect(Type::PrayerRefresh, 20);
    const Effect food = either(50, Effect(Type::SpellFeed, 15), Effect(Type::DropItem, ItemType::VotiveCake));
    const Effect cure = inOrder(cureAll(), Effect(Type::UncurseOne));
    const Effect mending = allInSight(onHeroSide(buff(Regeneration, 80, 4, oneTurn)));
    // Four outcomes with an even share: rest, food, cure or mending, each one prayer for comfort
    // in four. Food splits again, so a cake falls in one of eight. The tree takes thirteen rows,
    // and the twelve ids after this one must be free.
    table.define(Id::PrayerForComfort, either(50, either(50, rest, food), either(50, cure, mending)));

    const Effect arms = either(50, buff(Might2, 150, 25), buff(Armour2, 150, 40, 10));
    const Effect insight = either(50, buff(Fortune, 300, 3), Effect(Type::Experience, 15));
    // Arms come up half the time, the ward a quarter and insight a quarter. The last two share one
    // nested branch, which is why they are rarer than arms.
    table.define(Id::PrayerForStrength, either(50, arms, either(50, buff(ElementWard2, 200, 35), insight)));
}

constexpr void defineHolySpells(Table& table) {
    using enum BuffType;
    definePrayer(table);
    table.define(Id::CastHeal, spellHeal(200));
    table.define(Id::CastPurify, growingRepeat(1, cureOne()));
    table.define(Id::CastHolyLight, atCreature(inOrder(spellDamage(130, DamageType::Holy), blind(40))));
    table.define(Id::CastSilence, atCell(area(2, onMonsters(buff(Silence, 100)))));
    table.define(Id::CastSanctuary, buff(Invulnerability2, 30));
    table.define(Id::CastAbsolution, Effect(Type::UncurseAll));
    table.define(Id::CastDivineShield, inOrder(buff(Block2, 120, 40), buff(ShieldedWard, 120, 40)));
}

constexpr void defineCraftSpells(Table& table) {
    // A craft spell is a single row, so these ids can follow one another without a gap.
    table.define(Id::CastUpgrade, Effect(Type::PickUpgrade));
    table.define(Id::CastMastery, Effect(Type::PickSpellUpgrade));
    table.define(Id::CastEnchantWeapon, Effect(Type::PickWeaponToEnchant));
    table.define(Id::CastEnchantArmor, Effect(Type::PickArmourToEnchant));
    table.define(Id::CastIdentify, Effect(Type::PickItemToIdentify));
    table.define(Id::CastRemoveCurse, Effect(Type::PickItemToUncurse));
}

/// A monster's spell damage is the damage of its blows, and a spell cannot be dodged, so these stay modest.
constexpr void defineMonsterSpells(Table& table) {
    // The radius starts at 0 and needs 10 levels for each further cell, against 1 and 5 for the
    // hero's fireball. It is aimed at a creature and not at a cell.
    table.define(Id::CastMonsterFireball,
                 atCreature(growingArea(0, 10, inOrder(areaSpellDamage(90, DamageType::Fire), chance(20, burn(20))))));
    table.define(Id::CastMonsterLightning,
                 atCreature(inOrder(spellDamage(80, DamageType::Lightning), spellChance(10, stun(10)))));
    table.define(Id::CastMonsterMissile, atCreature(repeat(1, spellDamage(90, DamageType::Magic))));
}

constexpr void defineSpells(Table& table) {
    defineBodySpells(table);
    defineNatureSpells(table);
    defineArcaneSpells(table);
    defineDarkSpells(table);
    defineHolySpells(table);
    defineCraftSpells(table);
    defineMonsterSpells(table);
}

}  // namespace vorthane::effects
