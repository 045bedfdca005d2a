/*
 * Gives short names to the rows of the operation table, so that effects can be written as nested
 * calls. Each word returns an Effect whose first row has a fixed or given type, and an Effect
 * passed as an argument has its rows copied in behind that row. The words settle the order of the
 * parameters, which the code that runs a row depends on, and this is often not the order of the
 * word's own arguments. Nothing reaches the table until Table::define is called with the finished
 * tree.
 */
#pragma once

#include "rules/combat/damage.h"
#include "rules/creature/actor_kind.h"
#include "rules/creature/buff_type.h"
#include "rules/item/item_type.h"
#include "rules/structure/structure_kind.h"
#include "runtime/operations/table/effect.h"

/// The words of the operation table: each makes one row. `ItemOperationType` says exactly what the row does.
namespace vorthane::effects {

using Id = OperationId;
using Type = ItemOperationType;

// Equals the default of a row's slots, so passing it is the same as leaving the slot out. It is
// needed when a later slot has to be filled.
inline constexpr int unset = ItemOperation::unset;

/// The action points of one ordinary action, which is also how often ailments tick.
inline constexpr int oneTurn = 10;

// clang-format off

// Control

constexpr Effect run(Id elsewhere) { return Effect(elsewhere); }
// Adds no row, only the id None in the slot, so a branch can be left empty without using up an id.
constexpr Effect nothing() { return Effect(Id::None); }
// A row has four slots, so a sequence holds at most four steps. Nest a second inOrder for more.
constexpr Effect inOrder(const auto&... steps) { return Effect(Type::Sequence, steps...); }
// The slots are pairs of outcome and weight: chance(30, x) stores x, 30, None, 70. Keep the
// percentage between 0 and 100, or one weight turns negative.
constexpr Effect chance(int percent, const Effect& effect) { return Effect(Type::Chance, effect, percent, nothing(), 100 - percent); }
constexpr Effect either(int percent, const Effect& first, const Effect& second) { return Effect(Type::Chance, first, percent, second, 100 - percent); }
// Stores no second outcome and no remaining weight, unlike chance, so the two row types cannot be
// swapped.
constexpr Effect spellChance(int percent, const Effect& effect) { return Effect(Type::SpellChance, effect, percent); }
constexpr Effect steepSpellChance(int percent, const Effect& effect) { return Effect(Type::SteepSpellChance, effect, percent); }
constexpr Effect repeat(int times, const Effect& effect) { return Effect(Type::Repeat, effect, times); }
constexpr Effect growingRepeat(int times, const Effect& effect) { return Effect(Type::GrowingRepeat, effect, times); }
constexpr Effect atCreature(const Effect& effect) { return Effect(Type::AimAtCreature, effect); }
constexpr Effect atCell(const Effect& effect) { return Effect(Type::AimAtCell, effect); }
// The effect goes into the first slot and the radius into the second, the reverse of how the word
// is written.
constexpr Effect area(int radius, const Effect& effect) { return Effect(Type::Area, effect, radius); }
constexpr Effect growingArea(int radius, int levelsPerCell, const Effect& effect) { return Effect(Type::GrowingArea, effect, radius, levelsPerCell); }
constexpr Effect othersInSight(const Effect& effect) { return Effect(Type::OthersInSight, effect); }
constexpr Effect allInSight(const Effect& effect) { return Effect(Type::AllInSight, effect); }
// The first slot is for monsters and the second for the hero's side. onHeroSide fills the same row
// the other way round.
constexpr Effect onMonsters(const Effect& effect) { return Effect(Type::ByAllegiance, effect, nothing()); }
constexpr Effect onHeroSide(const Effect& effect) { return Effect(Type::ByAllegiance, nothing(), effect); }
// ByRank has the boss in its first slot, so the empty branch comes first here, while onWalkers
// puts its effect first.
constexpr Effect unlessBoss(const Effect& effect) { return Effect(Type::ByRank, nothing(), effect); }
constexpr Effect onWalkers(const Effect& effect) { return Effect(Type::ByFooting, effect, nothing()); }

/// Something swallowed. A cursed one does the plain thing and then risks the eater's stats.
constexpr Effect swallowed(const Effect& plain, const Effect& blessed) { return Effect(Type::ByBlessing, plain, run(Id::CursedAftertaste), blessed); }

// The hero

constexpr Effect feed(int hunger) { return Effect(Type::Feed, hunger); }
constexpr Effect energise(int percent) { return Effect(Type::Energise, percent); }
constexpr Effect refresh(int tiredness) { return Effect(Type::Refresh, tiredness); }
// The stat is the type of the row itself. Any operation type would compile here, so pass only
// those that raise a stat.
constexpr Effect raise(Type stat, int points) { return Effect(stat, points); }

// Healing and buffs

constexpr Effect heal(int percent) { return Effect(Type::Heal, percent); }
constexpr Effect spellHeal(int percent) { return Effect(Type::SpellHeal, percent); }
constexpr Effect cureAll() { return Effect(Type::CureAll); }
constexpr Effect cureOne() { return Effect(Type::CureOne); }
// To give a tick without a value, pass unset as the value.
constexpr Effect buff(BuffType type, int time, int value = unset, int tick = unset) { return Effect(Type::Buff, type, time, value, tick); }
// Has no tick, so a buff that must tick cannot be given to the user with this word.
constexpr Effect userBuff(BuffType type, int time, int value = unset) { return Effect(Type::UserBuff, type, time, value); }
constexpr Effect removeUserBuff(BuffType type) { return Effect(Type::RemoveUserBuff, type); }
constexpr Effect stun(int time) { return buff(BuffType::Stun, time); }
constexpr Effect freeze(int time) { return buff(BuffType::Frozen, time); }
constexpr Effect blind(int time) { return buff(BuffType::Blindness, time); }
constexpr Effect slow(int time) { return buff(BuffType::Slow, time, 50); }

// The value of these three divides the hero's level in the damage of a tick: less hurts more.
constexpr Effect burn(int time) { return buff(BuffType::Burning, time, 2, oneTurn); }
// At hero level 12 the level's part of a tick is 12 / 3 = 4, against 12 / 2 = 6 for burn. A time
// of 50 spans five ticks.
constexpr Effect poison(int time) { return buff(BuffType::Poison, time, 3, oneTurn); }
constexpr Effect bleed(int time) { return buff(BuffType::Bleeding, time, 3, oneTurn); }

// Damage and gases

constexpr Effect spellDamage(int percent, DamageType type) { return Effect(Type::SpellDamage, percent, type, DamageSource::Spell); }
constexpr Effect areaSpellDamage(int percent, DamageType type) { return Effect(Type::AreaSpellDamage, percent, type, DamageSource::Spell); }
// Leaves the source slot unset, unlike the spell and trap words around it.
constexpr Effect randomDamage(int base, DamageType type) { return Effect(Type::RandomDamage, base, type); }
constexpr Effect trapDamage(int base, DamageType type) { return Effect(Type::DepthDamage, base, type, DamageSource::Trap); }
constexpr Effect lightTrapDamage(int base, DamageType type) { return Effect(Type::HalfDepthDamage, base, type, DamageSource::Trap); }
constexpr Effect shareDamage(int percent, DamageType type) { return Effect(Type::ShareDamage, percent, type); }
// A weapon blow needs no number of its own; unset keeps the damage type and the source in the
// slots that the other damage rows use.
constexpr Effect weaponBlow() { return Effect(Type::WeaponDamage, unset, DamageType::Physical, DamageSource::Melee); }
// The kind of gas is the type of the row, so a new gas needs an operation type of its own.
constexpr Effect gas(Type kind, int strength) { return Effect(kind, strength); }
constexpr Effect ignite() { return Effect(Type::Fire, 20); }

// Movement and summons

constexpr Effect knockBack() { return Effect(Type::KnockBack); }
// The three teleports share one row type and differ only in these two numbers.
constexpr Effect teleportAway() { return Effect(Type::FadeTeleport, 0, 0); }
constexpr Effect retreatInSight() { return Effect(Type::FadeTeleport, 1, 0); }
constexpr Effect retreatInArena() { return Effect(Type::FadeTeleport, 1, 1); }
// summonMonsters reads these as p1, p2 and p3, so their order must match it. The ring is handed to
// its search for an empty cell.
constexpr Effect summon(int count, ActorKind kind, int firstRing = 1) { return Effect(Type::SummonMonsters, count, kind, firstRing); }
constexpr Effect raiseInArena(StructureKind kind) { return Effect(Type::RaiseStructure, 1, kind); }
// Must remain a single row, because the sowing ids follow one another without a gap.
constexpr Effect sprout(StructureKind kind) { return Effect(Type::CreateStructure, kind); }

// clang-format on

}  // namespace vorthane::effects
