/*
 * Gives, advances and ends the timed buffs of a creature and derives its modifiers from them.
 * addBuff filters and stores a buff, progressBuff ticks and runs down all of them, and every
 * removal passes through endBuff, whose afterRemoveBuff may add a follow-up buff in turn. endBuff
 * leaves the general refresh to its callers, so that a pass over many buffs calls
 * afterBuffsChanged just once. The hero's buffs also reach the display, the bags and the field of
 * view.
 */
#include <algorithm>

#include "rules/creature/actor.h"
#include "rules/hero/player.h"
#include "rules/item/bag.h"
#include "rules/item/item.h"
#include "rules/tables/actor_kind_table.h"
#include "rules/tables/buff_type_table.h"
#include "runtime/display/actor_view.h"
#include "runtime/display/display.h"
#include "runtime/game_runtime.h"
#include "runtime/operations/operation_id.h"
#include "state/text_format.h"
#include "support/enums.h"
#include "support/log.h"
#include "support/random.h"
#include "text/buffs.h"

namespace vorthane {
namespace {

constexpr float resistChance = 0.5F;
// Lower than an even chance, so removeRandomDebuff favours debuffs met early: of two, the first
// goes with 70%, the second with 30%.
constexpr float laterDebuffChance = 0.3F;
constexpr int skillReadyTurns = 50;
constexpr int timeStopEnergyPerTick = 2;
constexpr int injurySlowdown = 30;
constexpr int blindSightLoss = 2;
constexpr float stunRecoverySeconds = 0.5F;

/// Every type in slot order. Walking this instead of the active ones also meets a buff that an earlier one's end
/// has just given.
constexpr auto allBuffTypes = [] {
    std::array<BuffType, buffTypeCount> types{};
    for (int type = 0; type < buffTypeCount; ++type) types[static_cast<std::size_t>(type)] = BuffType{type};
    return types;
}();

bool isBurningType(BuffType type) {
    return Actor::getUnifiedBuffType(type) == BuffType::Burning;
}

BuffInfo makeBuff(BuffType type, int turns, int value, int tickInterval) {
    BuffInfo buff{.type = type,
                  .turns = BuffInfo::narrow(turns),
                  .value = BuffInfo::narrow(value),
                  .tickInterval = BuffInfo::narrow(tickInterval)};
    // A stat change lowers one stat, drawn at random here, by 1; the other deltas stay 0.
    if (type == BuffType::StatChange) {
        const int stat = rng::index(static_cast<int>(buff.statDelta.size()), 100'000);
        buff.statDelta[static_cast<std::size_t>(stat)] = -1;
    }
    return buff;
}

/// Frost and fire get into the bags.
void exposeBags(Actor& owner, BuffType type) {
    for (const auto& bag : owner.bags) {
        if (!bag) continue;
        // Slow counts as frost too, so the chill left by thawing exposes the hero's bags once
        // more.
        if (isOneOf(type, BuffType::Frozen, BuffType::Slow)) bag->applyFrozen();
        if (isBurningType(type)) bag->applyFlame(owner);
    }
}

/// Ticks keep pace with the hero's level, whoever suffers them.
int tickDamageLimit(const BuffInfo& buff, int base) {
    const Player* hero = Player::getInstance();
    // A larger value means weaker ticks: at level 12 with value 5 and base 3 the limit is 12 / 5 +
    // 3 = 5, the division dropping the remainder. A value of 0 would divide by zero and yields the
    // base instead.
    return hero && buff.value > 0 ? hero->level / buff.value + base : base;
}

void sufferTick(Actor& victim, int limit, DamageType type) {
    const int damage = Actor::getRandomDamage(limit);
    // The number shown is what applyDamage returns, not the roll.
    victim.sprite().setDecHP(victim.applyDamage(DamageSource::Environment, damage, type, nullptr));
}

void payForStoppedTime(Player& hero) {
    // Worked out before the energy is changed. With 1 energy left the shortfall is 2 - 1 = 1,
    // which is taken from hp; with 2 or more nothing is.
    const int shortfall = timeStopEnergyPerTick - hero.energy;
    hero.updateEnergy(hero.energy - timeStopEnergyPerTick);
    if (shortfall <= 0) return;
    hero.updateHP(hero.stats.hp - shortfall);
    hero.sprite().setDecHP(shortfall);
}

void detonate(Cell cell) {
    // The potion exists only to serve as the operation's item and is destroyed on return.
    const auto potion = Item::createItem(ItemType::LevitationPotion);
    GameRuntime::getInstance().runItemOperation(OperationId::HardLanding,
                                                {.cell = cell, .item = potion.get(), .targeted = true});
}

}  // namespace

bool Actor::isDebuffType(BuffType type) {
    return buffTypeRow(type).debuff;
}

BuffType Actor::getUnifiedBuffType(BuffType type) {
    switch (type) {
        case BuffType::Sleep2: return BuffType::Sleep;
        case BuffType::Poison2: return BuffType::Poison;
        case BuffType::Burning2: return BuffType::Burning;
        case BuffType::Madness2: return BuffType::Madness;
        default: return type;
    }
}

void Actor::addBuff(BuffType type, int turns, int value, int tickInterval) {
    // The range check comes first because resists looks the type up. A creature that is down takes
    // no new buffs, which also stops the follow-ups that afterRemoveBuff asks for.
    if (!checkIndex(buffTypeCount, toInt(type)) || isDown() || resists(type)) return;
    if (isBurningType(type) && standsInWater()) return;

    const BuffInfo buff = makeBuff(type, turns, value, tickInterval);
    // Opposites go before the new buff is stored, so fire and frost never lie side by side.
    removeOpposedBuffs(type);
    if (isHero()) exposeBags(*this, type);
    const bool isNew = buffs.add(buff);
    // A blinded creature forgets its target and has to notice it anew.
    if (type == BuffType::Blindness) {
        aware = false;
        target = nullptr;
    }
    afterBuffsChanged();
    if (isHero()) announceBuff(type, isNew);
}

bool Actor::resists(BuffType type) const {
    const BuffType family = getUnifiedBuffType(type);
    // Variants are judged by their family, so resistance to Poison covers Poison2. A resisted
    // family is thrown off half the time, an ignored one always.
    return (kindRow().resists.contains(family) && rng::chance(resistChance)) || kindRow().ignores.contains(family);
}

void Actor::removeOpposedBuffs(BuffType type) {
    if (type == BuffType::Frozen) {
        removeBuff(BuffType::Burning);
        removeBuff(BuffType::Burning2);
    } else if (isBurningType(type)) {
        // In this order, because thawing leaves a creature slowed.
        removeBuff(BuffType::Frozen);
        removeBuff(BuffType::Slow);
    }
}

void Actor::announceBuff(BuffType type, bool isNew) {
    const BuffTypeRow& row = buffTypeRow(type);
    if (isNew && row.name != TextId::None) {
        hud().log(SPRINTF2(Text::BuffTakesHold, row.name), row.debuff ? LogColor::Red : LogColor::Green);
    }
    // The buff is looked up without a check, so this may be called only while it is active.
    hud().showBuffIcon(type, buffs.find(type)->turns);
    if (type == BuffType::StatChange) hud().updatePlayerLevelAndStrength();
}

void Actor::afterBuffsChanged() {
    sprite().setBuffEffect(true);
    // Buffs alter the sight range, so the hero's view is computed again, but only while he stands
    // on the grid.
    if (isHero() && isOnGrid(cell)) GameRuntime::getInstance().setUpdateFOV();
    setModified();
}

bool Actor::endBuff(BuffType type) {
    // The buff is gone before its consequences run, so they see the creature without it and may
    // add buffs themselves.
    if (!buffs.remove(type)) return false;
    afterRemoveBuff(type);
    return true;
}

// Runs for a cure as well as for a buff that ran out: a charging skill becomes ready and a delayed
// blast goes off either way.
void Actor::afterRemoveBuff(BuffType type) {
    if (isHero()) hud().hideBuffIcon(type);
    switch (type) {
        case BuffType::Stun:
            if (actionState == ActionState::Acting) stage().setTimer(stunRecoverySeconds);
            break;
        case BuffType::Frozen: addChill(); break;
        case BuffType::Madness:
        // The end of madness swaps the sides back, so the old target may now be a friend.
        case BuffType::Madness2: target = nullptr; break;
        case BuffType::StatChange: hud().updatePlayerLevelAndStrength(); break;
        case BuffType::DelayedBlast: detonate(cell); break;
        case BuffType::Skill1Charging: addBuff(BuffType::Skill1Ready, skillReadyTurns); break;
        case BuffType::Skill2Charging: addBuff(BuffType::Skill2Ready, skillReadyTurns); break;
        default: break;
    }
}

void Actor::addChill() {
    constexpr int turns = 20;
    constexpr int slowdown = 50;
    addBuff(BuffType::Slow, turns, slowdown);
}

void Actor::removeBuff(BuffType type) {
    if (endBuff(type)) afterBuffsChanged();
}

void Actor::removeBuffs(bool debuffs) {
    bool changed = false;
    for (const BuffType type : allBuffTypes) {
        if (isDebuffType(type) == debuffs && endBuff(type)) changed = true;
    }
    if (changed) afterBuffsChanged();
}

void Actor::removeAllBuff() {
    removeBuffs(false);
}

void Actor::removeAllDebuff() {
    removeBuffs(true);
}

void Actor::removeRandomDebuff() {
    BuffType choice = BuffType::None;
    for (const BuffType type : buffs.activeTypes()) {
        // The first debuff is always taken, and each later one replaces it with laterDebuffChance.
        if (isDebuffType(type) && (choice == BuffType::None || rng::chance(laterDebuffChance))) choice = type;
    }
    removeBuff(choice);
}

void Actor::wake() {
    removeBuff(BuffType::Sleep);
    removeBuff(BuffType::Sleep2);
}

void Actor::progressBuff(int ap) {
    if (ap < 1) return;

    // A ward hurries every debuff along and water washes poison off: they end sooner and tick less often.
    const bool warded = buffs.has(BuffType::DebuffWard);
    const bool wet = standsInWater();
    const auto haste = [&](BuffType type) {
        // The factor runs from 1 to 3. If Poison is listed as a debuff, a warded creature in water
        // runs 10 ap of it down as 30.
        return 1 + (warded && isDebuffType(type)) + (wet && getUnifiedBuffType(type) == BuffType::Poison);
    };

    for (const BuffType type : buffs.activeTypes()) {
        // Ticks come before the running down, so a buff in its last moments still delivers those
        // that are due. A tick may end its own buff, hence the check before each one.
        for (int due = buffs.gatherTicks(type, ap, haste(type)); due > 0 && buffs.has(type); --due) {
            tickBuff(*buffs.find(type));
        }
    }

    bool changed = false;
    for (const BuffType type : allBuffTypes) {
        if (!buffs.has(type)) continue;
        const bool ranOut = buffs.runDown(type, ap * haste(type));
        // Madness2 may also break early: a value of 25 gives a 25% chance per call, however large
        // ap is. The value is read after runDown, which therefore must leave a spent buff in place
        // for endBuff.
        const bool shakenOff = type == BuffType::Madness2 && rng::chance(fromHundredths(buffs.find(type)->value));
        if (ranOut || shakenOff) changed = endBuff(type);
    }

    if (isHero()) {
        for (const BuffType type : buffs.activeTypes()) hud().showBuffIcon(type, buffs.find(type)->turns);
    }
    if (changed) afterBuffsChanged();
}

// Takes a copy, because the effects of a tick may change the stored buffs.
void Actor::tickBuff(BuffInfo buff) {
    using enum BuffType;
    Player* hero = isHero() ? Player::getInstance() : nullptr;
    switch (buff.type) {
        // The root's value is itself the damage limit, while the cases below scale theirs with the
        // hero's level.
        case ThornRoot: sufferTick(*this, buff.value, DamageType::Poison); break;
        case Burning: sufferTick(*this, tickDamageLimit(buff, 3), DamageType::Fire); break;
        case Poison:
        case Poison2: sufferTick(*this, tickDamageLimit(buff, 2), DamageType::Poison); break;
        case Bleeding:
        case Injury: sufferTick(*this, tickDamageLimit(buff, 2), DamageType::Physical); break;
        // Multiplied before dividing to keep small shares: 45 * 5 / 100 gives 2, but a maximum of
        // 10 at 5 percent heals 0.
        case Regeneration: heal(stats.hpMax * buff.value / 100); break;
        case Sleep:
        case Sleep2:
            if (hero) hero->updateTiredness(hero->tiredness - buff.value);
            break;
        case TimeStop:
            if (hero) payForStoppedTime(*hero);
            break;
        default: break;
    }
}

bool Actor::isNoDamage() const {
    return buffs.totals().noDamage || GameRuntime::getInstance().getGas(cell, GasType::Invulnerability) != nullptr;
}

// Covers both stages, since a charging buff turns into a ready one when it ends.
bool Actor::isPreparingSkill() const {
    return isMonsterSkill1Ready() || isMonsterSkill2Ready() || buffs.has(BuffType::Skill1Charging) ||
           buffs.has(BuffType::Skill2Charging);
}

int Actor::getLeftStunActionPoint() const {
    const BuffInfo* stun = buffs.find(BuffType::Stun);
    return stun ? stun->turns : 0;
}

int Actor::getSightRange() const {
    // A sight of 6 with a buff of 1 gives 7, or 5 when blind.
    return stats.sight + getSightRangeBuff() - (isBlind() ? blindSightLoss : 0);
}

float Actor::getUnhideBuff() const {
    // At 1 or more, startle no longer sets extraActionPoints; at exactly 1, the chance in notices
    // is doubled.
    return buffs.totals().unhide + kindRow().keenSenses;
}

float Actor::getMoveSpeedBuff() const {
    // An injury takes 30 hundredths off: a total of 20 becomes -0.1.
    return fromHundredths(buffs.totals().moveSpeed - (isInjury() ? injurySlowdown : 0));
}

float Actor::getAttackDamageBuff() const {
    // Held at -1, so a total of -130 cancels the damage but cannot turn it negative.
    return fromHundredths(std::max(buffs.totals().attackDamage, -100));
}

}  // namespace vorthane
