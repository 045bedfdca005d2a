/*
 * Holds each buff in a slot indexed by its type and derives the totals from the slots. Adding,
 * removing or restoring buffs ends in calcBuffValues, which clears the totals and passes every
 * filled slot to addEffect. gatherTicks and runDown change only the tick count and the turns,
 * which no total reads, so they skip that step. runDown merely reports that a buff has run out: it
 * stays in its slot, and in the totals, until remove is called.
 */
#include "rules/creature/buff_set.h"

#include <algorithm>

#include "support/enums.h"
#include "support/log.h"

namespace vorthane {
namespace {

/// The effects that only switch a state on. False for the others.
bool addFlag(BuffTotals& totals, BuffType type) {
    using enum BuffType;
    // Flags are only set here, never cleared, so two types that share one need no order between
    // them. Clearing is left to calcBuffValues.
    switch (type) {
        case Stun: totals.stunned = true; return true;
        case Sleep:
        case Sleep2: totals.asleep = true; return true;
        case Root: totals.stopMove = true; return true;
        case ThornRoot:
        case Root2: totals.rooted = true; return true;
        case Madness:
        case Madness2: totals.mad = true; return true;
        case Burning:
        case Burning2: totals.burning = true; return true;
        case Poison:
        case Poison2: totals.poisoned = true; return true;
        case Invulnerability:
        case Invulnerability2: totals.noDamage = true; return true;
        case Invisibility:
        case Invisibility2: totals.invisible = true; return true;
        case Levitation: totals.levitation = true; return true;
        case Regeneration: totals.regen = true; return true;
        case TimeStop: totals.timeStop = true; return true;
        case Fear: totals.fear = true; return true;
        case Silence: totals.noMagic = true; return true;
        case Injury: totals.injury = true; return true;
        case Exposed: totals.noDefence = true; return true;
        case Riposte: totals.parryAndAttack = true; return true;
        case Skill1Ready: totals.skill1Ready = true; return true;
        case Skill2Ready: totals.skill2Ready = true; return true;
        default: return false;
    }
}

/// The effects that move a figure by the buff's value. False for the others.
bool addAmount(BuffTotals& totals, BuffType type, int value) {
    using enum BuffType;
    // Both types of a pair add up: Might at 20, Might2 at 10 and Weakness at 5 leave attackDamage
    // at 25.
    switch (type) {
        case AttackHaste:
        case AttackHaste2: totals.attackSpeed += value; return true;
        case Swiftness:
        case WindWalk: totals.moveSpeed += value; return true;
        case Might:
        case Might2: totals.attackDamage += value; return true;
        case Weakness:
        case Weakness2: totals.attackDamage -= value; return true;
        case ArcaneMight: totals.magicDamage += value; return true;
        case ElementWard:
        case ElementWard2: totals.elementalReduction += value; return true;
        case Armour:
        case Armour2: totals.defence += value; return true;
        case Sunder: totals.defence -= value; return true;
        case Evasion:
        case Evasion2: totals.dodge += value; return true;
        case Shield:
        case Shield2: totals.shield += value; return true;
        case Fortune: totals.luck += value; return true;
        case FarSight: totals.sight += value; return true;
        default: return false;
    }
}

/// The effects that move a rate by the buff's value in hundredths. False for the others.
bool addFraction(BuffTotals& totals, BuffType type, float fraction) {
    using enum BuffType;
    switch (type) {
        case Focus: totals.accuracy += fraction; return true;
        case Perception: totals.unhide += fraction; return true;
        case CriticalGuard: totals.antiCritical += fraction; return true;
        case Block:
        case Block2: totals.shieldRate += fraction; return true;
        case KeenEdge: totals.weaponCritical += fraction; return true;
        case DoubleStrike: totals.doubleAttack += fraction; return true;
        case OffHandStrike: totals.leftAttack += fraction; return true;
        case ShieldedWard: totals.shieldedElementalReduction += fraction; return true;
        default: return false;
    }
}

/// The effects that move several figures at once.
void addCompound(BuffTotals& totals, const BuffInfo& buff) {
    using enum BuffType;
    // Several cases below use fixed figures and ignore the value, so a stronger buff of those
    // types has no greater effect.
    const int value = buff.value;
    switch (buff.type) {
        case Frozen:
            totals.frozen = true;
            totals.antiCritical -= 0.3F;
            break;
        case Slow:
            totals.attackSpeed -= value;
            totals.moveSpeed -= value;
            break;
        case Blindness:
            totals.blind = true;
            totals.accuracy -= 0.8F;
            totals.unhide -= 0.5F;
            break;
        case Firefly:
            totals.firefly = true;
            totals.sight += value;
            break;
        case Torch:
            totals.torch = true;
            totals.sight += value;
            totals.unhide += 0.2F;
            break;
        case Clairvoyance:
        case Clairvoyance2:
            totals.penetrate = true;
            totals.sight += value;
            break;
        case GuardStance:
            totals.moveSpeed -= 30;
            totals.defence += 30;
            break;
        case Frenzy:
            totals.defence += 100;
            totals.attackDamage += 50;
            break;
        // The indexes follow the order of statDelta. Luck lands in the same total that Fortune
        // raises, so the two add up.
        case StatChange:
            totals.strength += buff.statDelta[0];
            totals.dexterity += buff.statDelta[1];
            totals.intelligence += buff.statDelta[2];
            totals.luck += buff.statDelta[3];
            totals.stamina += buff.statDelta[4];
            break;

        // These act through their slot, their ticks or their end.
        case None:
        case Shaken:
        case Bleeding:
        case DebuffWard:
        case DelayedBlast:
        case Skill1Charging:
        case Skill2Charging:
        default: break;
    }
}

// No type is handled by more than one helper, so stopping at the first match loses nothing. A new
// type belongs in just one of them. For addFraction a value of 25 becomes 0.25.
void addEffect(BuffTotals& totals, const BuffInfo& buff) {
    if (addFlag(totals, buff.type)) return;
    if (addAmount(totals, buff.type, buff.value)) return;
    if (addFraction(totals, buff.type, static_cast<float>(buff.value) * 0.01F)) return;
    addCompound(totals, buff);
}

// The sum is made in int and then narrowed, so 32000 plus 1000 stops at 32767 instead of wrapping
// round.
void addTo(std::int16_t& field, int amount) {
    field = BuffInfo::narrow(field + amount);
}

// Folds a repeated buff into the held one, which keeps its tick interval and the ticks gathered so
// far.
void merge(BuffInfo& held, const BuffInfo& repeat) {
    if (held.type == BuffType::StatChange) {
        for (std::size_t stat = 0; stat < held.statDelta.size(); ++stat) {
            addTo(held.statDelta[stat], repeat.statDelta[stat]);
        }
        // Stat changes add up but keep the turns they had; a repeat does not prolong them.
        return;
    }
    // Fortune and DoubleStrike grow with each repeat, and Armour takes the newest value even if it
    // is lower. The remaining types keep the value they were first given.
    if (isOneOf(held.type, BuffType::Fortune, BuffType::DoubleStrike)) addTo(held.value, repeat.value);
    if (held.type == BuffType::Armour) held.value = repeat.value;
    // The longer time wins and the two are not summed: 20 left and 50 given make 50. A permanent
    // buff therefore stays permanent.
    held.turns = std::max(held.turns, repeat.turns);
}

}  // namespace

std::int16_t BuffInfo::narrow(int number) {
    // The clamp must come before the cast, which alone would turn 40000 into -25536.
    return static_cast<std::int16_t>(std::clamp(number, INT16_MIN, INT16_MAX));
}

const BuffInfo* BuffSet::find(BuffType type) const {
    // None is -1 and has no slot, so it is turned away before indexing. has and remove rely on
    // this check; add, gatherTicks and runDown index directly and need a valid type.
    if (!isValid(type)) return nullptr;
    const auto& slot = slots_[toIndex(type)];
    // The pointer leads into the slot itself, so it must not be kept past a remove or restore.
    return slot ? &*slot : nullptr;
}

std::vector<BuffType> BuffSet::activeTypes() const {
    std::vector<BuffType> types;
    // Slots are indexed by type number, which is what gives the ascending order.
    for (const auto& slot : slots_) {
        if (slot) types.push_back(slot->type);
    }
    return types;
}

bool BuffSet::add(const BuffInfo& buff) {
    auto& slot = slots_[toIndex(buff.type)];
    // Read before the slot is filled, since afterwards it would look occupied either way.
    const bool isNew = !slot;
    if (isNew) {
        slot = buff;
    } else {
        merge(*slot, buff);
    }
    // A merge needs this too, as it can change a value or the stat deltas.
    calcBuffValues();
    return isNew;
}

bool BuffSet::remove(BuffType type) {
    if (!has(type)) return false;
    slots_[toIndex(type)].reset();
    calcBuffValues();
    return true;
}

// A tick falls due at one interval but costs slowdown intervals, so the accumulator may go below
// zero and later points pay off the debt. With an interval of 10 and a slowdown of 2, 10 points
// give one tick and leave -10; the next tick then needs 20 more.
int BuffSet::gatherTicks(BuffType type, int ap, int slowdown) {
    auto& buff = slots_[toIndex(type)];
    // An interval of 0 would keep the loop below from ending. For the same reason slowdown must be
    // at least 1.
    if (!buff || buff->tickInterval <= 0) return 0;

    int gathered = buff->tickAccumulator + ap;
    int ticks = 0;
    for (; gathered >= buff->tickInterval; gathered -= buff->tickInterval * slowdown) ++ticks;
    buff->tickAccumulator = BuffInfo::narrow(gathered);
    return ticks;
}

bool BuffSet::runDown(BuffType type, int ap) {
    auto& buff = slots_[toIndex(type)];
    if (!buff) return false;
    // Turns may drop below zero: 5 left and 10 passed give -5, which counts as run out.
    if (buff->turns < permanentBuffTurns) addTo(buff->turns, -ap);
    return buff->turns < 1;
}

// Rebuilding from zero keeps shared effects right: when Sleep ends while Sleep2 still runs, asleep
// is set again from the slot that remains.
void BuffSet::calcBuffValues() {
    totals_ = {};
    for (const auto& slot : slots_) {
        if (slot) addEffect(totals_, *slot);
    }
}

BuffSet::SavedBuffs BuffSet::savedBuffs() const {
    SavedBuffs saved{};
    int entry = 0;
    for (const auto& slot : slots_) {
        if (!slot) continue;
        // The count goes on past the capacity, so each buff from the sixteenth onward is logged
        // and left out. Unused entries keep the type None, which restore skips.
        if (entry < savedCapacity) {
            saved[static_cast<std::size_t>(entry)] = *slot;
        } else {
            logDiagnostic("buff %d does not fit the record\n", toInt(slot->type));
        }
        ++entry;
    }
    return saved;
}

// Replaces whatever the set held. Entries are stored as they stand, without merging, so if a type
// occurs twice the later entry wins.
void BuffSet::restore(const SavedBuffs& saved) {
    slots_ = {};
    for (const BuffInfo& buff : saved) {
        if (isValid(buff.type)) slots_[toIndex(buff.type)] = buff;
    }
    calcBuffValues();
}

}  // namespace vorthane
