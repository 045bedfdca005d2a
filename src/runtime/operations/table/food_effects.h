/*
 * Fills in the table rows for eating: plain food, cooked dishes and raw seeds. Most entries pass
 * through swallowed, which picks a plain, cursed or blessed branch by the state of the item. What
 * stands before swallowed in a sequence happens whatever that state is, and what stands inside it
 * depends on the branch. defineFood runs the three groups, in an order that does not matter.
 */
#pragma once

#include "runtime/operations/table/vocabulary.h"

namespace vorthane::effects {

/// A seed stills a little hunger and hints at what its plant would have done.
constexpr Effect seedMorsel(const Effect& plain, const Effect& blessed) {
    // Feeding stands outside the branch, so a blessed or cursed seed stills the same 40. With
    // one-row effects the tree takes five rows: sequence, feed, branch, plain and blessed. The
    // cursed branch adds none, because it refers to rows defined with the potions.
    return inOrder(feed(40), swallowed(plain, blessed));
}

constexpr void defineSeedsEaten(Table& table) {
    using enum BuffType;
    table.define(Id::EatHeartleafSeed, seedMorsel(heal(10), heal(30)));
    table.define(Id::EatSparkwortSeed, seedMorsel(energise(15), energise(40)));
    // The blessed effect replaces the plain one and is not added to it, so each pair must state
    // the blessed result in full.
    table.define(Id::EatClearbellSeed, seedMorsel(cureOne(), cureAll()));
    table.define(Id::EatNightcapSeed, seedMorsel(buff(FarSight, 150, 1), buff(FarSight, 300, 2)));
    table.define(Id::EatEmberbloomSeed, seedMorsel(buff(Might, 80, 15), buff(Might, 160, 30)));
    table.define(Id::EatRimefernSeed, seedMorsel(buff(ElementWard, 100, 25), buff(ElementWard, 200, 50)));
    table.define(Id::EatBanewortSeed, seedMorsel(buff(DebuffWard, 150), buff(DebuffWard, 400)));
    table.define(Id::EatDazecapSeed, seedMorsel(buff(Armour, 100, 25), buff(Armour, 200, 50)));
    table.define(Id::EatDrowsepoppySeed, seedMorsel(refresh(60), refresh(180)));
    table.define(Id::EatSaintsveilSeed, seedMorsel(buff(Shield, 80, 3), buff(Shield, 160, 6)));
}

constexpr void definePlainFood(Table& table) {
    table.define(Id::EatRoastedSeed, swallowed(feed(100), feed(150)));
    // A plain piece feeds 150 and poisons in 40 cases of 100. A blessed one only feeds, as its
    // branch is empty.
    table.define(Id::EatRawMeat, inOrder(feed(150), swallowed(chance(40, poison(50)), nothing())));
    table.define(Id::EatRoastMeat, swallowed(feed(300), feed(450)));
    table.define(Id::EatBurntMeat, swallowed(feed(80), feed(120)));
    table.define(Id::EatFrozenMeat, inOrder(feed(200), swallowed(slow(30), nothing())));
    table.define(Id::EatMeatPie, inOrder(feed(600), swallowed(heal(15), heal(40))));
    table.define(Id::SplatPie, inOrder(blind(30), Effect(Type::TransformItem, ItemType::RoastMeat)));
    table.define(Id::EatPlainStew, swallowed(feed(350), feed(500)));
    // The one negative amount given to refresh in this file, so the row's value has to stay
    // signed.
    table.define(Id::EatHardtack, inOrder(feed(200), swallowed(refresh(-20), nothing())));
    // Without swallowed, neither a blessing nor a curse changes what the cake does.
    table.define(Id::EatVotiveCake, inOrder(feed(100), energise(20)));

    // The ration's rows have fixed places, so its branches are named apart.
    table.define(Id::EatRation, Effect(Type::ByBlessing, Id::PlainRation, Id::CursedRation, Id::BlessedRation));
    table.define(Id::PlainRation, feed(400));
    // The chance and its buff take two rows, so the id right after this one must stay free. The
    // ration names its own cursed branch here and does not use the shared aftertaste.
    table.define(Id::CursedRation, chance(20, buff(BuffType::StatChange, permanentBuffTurns)));
    table.define(Id::BlessedRation, feed(600));
}

/// Meat cooked with a herb: a full meal, and the herb's virtue without its harm.
constexpr Effect dish(const Effect& plain, const Effect& blessed) {
    // The meal of 400 comes first for every dish and equals a plain ration, so the two arguments
    // hold only the herb's part.
    return inOrder(feed(400), swallowed(plain, blessed));
}

constexpr void defineDishes(Table& table) {
    using enum BuffType;
    table.define(Id::EatHeartleafStew, dish(heal(34), heal(70)));
    table.define(Id::EatSparkwortSkewer, dish(energise(50), energise(100)));
    // The cure is written in both branches because a blessed broth never runs the plain one.
    table.define(Id::EatClearbellBroth, dish(cureAll(), inOrder(cureAll(), buff(DebuffWard, 300))));
    table.define(Id::EatNightcapRagout, dish(buff(Clairvoyance, 200, 1), buff(Clairvoyance, 400, 2)));
    table.define(Id::EatEmberCurry, dish(buff(Might, 300, 30), buff(Might, 500, 45)));
    table.define(Id::EatRimeAspic, dish(buff(ElementWard, 300, 50), buff(ElementWard, 500, 70)));
    table.define(Id::EatBanewortSausage, dish(buff(DebuffWard, 500), buff(DebuffWard, 1000)));
    table.define(Id::EatDazecapRoast, dish(buff(Armour, 300, 50), buff(Armour, 500, 80)));
    table.define(Id::EatPoppyDumplings, dish(refresh(300), refresh(600)));
    // With a tick of 10, a time of 100 spans ten ticks and the blessed 200 spans twenty, at the
    // same value of 5.
    table.define(Id::EatSaintsSupper, dish(inOrder(buff(Regeneration, 100, 5, oneTurn), Effect(Type::UncurseOne)),
                                           inOrder(buff(Regeneration, 200, 5, oneTurn), Effect(Type::UncurseAll))));
}

constexpr void defineFood(Table& table) {
    definePlainFood(table);
    defineDishes(table);
    defineSeedsEaten(table);
}

}  // namespace vorthane::effects
