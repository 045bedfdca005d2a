/*
 * Works out what skills and spells cost, how strong spells are, and what worn items do around a
 * cast. Both kinds of cost share the energy saving of the equipment but treat a shortfall
 * differently: a skill is refused, while a spell may draw the missing energy from health. Damage
 * grows from level and intelligence, then takes a bonus that chain runes build up from one use of
 * magic to the next.
 */
#include <utility>

#include "rules/hero/fractions.h"
#include "rules/hero/player.h"
#include "rules/item/item.h"
#include "rules/tables/hero_class_table.h"
#include "rules/tables/item_table.h"
#include "rules/tables/skill_table.h"
#include "runtime/display/actor_view.h"
#include "runtime/display/display.h"
#include "support/enums.h"
#include "support/random.h"

namespace vorthane {
namespace {

/// The share added to a spell's energy cost, by `Aptitude`.
constexpr std::array aptitudeSurcharges{0.3F, 0.15F, 0.0F};

constexpr int spellChainLength = 3;
constexpr int guardAfterSpellTurns = 30;

}  // namespace

SkillId Player::getWeaponSkill() const {
    return getMainHand() ? getMainHand()->getSkill() : SkillId::None;
}

SkillId Player::getClassSkill() const {
    return classRow().skill;
}

// The savings of all worn items are added before they are applied: 0.1 and 0.2 together bring a
// cost of 20 to about 14.
int Player::lessEnergySaving(int cost) const {
    return scaled(cost, 1 - equipment.all().sum(&Item::getEnergyConsumptionBuff));
}

// Energy equal to the cost is enough. Without `pay` this is a mere check that changes nothing.
bool Player::checkSkillEnergy(SkillId skill, bool pay) {
    if (decoy || skill == SkillId::None) return true;

    const int cost = lessEnergySaving(skillRow(skill).energy);
    if (energy < cost) return false;
    if (pay) updateEnergy(energy - cost);
    return true;
}

int Player::getRequiredEnergyToSpell(MagicGroup group, ItemType spell) const {
    const int cost = itemRow(spell).energyCost;
    // MagicGroup::None is caught here and never serves as an index into the aptitudes.
    const Aptitude aptitude = group == MagicGroup::None ? Aptitude::Good : classRow().aptitudes[toIndex(group)];
    return lessEnergySaving(cost + scaled(cost, aptitudeSurcharges[toIndex(aptitude)]));
}

bool Player::checkMagicEnergy(const Item& spell, bool checkOnly) {
    if (decoy) return true;

    const int cost = raised(getRequiredEnergyToSpell(spell.getMagicGroup(), spell.type), -spellEnergyDiscount);
    // With a cost of 12 and energy of 8 the shortfall is 4, which is taken from health; the spell
    // is refused if fewer than 4 hit points are left.
    const int shortfall = cost - energy;
    if (shortfall > stats.hp) return false;
    if (checkOnly) return true;

    if (shortfall > 0) {
        updateHP(stats.hp - shortfall);
        sprite().setDecHP(shortfall);
    }
    // The difference is negative after a shortfall, and updateEnergy clamps it to zero.
    updateEnergy(energy - cost);
    return true;
}

int Player::getSpellMagicLevel(const Item& spell) const {
    return SummonedActor::getSpellMagicLevel(spell) + (decoy ? 0 : static_cast<int>(spellLevelBonus));
}

int Player::getBasicMagicDamage(int spellLevel, MagicRoll roll) const {
    if (decoy) return SummonedActor::getBasicMagicDamage(spellLevel, roll);

    // Integer division throughout. Level 8, intelligence 30 and spell level 2 give rank 2 and
    // talent 2, hence low = 7 and high = 2 + 4 + 10 + 2 + 4 = 22. The damage buff touches only the
    // rolled value, not the two bounds.
    const int rank = level / 4;
    const int talent = (intelligence + 10) / 20;
    const int low = talent + rank + 1 + spellLevel;
    const int high = talent + rank * rank + 10 + spellLevel + spellLevel * level / 4;
    if (roll == MagicRoll::Minimum) return low;
    if (roll == MagicRoll::Maximum) return high;
    return scaled(low + rng::index(high - low), 1 + getMagicDamageBuff());
}

int Player::getBasicMagicHeal(int amount) const {
    return decoy ? SummonedActor::getBasicMagicHeal(amount) : amount + level + 5;
}

float Player::getMagicDamageBuff() const {
    return SummonedActor::getMagicDamageBuff() + equipment.all().sum(&Item::getMagicDamageBuff);
}

int Player::applyMagicCritical(int damage) const {
    if (decoy) return SummonedActor::applyMagicCritical(damage);

    damage = raised(damage, spellDamageBonus);
    if (!rng::chance(getCriticalRate(true))) return damage;

    // The half is kept until the runes have had their say, so that an odd sum loses nothing to rounding twice.
    const float critical = static_cast<float>(damage + getRandomIntFromMax(getDexterity())) * 3 / 2;
    // Damage 20 with a dexterity roll of 5 makes 37.5; a rune value of 0.2 lifts that to 45. The
    // marker is added after truncation, so it is not scaled along with the damage.
    return static_cast<int>(critical * (1 + equipment.runeValue(ItemBuff::RuneMagicCritical))) + criticalMarker;
}

void Player::onUseMagic() {
    for (WornItem rune : equipment.withOption(ItemBuff::RuneKeenAfterSpell)) {
        addBuff(BuffType::KeenEdge, rune.wholeRuneValue(1), rune.wholeRuneValue(0));
        glow(rune);
    }
    for (WornItem rune : equipment.withOption(ItemBuff::RuneSpellChain)) {
        // The count and both bonuses are shared by all chain runes. Counting from zero, a single
        // rune adds its values on three uses, and the fourth sets the bonuses back to zero; two
        // runes use up the steps faster.
        if (spellBoostCount >= spellChainLength) {
            spellDamageBonus = spellCriticalBonus = 0;
            continue;
        }
        ++spellBoostCount;
        spellDamageBonus += rune->getRuneEffectValue(0);
        spellCriticalBonus += rune->getRuneEffectValue(1);
        glow(rune);
    }
    for (WornItem rune : equipment.withOption(ItemBuff::RuneFreeSpell)) {
        if (!rune.rollsRune()) continue;
        // Stays set until spendActionPoint sees an attack that cost nothing; until then
        // getRequiredActionPoint charges 0 for a spell scroll.
        freeSpell = true;
        glow(rune);
    }
}

void Player::afterSpell() {
    for (WornItem worn : equipment.withOption(ItemBuff::GuardAfterSpell)) {
        addBuff(BuffType::Evasion, guardAfterSpellTurns, worn.wholeGrown(6, 2));
        addBuff(BuffType::Block, guardAfterSpellTurns, worn.wholeGrown(5, 2));
        glow(worn);
    }
}

void Player::onAfterLearn() {
    if (decoy || std::exchange(firstLearnSeen, true)) return;

    setModified();
    hud().setBadge(HudBadge::SpellBook, true);
    hud().startTutorial(TutorialContext::SpellLearned, nullptr);
}

}  // namespace vorthane
