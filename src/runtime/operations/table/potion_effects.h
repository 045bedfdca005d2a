/*
 * Fills in the table rows for potions, which have one effect when drunk and another when they
 * splash. Draughts go through swallowed and so depend on blessing, while splashes are written
 * without it and act the same for any bottle. definePotions also defines CursedAftertaste, the row
 * that the cursed branch of swallowed names, for food as much as for drink. Because rows refer to
 * it by id, it need not be defined before they are.
 */
#pragma once

#include "runtime/operations/table/vocabulary.h"

namespace vorthane::effects {

constexpr void defineHelpfulDraughts(Table& table) {
    using enum BuffType;
    // The blessed branch stands alone: it heals 100, not 50 + 100, and then cures.
    table.define(Id::DrinkHealing, swallowed(heal(50), inOrder(heal(100), cureAll())));
    table.define(Id::DrinkEnergy, swallowed(energise(60), inOrder(energise(100), buff(ArcaneMight, 150, 30))));
    table.define(Id::DrinkPurity, swallowed(cureAll(), inOrder(cureAll(), Effect(Type::UncurseAll))));
    table.define(Id::DrinkInvulnerability, swallowed(buff(Invulnerability, 50), buff(Invulnerability, 90)));
    table.define(Id::DrinkLevitation, swallowed(buff(Levitation, 200), buff(Levitation, 400)));
    table.define(Id::DrinkInvisibility, swallowed(buff(Invisibility, 150), buff(Invisibility, 300)));
    table.define(Id::DrinkHaste, swallowed(inOrder(buff(Swiftness, 150, 40), buff(AttackHaste, 150, 30)),
                                           inOrder(buff(Swiftness, 250, 50), buff(AttackHaste, 250, 35))));
}

/// Potions that are better thrown. A blessing turns each into the opposite of its harm.
constexpr void defineHarmfulDraughts(Table& table) {
    using enum BuffType;
    table.define(Id::DrinkDarkness, swallowed(blind(100), buff(Clairvoyance, 200, 2)));
    table.define(Id::DrinkFire, swallowed(burn(40), buff(Might, 200, 40)));
    table.define(Id::DrinkFrost, swallowed(freeze(30), buff(ElementWard, 300, 60)));
    table.define(Id::DrinkPoison, swallowed(poison(60), buff(DebuffWard, 600)));
    // Stun and Disarm form one sequence, so both belong to the plain branch and a blessed potion
    // causes neither.
    table.define(Id::DrinkStun, swallowed(inOrder(stun(30), Effect(Type::Disarm)), buff(Armour, 200, 80)));
    table.define(Id::DrinkSleep, swallowed(buff(Sleep, 60, 40, oneTurn), refresh(400)));
}

// The stat is given as the operation type that raises it, so the same type serves the plain and
// the blessed branch.
constexpr Effect statDraught(Type stat) {
    return swallowed(raise(stat, 1), raise(stat, 2));
}

// The tree takes seven rows: the branch, then a sequence and two raises for each side. The six ids
// after each such potion must therefore be free.
constexpr Effect doubleStatDraught(Type first, Type second) {
    return swallowed(inOrder(raise(first, 1), raise(second, 1)), inOrder(raise(first, 2), raise(second, 2)));
}

constexpr void defineStatDraughts(Table& table) {
    table.define(Id::DrinkStrength, statDraught(Type::RaiseStrength));
    table.define(Id::DrinkDexterity, statDraught(Type::RaiseDexterity));
    table.define(Id::DrinkIntelligence, statDraught(Type::RaiseIntelligence));
    table.define(Id::DrinkStamina, statDraught(Type::RaiseStamina));
    // A blessing adds a random stat on top of two points of luck, which statDraught cannot
    // express.
    table.define(Id::DrinkLuck, swallowed(raise(Type::RaiseLuck, 1),
                                          inOrder(raise(Type::RaiseLuck, 2), Effect(Type::RaiseRandomStat))));
    table.define(Id::DrinkGiant, doubleStatDraught(Type::RaiseStrength, Type::RaiseStamina));
    table.define(Id::DrinkSage, doubleStatDraught(Type::RaiseDexterity, Type::RaiseIntelligence));
}

constexpr void defineSplashes(Table& table) {
    using enum BuffType;
    table.define(Id::SplashHealing, area(1, heal(25)));
    table.define(Id::SplashPurity, Effect(Type::Dispel));
    table.define(Id::SplashDarkness, area(1, blind(80)));
    // A share of a boss's hit points would outdo any weapon.
    const Effect scald = unlessBoss(shareDamage(10, DamageType::Fire));
    // Written out as a row because shareDamage leaves the source unset, and this one has to name
    // Spell.
    const Effect splinters = unlessBoss(Effect(Type::SourcedShareDamage, 10, DamageType::Ice, DamageSource::Spell));
    // Only the share of hit points is withheld from a boss; the burn and the fire still apply.
    // Using scald here copies its rows into the tree.
    table.define(Id::SplashFire, area(1, inOrder(scald, burn(50), ignite())));
    table.define(Id::SplashFrost, area(1, inOrder(splinters, freeze(50), Effect(Type::FreezeMeat))));
    table.define(Id::SplashPoison, gas(Type::PoisonGas, 60));
    table.define(Id::SplashStun, area(1, stun(40)));
    table.define(Id::SplashSleep, gas(Type::SleepGas, 40));
    table.define(Id::SplashInvulnerability, gas(Type::InvulnerabilityGas, 80));
    table.define(Id::SplashInvisibility, buff(Invisibility, 100));
    table.define(Id::SplashHaste, inOrder(buff(Swiftness, 100, 40), buff(AttackHaste, 100, 30)));
    // HardLanding is passed by id, so its rows are not copied. The shockwave enchant names the
    // same id, and a change to the landing alters both.
    table.define(Id::SplashLevitation, Effect(Type::Levitate, Id::HardLanding, 1));
    // The damage row is written out because randomDamage cannot set the third parameter.
    table.define(Id::HardLanding, inOrder(Effect(Type::RandomDamage, 3, DamageType::Physical, 0), stun(30)));
}

constexpr void definePotions(Table& table) {
    // The buff has weight 20 and nothing has weight 80, so four cursed swallows in five leave no
    // aftertaste.
    table.define(Id::CursedAftertaste, chance(20, buff(BuffType::StatChange, permanentBuffTurns)));
    table.define(Id::DrinkDew, Effect(Type::Dew));
    defineHelpfulDraughts(table);
    defineHarmfulDraughts(table);
    defineStatDraughts(table);
    defineSplashes(table);
}

}  // namespace vorthane::effects
