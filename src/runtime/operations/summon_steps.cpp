/*
 * Brings creatures into play for one step of an operation, taking what varies from the parameters
 * p1 to p4 of the step's row. Both entry points go through summon, which places the creature and
 * records the user as its summoner. summonAlly then sets stats and a time to serve before it runs
 * the arrival effect, while summonMonsters leaves its creatures as they were placed.
 */
#include <algorithm>

#include "rules/hero/player.h"
#include "rules/item/item.h"
#include "runtime/operations/step.h"

namespace vorthane::operations {
namespace {

constexpr int allyActionCost = 10;
constexpr int upkeepInterval = 20;

/// An ally grows with the hero's level and intelligence, and with the level of the item that called it.
void scaleToHero(SummonedActor& ally, const Player& hero, int itemLevel) {
    // Integer divisions here drop the fraction. Hero level 9, item level 2 and intelligence 10
    // give a vigour of 15 * 10 = 150, so a golem gets 150 hit points and another ally 30.
    const int level = hero.getLevel();
    const int vigour = (itemLevel + level + 4) * hero.intelligence;
    const int quarterSquared = (level / 4) * (level / 4);
    const int shared = level * (itemLevel + 1);

    ActorStats& stats = ally.stats;
    stats.apMove = stats.apAttack = stats.apOther = allyActionCost;
    stats.accuracy = stats.dodge = level + 10;
    stats.defence = level / 5;
    stats.attackMin = level + itemLevel;
    if (ally.kind == ActorKind::BloodGolem) {
        stats.hpMax = vigour;
        stats.attackMax = itemLevel + 7 + quarterSquared + shared / 6;
    } else {
        stats.hpMax = vigour / 5;
        stats.attackMax = itemLevel + 4 + quarterSquared / 3 + shared / 12;
    }
    stats.hp = stats.hpMax;
}

/// Adds a creature that serves the user and may act at once. Null when the cell is taken.
Actor* summon(const Step& step, Cell cell, ActorKind kind) {
    Actor* creature = step.runtime.addRandomMonster(cell, kind);
    if (!creature) return nullptr;
    creature->summonerOid = oidOf(step.context.user);
    creature->setModified();
    return creature;
}

}  // namespace

void summonAlly(const Step& step) {
    const Player* hero = Player::getInstance();
    if (!hero) return;
    // A cast of null gives null, so the check below also covers a cell that was taken.
    auto* ally = dynamic_cast<SummonedActor*>(summon(step, step.context.cell, ActorKind{step.row.p3}));
    if (!ally) return;

    scaleToHero(*ally, *hero, step.context.item ? step.context.item->getUpgradeLevel() : 0);
    ally->setSummonTime(step.row.p1 + step.level() * step.row.p2);
    if (ally->kind == ActorKind::BloodGolem) {
        // Hero level 9 and step level 3 give 12 / 3 = 4. The floor of zero keeps a step level far
        // above the hero's from making this negative.
        ally->setDecHPInfo(upkeepInterval, std::max(0, (hero->getLevel() + 6 - step.level()) / 3));
    }

    // Work on a copy, so that the caller's context keeps its own user while the arrival effect
    // acts in the ally's name.
    OperationContext arrival = step.context;
    arrival.user = ally;
    step.run(step.row.p4, arrival);
}

void summonMonsters(const Step& step) {
    for (int count = 0; count < step.row.p1; ++count) {
        // The search is made anew in each pass because the creature just added has filled a cell.
        // A pass that finds no cell adds nothing.
        const Cell cell = step.runtime.getAdjacentEmptyTile(step.context.cell, noCell, step.row.p3);
        if (cell != noCell) summon(step, cell, ActorKind{step.row.p2});
    }
}

}  // namespace vorthane::operations
