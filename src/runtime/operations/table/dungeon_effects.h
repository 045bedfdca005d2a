/*
 * Fills in the table rows for what the dungeon itself does to creatures: sown seeds, trodden
 * plants, sprung traps, torches and bombs. defineDungeon is the way in and hands the same table to
 * the three other functions. Their order is free, since an id fixes where its rows go and an
 * overlap throws whichever effect came first.
 */
#pragma once

#include "runtime/operations/table/vocabulary.h"

namespace vorthane::effects {

constexpr void defineSowing(Table& table) {
    const auto plant = [](int index) { return static_cast<StructureKind>(toInt(firstPlantKind) + index); };
    for (int index = 0; index < plantKindCount; ++index) {
        // Relies on the sowing ids being consecutive and in the same order as the plant kinds. It
        // also relies on sprout making a single row, as a second row would run into the next
        // plant's id.
        table.define(OperationId{toInt(Id::SowFirstPlant) + index}, sprout(plant(index)));
    }
}

/// What a plant does to whoever treads on it.
constexpr void definePlants(Table& table) {
    table.define(Id::TreadHeartleaf, gas(Type::RegenerationGas, 60));
    table.define(Id::TreadSparkwort, energise(35));
    table.define(Id::TreadClearbell, cureAll());
    table.define(Id::TreadNightcap, area(1, blind(50)));
    table.define(Id::TreadEmberbloom, inOrder(burn(40), ignite()));
    table.define(Id::TreadRimefern, freeze(40));
    table.define(Id::TreadBanewort, inOrder(poison(60), randomDamage(2, DamageType::Poison)));
    table.define(Id::TreadDazecap, area(1, stun(20)));
    table.define(Id::TreadDrowsepoppy, gas(Type::SleepGas, 20));
    table.define(Id::TreadSaintsveil, gas(Type::InvulnerabilityGas, 50));
}

constexpr void defineTraps(Table& table) {
    // Whoever springs it burns, and the fire spreads over radius 1. The tree takes four rows: the
    // sequence at the trap's id, then burn, area and ignite, so the next three ids must be free.
    table.define(Id::FireTrap, inOrder(burn(40), area(1, ignite())));
    table.define(Id::PoisonTrap, gas(Type::PoisonGas, 40));
    table.define(Id::StunTrap, gas(Type::StunGas, 30));
    table.define(Id::TeleportTrap, teleportAway());
    table.define(Id::SleepTrap, gas(Type::SleepGas, 30));
    table.define(Id::SpikeTrap, trapDamage(4, DamageType::Physical));
    table.define(Id::Unveil, inOrder(removeUserBuff(BuffType::Invisibility), removeUserBuff(BuffType::Invisibility2)));
    table.define(Id::AlarmTrap, inOrder(run(Id::Unveil), summon(1, ActorKind::None, 3)));
    table.define(Id::ShockTrap, trapDamage(5, DamageType::Lightning));
    table.define(Id::FrostTrap, inOrder(lightTrapDamage(4, DamageType::Ice), freeze(30), Effect(Type::FreezeMeat)));
    table.define(Id::SummonTrap, summon(2, ActorKind::None));
    // The injury's tick is 20, twice that of burn, poison and bleed, so its time of 60 spans three
    // ticks.
    table.define(Id::SnareTrap, inOrder(buff(BuffType::Root, 50), buff(BuffType::Injury, 60, 4, 2 * oneTurn)));
}

constexpr void defineDungeon(Table& table) {
    table.define(Id::LightTorch, buff(BuffType::Torch, 600, 2));
    // BlastDamage takes no base here, and unset fills that slot so that the damage type still
    // lands in the second one.
    table.define(Id::ExplodeBomb, area(1, inOrder(Effect(Type::BlastDamage, unset, DamageType::Physical),
                                                  Effect(Type::Demolish, ItemType::Bomb))));
    defineSowing(table);
    definePlants(table);
    defineTraps(table);
}

}  // namespace vorthane::effects
