/*
 * Keeps the hero's health, energy, needs, experience and base stats within bounds and changes them
 * as action points pass. checkAndRecovery hands the points just spent to one step per process.
 * Each step gathers them in an accumulator of its own and acts on complete intervals only, so a
 * remainder counts toward the next call. Results go through setters that clamp the value and
 * refresh the HUD, and enough experience leads on to a new level with more health and sometimes a
 * higher stat.
 */
#include <algorithm>

#include "rules/hero/fractions.h"
#include "rules/hero/player.h"
#include "rules/item/item.h"
#include "rules/tables/hero_class_table.h"
#include "runtime/display/actor_view.h"
#include "runtime/display/display.h"
#include "state/text_data_manager.h"
#include "support/enums.h"
#include "text/hero.h"
#include "text/log.h"
#include "text/sounds.h"

namespace vorthane {
namespace {

// In action points.
constexpr int shortestRegenInterval = 10;
constexpr int energyInterval = 200;
constexpr int hungerInterval = 20;
constexpr int penaltyInterval = 200;
constexpr int cooldownPerSegment = 20;

// Spending 200 action points completes ten hunger intervals and so adds 30 hunger.
constexpr int hungerPerInterval = 3;

struct NeedTexts {
    TextId critical;
    TextId warning;
    TextId relieved;
    TextId eased;
};

constexpr NeedTexts hungerTexts{Text::LogStarving, Text::LogHungry, Text::LogNoLongerHungry, Text::LogHungerEased};
constexpr NeedTexts tirednessTexts{Text::LogExhausted, Text::LogTired, Text::LogNoLongerTired, Text::LogTirednessEased};

// Indexed by BaseStat, in the same order as the pointers in baseStat. The two lists must change
// together.
constexpr std::array statRiseTexts{Text::LogStrengthRises, Text::LogDexterityRises, Text::LogIntelligenceRises,
                                   Text::LogLuckRises, Text::LogStaminaRises};

TextId needStage(int need, const NeedTexts& texts) {
    if (need >= Player::needMax) return texts.critical;
    return need >= Player::needWarning ? texts.warning : texts.relieved;
}

/// Sets hunger or tiredness, and tells the player when it enters another stage or falls within one.
void changeNeed(int& need, int value, const NeedTexts& texts) {
    const int before = need;
    need = std::clamp(value, 0, Player::needMax);

    // Falling from the critical stage to the warning stage logs the warning text in red, as green
    // is kept for the relieved stage. A rise within one stage logs nothing.
    const TextId stage = needStage(need, texts);
    if (stage != needStage(before, texts)) {
        hud().log(getText(stage), stage == texts.relieved ? LogColor::Green : LogColor::Red);
    } else if (need < before) {
        hud().log(getText(texts.eased), LogColor::Green);
    }
    hud().updatePlayerStat();
}

/// Answers how many intervals are complete, keeping the rest. A process that is not `running` starts over.
int gatherSteps(int& accumulator, int ap, int interval, bool running = true) {
    accumulator = running ? accumulator + ap : 0;
    const int steps = accumulator / interval;
    accumulator %= interval;
    return steps;
}

}  // namespace

const HeroClassRow& Player::classRow() const {
    return heroClassRow(heroClass);
}

HeroClassId Player::getClass() const {
    return decoy ? SummonedActor::getClass() : heroClass;
}

int Player::getLevel() const {
    return decoy ? SummonedActor::getLevel() : level;
}

int Player::getStrengthBuff() const {
    return SummonedActor::getStrengthBuff() + equipment.rings().sum(&Item::getStrengthBuff);
}

int Player::getLuckinessBuff() const {
    return SummonedActor::getLuckinessBuff() + equipment.rings().sum(&Item::getLuckinessBuff);
}

int Player::getMagicMax() const {
    return decoy ? SummonedActor::getMagicMax() : level / 5 + 6;
}

int Player::getOrgMaxHP(int atLevel) const {
    // Level 5 with stamina 11 gives 27 + 22 = 49, the half being cut off. Each vitality rune then
    // works on the result of the one before.
    int hp = atLevel * stamina / 2 + stamina * 2;
    for (WornItem rune : equipment.withOption(ItemBuff::RuneVitality)) hp = raised(hp, rune->getRuneEffectValue());
    return hp;
}

void Player::levelUpHPMax(int newLevel) {
    // The maximum goes up before the healing, because updateHP clamps health to it. This also
    // undoes whatever wasteAway had taken from the maximum. At stamina 11 without runes, going
    // from level 4 to 5 raises it from 44 to 49 and heals 5.
    stats.hpMax = getOrgMaxHP(newLevel);
    heal(stats.hpMax - getOrgMaxHP(newLevel - 1));
}

bool Player::updateHP(int hp) {
    if (decoy) return SummonedActor::updateHP(hp);

    stats.hp = std::max(0, std::min(hp, stats.hpMax));
    setModified();
    hud().updatePlayerStat();
    showCooldowns();
    // True reports that no health is left. The death itself is started by ai, which looks at the
    // hit points.
    return stats.hp == 0;
}

void Player::updateEnergy(int value) {
    energy = std::max(0, std::min(value, getEnergyMax()));
    setModified();
    hud().updatePlayerStat();
    showCooldowns();
}

void Player::gainEnergyShare(float share) {
    updateEnergy(energy + scaled(getEnergyMax(), share));
}

void Player::updateHunger(int value) {
    changeNeed(hunger, value, hungerTexts);
    setModified();
}

void Player::updateTiredness(int value) {
    changeNeed(tiredness, value, tirednessTexts);
    setModified();
}

void Player::updateEXP(int value) {
    experience = std::max(value, 0);
    if (experience >= getExpMax()) gainLevel();
    setModified();
    hud().updatePlayerStat();
}

void Player::gainLevel() {
    sprite().addEffect("effect_LVup_ground.csb", 0.5F, EffectAnchor::Ground);
    hud().playSound(Text::LevelUpSound);

    // Subtracted while `level` still holds its old value. Experience beyond the threshold is kept
    // for the next level.
    experience -= getExpMax();
    ++level;
    hud().updatePlayerLevelAndStrength();
    hud().log(Text::LogLevelUp, level);
    levelUpHPMax(level);
    hud().log(Text::LogMaxHpRises, stats.hpMax);

    if (level % HeroClassRow::levelsPerStatGrowth != 0) return;
    // The first growth level reads entry 0 and the second entry 1. Once the list is used up,
    // levels no longer raise a stat.
    const auto growth = static_cast<std::size_t>(level / HeroClassRow::levelsPerStatGrowth - 1);
    if (growth < classRow().statGrowth.size()) increaseStat(classRow().statGrowth[growth], 1);
}

int& Player::baseStat(BaseStat stat) {
    // The array is a temporary, but it holds addresses of members, so the returned reference
    // outlives it.
    return *std::array{&strength, &dexterity, &intelligence, &luck, &stamina}[toIndex(stat)];
}

void Player::increaseStat(BaseStat stat, int amount) {
    int& value = baseStat(stat);
    value += amount;
    setModified();
    hud().log(statRiseTexts[toIndex(stat)], amount, value);
    if (stat == BaseStat::Strength) hud().updatePlayerLevelAndStrength();
}

void Player::checkAndRecovery(int ap) {
    // The penalties and recoveries run before updateHunger and tire, so they judge hunger and
    // tiredness as they stood before these action points.
    regenerate(ap);
    starve(ap);
    wasteAway(ap);
    recoverEnergy(ap);
    updateHunger(hunger + hungerPerInterval * gatherSteps(accumulators.hunger, ap, hungerInterval));
    tire(ap);
}

void Player::regenerate(int ap) {
    // Stamina 12 heals every 180 points, and from stamina 29 on the interval stays at 10. A need
    // at its warning stage empties the accumulator, so recovery starts from nothing afterwards. At
    // level 10 a step heals 3.
    const int interval = std::max(300 - 10 * stamina, shortestRegenInterval);
    const bool healthy = hunger < needWarning && tiredness < needWarning;
    const int steps = gatherSteps(accumulators.regen, ap, interval, healthy);
    if (steps > 0) heal(steps * (level / 5 + 1));
}

void Player::starve(int ap) {
    // Starving at level 12 costs 3 hit points for each 200 action points. Dropping below the
    // maximum hunger clears the progress toward the next loss.
    const int loss = gatherSteps(accumulators.starvation, ap, penaltyInterval, hunger >= needMax) * (level / 6 + 1);
    if (loss > 0) updateHP(stats.hp - loss);
}

void Player::wasteAway(int ap) {
    const bool exhausted = tiredness >= needMax;
    const int fullMax = getOrgMaxHP(level);
    // The full maximum returns at once when exhaustion ends, while current health has to be
    // regained by healing.
    if (!exhausted) stats.hpMax = fullMax;

    int steps = gatherSteps(accumulators.exhaustion, ap, penaltyInterval, exhausted);
    // The limit is tested before each step, so the last one may pass it: at level 24 with a full
    // maximum of 100, 51 still drops by 3 to 48.
    for (; steps > 0 && stats.hpMax > fullMax / 2; --steps) stats.hpMax -= level / 12 + 1;
    stats.hp = std::min(stats.hp, stats.hpMax);
}

void Player::recoverEnergy(int ap) {
    int interval = energyInterval;
    if (!wearsHeavyArmour()) {
        for ([[maybe_unused]] WornItem rune : equipment.withOption(ItemBuff::RuneEnergyRecovery)) {
            // Each rune shortens the interval already shortened by the others: 200 becomes 180,
            // then 162.
            interval -= interval / 10;
        }
    }
    const int steps = gatherSteps(accumulators.energy, ap, interval, tiredness < needMax);
    if (steps > 0) updateEnergy(energy + steps * (intelligence / 2 + 5));
}

void Player::tire(int ap) {
    const bool spared = std::ranges::any_of(equipment.withOption(ItemBuff::RuneTireless),
                                            [](WornItem rune) { return rune.rollsRune(); });
    // Gathered even when a rune spares the hero, so the spared steps are lost and not merely put
    // off.
    const int steps = gatherSteps(accumulators.tiredness, ap, stamina + 10);
    if (steps > 0 && !spared) updateTiredness(tiredness + steps);
}

void Player::onEatDew(int drops) {
    if (decoy) return;
    const int amount = drops * (level / 5 + 1);
    heal(amount);
    updateEnergy(energy + amount);
    sprite().addEffect("effect_dewheal_body.csb", 0.5F, EffectAnchor::Body);
}

void Player::showStat() {
    if (decoy) {
        SummonedActor::showStat();
    } else {
        hud().updatePlayerStat();
    }
}

void Player::showCooldowns() const {
    for (const SkillButton button : {SkillButton::Weapon, SkillButton::Class}) {
        // Adding 9 decides when a segment goes out: 11 points left still show one segment, 10 show
        // none, and 31 show two.
        hud().updateSkillCoolTimeAnimation(button, (skillCooldown[toIndex(button)] + 9) / cooldownPerSegment);
    }
}

}  // namespace vorthane
