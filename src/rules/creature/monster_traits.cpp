/// What the blows of each kind of monster do besides damage, and what being struck does to it.

#include <algorithm>

#include "rules/creature/monster.h"
#include "rules/hero/player.h"
#include "rules/item/bag.h"
#include "rules/item/item.h"
#include "runtime/display/actor_view.h"
#include "runtime/game_runtime.h"
#include "support/enums.h"
#include "support/random.h"

namespace vorthane {
namespace {

/// A condition that a kind's blows may leave on their victim.
struct Affliction {
    ActorKind kind = ActorKind::None;
    // Stays at 1 where a constant names no chance, as in `emberTouch`.
    float chance = 1;
    BuffType buff = BuffType::None;
    int turns = 0;
    // -1 goes to `addBuff` as it stands for a condition that names no strength, such as Frozen or
    // Stun.
    int value = -1;
    int tickInterval = -1;

    void inflictOn(Actor& victim) const {
        if (rng::chance(chance)) victim.addBuff(buff, turns, value, tickInterval);
    }
};

constexpr int slowdown = 50;

// clang-format off
constexpr auto afflictions = std::to_array<Affliction>({
    {.kind = ActorKind::GiltSalamander, .chance = 0.1F, .buff = BuffType::Burning, .turns = 20, .value = 2, .tickInterval = 10},
    {.kind = ActorKind::QueensChampion, .chance = 0.1F, .buff = BuffType::Frozen, .turns = 30},
    {.kind = ActorKind::HiveArcher, .chance = 0.15F, .buff = BuffType::Slow, .turns = 30, .value = slowdown},
    {.kind = ActorKind::StormHerald, .chance = 0.1F, .buff = BuffType::Stun, .turns = 10},
    {.kind = ActorKind::RimeShard, .chance = 0.1F, .buff = BuffType::Slow, .turns = 30, .value = slowdown},
    {.kind = ActorKind::PoppyCrawler, .chance = 0.05F, .buff = BuffType::Sleep, .turns = 40, .value = 2, .tickInterval = 10},
    {.kind = ActorKind::MagmaTick, .chance = 0.05F, .buff = BuffType::Burning, .turns = 30, .value = 2, .tickInterval = 10},
});
// clang-format on

constexpr Affliction emberTouch{.buff = BuffType::Burning, .turns = 20, .value = 2, .tickInterval = 10};
// Has no kind, because `afterAttack` checks for the web spitter before using it.
constexpr Affliction firstWeb{.chance = 0.4F, .buff = BuffType::Root, .turns = 20};

constexpr float disarmChance = 0.1F;
constexpr float theftChance = 0.2F;
constexpr int getawayTurns = 80;
// Counted in `phase`, whose meaning depends on the kind: bites since the last feeding for a leech
// bat, the web already tried for a web spitter, young already spawned for a sunder worm.
constexpr int bitesPerFeeding = 5;
constexpr float broodChance = 0.1F;
constexpr float splitChance = 0.3F;
constexpr int mostSplits = 2;

/// The weapon leaves the hero as any item does, so a shop's floor, which would take it as stock, refuses it.
void disarm(Player& hero) {
    const Item* weapon = hero.getMainHand();
    if (!weapon) return;
    // The weapon changes hands only if the bag gives it up; an empty answer leaves nothing to
    // drop.
    if (auto dropped = hero.removeFromBag(*weapon)) {
        GameRuntime::getInstance().dropItem(hero.cell, std::move(dropped), DropStyle::Dropped);
    }
}

}  // namespace

// Works from the damage of the blow in whole numbers, so small blows may heal nothing: a tithe
// shade's 19 points give its summoner 1, and 9 give 0. The bat's `phase` goes up only after its
// kind has matched, so no other kind's counter is touched here.
void Monster::afterApplyAttackDamage(DamageSource, int damage, Actor&) {
    if (kind == ActorKind::TitheShade) {
        // The summoner is looked up by its id at each blow, as it may be gone or dying by then; a
        // fallen one must not be healed back up.
        Actor* summoner = summonerOid == noOid ? nullptr : GameRuntime::getInstance().getActorFromOID(summonerOid);
        if (!summoner || summoner->isDown() || summoner->stats.hp <= 0) return;
        summoner->heal(damage / 10);
        summoner->showStat();
    } else if (kind == ActorKind::LeechBat && ++phase >= bitesPerFeeding) {
        // The fifth bite feeds the bat, from that bite's damage alone: 12 points heal 2. The count
        // then starts again.
        heal(damage / 5);
        phase = 0;
    } else if (kind == ActorKind::LivingEmber && target) {
        emberTouch.inflictOn(*target);
    }
}

void Monster::afterAttackAnimation() {
    if (!target) return;
    // `isHero` must hold before the cast to `Player`, since a monster's target can be another
    // creature.
    if (kind == ActorKind::TombOgre && rng::chance(disarmChance) && target->isHero()) {
        disarm(static_cast<Player&>(*target));
    }

    // The champion's blade freezes only in plain fencing: a flourish is all show.
    if (kind == ActorKind::QueensChampion && activeSkill != SkillId::None) return;

    // With a skill centred on itself the monster is its own target, and must not suffer its own touch.
    const auto affliction = std::ranges::find(afflictions, kind, &Affliction::kind);
    // Only the first row of a kind is ever found, so a second condition for the same kind would
    // need another way in.
    if (affliction != afflictions.end() && target != this) affliction->inflictOn(*target);
}

void Monster::afterAttack(bool hit, bool byItem, Actor* victim) {
    Actor::afterAttack(hit, byItem, victim);
    if (!victim) return;

    if (kind == ActorKind::Cutpurse && victim->isHero() && rng::chance(theftChance)) stealFrom(*victim);
    if (kind == ActorKind::WebSpitter && hit && phase == 0) {
        // `phase` becomes 1 whether or not the 0.4 roll succeeds, so the web is tried on the first
        // hit only.
        firstWeb.inflictOn(*victim);
        phase = 1;
    }
}

void Monster::stealFrom(Actor& hero) {
    // A thief with something in its first bag takes nothing more. This is checked before the
    // hero's bag is touched, so no item is removed without a taker.
    if (bags[0]->getItemCount() > 0) return;
    auto loot = hero.removeRandomItemFromBag();
    if (!loot) return;
    storeOrDrop(std::move(loot));
    // The fear is laid on the thief itself, and only after a theft that yielded something.
    addBuff(BuffType::Fear, getawayTurns);
}

void Monster::afterAttacked() {
    using enum ActorKind;
    Actor::afterAttacked();

    // The half is a whole number: with 25 greatest hit points it is 12, so the creature broods at
    // 11 or fewer. The chance is rolled only below that.
    const auto broods = [&] { return stats.hp < stats.hpMax / 2 && rng::chance(broodChance); };
    if (isOneOf(kind, HiveArcher, PoppyCrawler) && broods()) {
        spawn(rng::chance(0.5F) ? CinderMite : PoppyCrawler);
    } else if (kind == CinderMite && broods()) {
        spawn(CinderMite);
    } else if (kind == SunderWorm && phase < mostSplits && rng::chance(splitChance)) {
        // Limited by `phase`, unlike the broods above: a worm starting at 0 splits at 1 and 2 and
        // then no more.
        spawn(SunderWorm);
    }
}

void Monster::spawn(ActorKind spawnKind) {
    GameRuntime& runtime = GameRuntime::getInstance();
    const Cell beside = runtime.getAdjacentEmptyTile(cell, noCell, 1);
    // Without a free cell nothing is counted, so a worm keeps the split for a later blow.
    if (!isOnGrid(beside) || runtime.getActor(beside)) return;

    auto& young = static_cast<Monster&>(*runtime.addActor(beside, spawnKind));
    young.createDropItem();
    // Young worms start at the limit and so never split themselves. The other kinds ignore this
    // value when they brood.
    young.phase = mostSplits;
    young.setModified();
    ++phase;
    setModified();
}

}  // namespace vorthane
