/*
 * Changes the hero's needs, stats and equipment, and turns blows back on attackers.
 * changeHeroOnCell and disarm act when the hero stands on the step's cell; the others reach the
 * hero wherever they are. siphonEnergy and absorbBlow both hurt their creature through wound, and
 * absorbBlow also returns the damage that is left, which its caller must use.
 */
#include <algorithm>

#include "rules/hero/player.h"
#include "rules/item/item.h"
#include "runtime/display/actor_view.h"
#include "runtime/operations/step.h"
#include "support/random.h"

namespace vorthane::operations {
namespace {

/// Spells count hunger and tiredness in per cent of their range.
constexpr int needPointsPerPercent = Player::needMax / 100;

constexpr int absorbEnergyCost = 2;

/// Strength, dexterity, intelligence or luck: never stamina.
BaseStat drawStat() {
    // The drawn number is cast straight to the enum, so the first four values of BaseStat must
    // stay these four stats.
    return static_cast<BaseStat>(rng::index(4, 100'000));
}

/// A random percentage that starts at `least` and grows with the row and the hero's level in the spell.
float prayerPercent(const Step& step, int least) {
    // With p1 = 25, least = 15 and spell level 3, the result lies between 21 and 41.
    return rng::uniform() * static_cast<float>(step.row.p1 - 5) + static_cast<float>(least + 2 * step.heroLevel());
}

/// A wound that an armour's enchant deals back, which never kills.
void wound(const Step& step, Actor& victim, int amount) {
    // A victim with one point of health left takes nothing, and a negative amount counts as zero.
    const int survivable = std::clamp(amount, 0, std::max(0, victim.stats.hp - 1));
    victim.sprite().setDecHP(
        victim.applyDamage(DamageSource::Environment, survivable, DamageType::Magic, step.context.user));
}

}  // namespace

void changeHeroOnCell(const Step& step) {
    Player* hero = step.heroOnCell();
    if (!hero) return;

    using enum ItemOperationType;
    const int amount = step.row.p1;
    switch (step.row.type) {
        // Hunger and tiredness count upwards, so relief is subtracted.
        case Feed: return hero->updateHunger(hero->hunger - amount);
        // Unlike the other amounts this is a percentage of the hero's maximum energy, and a
        // negative one adds nothing.
        case Energise: return hero->updateEnergy(hero->energy + percentOf(hero->getEnergyMax(), std::max(0, amount)));
        case Refresh: return hero->updateTiredness(hero->tiredness - amount);
        case Experience: return hero->updateEXP(hero->experience + amount);
        // Raises the stat by one point whatever p1 says.
        case RaiseRandomStat: return hero->increaseStat(drawStat(), 1);
        case RaiseStrength: return hero->increaseStrength(amount);
        case RaiseDexterity: return hero->increaseDexterity(amount);
        case RaiseIntelligence: return hero->increaseIntelligence(amount);
        case RaiseStamina: return hero->increaseStamina(amount);
        case RaiseLuck: return hero->increaseLuckiness(amount);
        default: return;
    }
}

void spellFeed(const Step& step) {
    if (Player* hero = Player::getInstance()) {
        // p1 = 20 at spell level 5 takes off 25 per cent of the hunger range.
        hero->updateHunger(hero->hunger - needPointsPerPercent * (step.row.p1 + step.heroLevel()));
    }
}

void prayerHeal(const Step& step) {
    if (Player* hero = Player::getInstance()) {
        // A draw of 30 per cent heals a hero with 200 maximum health by 60; fractions are dropped.
        healWithEffect(*hero, static_cast<int>(static_cast<float>(hero->stats.hpMax) * prayerPercent(step, 15) / 100));
    }
}

void prayerRefresh(const Step& step) {
    if (Player* hero = Player::getInstance()) {
        const float relief = needPointsPerPercent * prayerPercent(step, 5);
        hero->updateTiredness(static_cast<int>(static_cast<float>(hero->tiredness) - relief));
    }
}

void siphonEnergy(const Step& step) {
    Actor* victim = step.creature();
    Player* hero = Player::getInstance();
    if (!victim || !hero) return;

    const int amount = rng::between(step.row.p1, step.row.p2);
    // The hero gains the full draw even when the wound is cut short to spare the victim.
    hero->updateEnergy(hero->energy + amount);
    wound(step, *victim, amount);
}

int absorbBlow(const Step& step) {
    Player* hero = Player::getInstance();
    // The blow passes on unchanged unless the hero is the user and can pay the energy.
    if (!hero || step.context.user != hero || hero->energy < absorbEnergyCost) return step.context.damage;

    hero->updateEnergy(hero->energy - absorbEnergyCost);
    // Takes a twentieth of the attacker's current health, or a fiftieth from a boss: 200 health
    // loses 10 or 4. Below 20 or 50 health the division gives 0.
    if (Actor* attacker = step.creature()) wound(step, *attacker, attacker->stats.hp / (attacker->isBoss() ? 50 : 20));
    // The blow is halved even if no attacker is on the cell; 7 becomes 3.
    return step.context.damage / 2;
}

void mirrorImage(const Step& step) {
    Player* hero = Player::getInstance();
    // Has no effect while a clone still exists.
    if (hero && step.runtime.cloneCount <= 0) hero->mirrorImageRate = 1;
}

void uncurseOne() {
    if (Player* hero = Player::getInstance()) hero->removeCurseFromRandomItem();
}

void disarm(const Step& step) {
    Player* hero = step.heroOnCell();
    if (!hero || !hero->getMainHand()) return;
    // Unequipping may yield nothing, and then nothing is dropped. Otherwise ownership of the
    // weapon passes to the floor.
    if (ItemPtr weapon = hero->unequipItemSub(*hero->getMainHand())) {
        step.runtime.dropItem(hero->cell, std::move(weapon), DropStyle::Dropped);
    }
}

}  // namespace vorthane::operations
