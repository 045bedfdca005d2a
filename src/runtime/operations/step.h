#pragma once

#include "rules/combat/damage.h"
#include "runtime/game_runtime.h"
#include "runtime/operations/operation_table.h"
#include "support/enums.h"

/// The interpreter's insides: one function for each sort of row, named for its `ItemOperationType`.
namespace vorthane::operations {

/// One row being run on one cell.
struct Step {
    GameRuntime& runtime;
    const ItemOperation& row;
    const OperationContext& context;

    /// Whoever stands on the target cell now.
    Actor* creature() const { return runtime.getActor(context.cell); }
    /// The hero, when it stands on the target cell.
    Player* heroOnCell() const;
    /// The user's level in the spell; 0 without a user or an item.
    int level() const;
    /// The same for the hero, whoever the user is.
    int heroLevel() const;

    /// Runs the row that a parameter names, with this step's context or another.
    void run(int parameter) const { run(parameter, context); }
    void run(int parameter, const OperationContext& changed) const;
    void runOn(Cell cell, int parameter) const;
    /// Tells the item's visuals how far the effect reached.
    void recordRadius(int radius) const;
};

/// A creature's level in the spell of an item; 0 when either is missing.
int spellLevel(const Actor* caster, const Item* item);

constexpr int percentOf(int whole, int percent) {
    return whole * percent / 100;
}

constexpr float fromPercent(int percent) {
    return static_cast<float>(percent) / 100;
}

/// The radius of a `GrowingArea` row at a spell level.
constexpr int grownRadius(const ItemOperation& row, int level) {
    return row.p2 + level / row.p3;
}

// control_steps.cpp
void sequence(const Step& step);
void byBlessing(const Step& step);
void chance(const Step& step);
void aimed(const Step& step);
void spellChance(const Step& step, int pointsPerLevel);
void area(const Step& step, int radius);
void byAllegiance(const Step& step);
void byRank(const Step& step);
void byFooting(const Step& step);
void repeat(const Step& step, int times);
void inSight(const Step& step, bool sparesUser);

// hero_steps.cpp
void changeHeroOnCell(const Step& step);
void spellFeed(const Step& step);
void prayerHeal(const Step& step);
void prayerRefresh(const Step& step);
void siphonEnergy(const Step& step);
/// Answers the damage of the blow as the enchant leaves it.
int absorbBlow(const Step& step);
void mirrorImage(const Step& step);
void uncurseOne();
void disarm(const Step& step);

// condition_steps.cpp
struct BuffStat {
    int turns = 0;
    int value = 0;
};
/// The strength of a buff row in the hands of `user`, who may be missing, as may the item.
BuffStat getBuffStat(const Actor* user, const ItemOperation& row, const Item* item, MagicRoll roll);
void setBuff(const Step& step);
void buffAndFlinch(const Step& step);
void changeCreature(const Step& step);
void drainLife(const Step& step);
void healWithEffect(Actor& creature, int amount);

// damage_steps.cpp
/// Has the creature react to a damage value or `DamageCode`, unless it is in the middle of something.
void showHit(const Step& step, Actor& victim, int damageCode);
void damageCreature(const Step& step);

// world_steps.cpp
void layGas(const Step& step, GasType type);
void createStructure(const Step& step);
void growPlant(const Step& step);
void raiseStructure(const Step& step);
void demolish(const Step& step);
void transformItem(const Step& step);
void dropItem(const Step& step);
void freezeMeat(const Step& step);
void light(const Step& step);

// movement_steps.cpp
void blink(const Step& step);
void banish(const Step& step);
void knockBack(const Step& step);
void slideBack(const Step& step);
void fadeTeleport(const Step& step);
void levitate(const Step& step);

// summon_steps.cpp
void summonAlly(const Step& step);
void summonMonsters(const Step& step);

}  // namespace vorthane::operations
