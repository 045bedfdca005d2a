/*
 * Works out a creature's combat numbers from the codes in its table block, the level and the mode.
 * resolveLevelScaledStats() builds one Growth and hands it to a function per stat, which computes
 * a base and scales it by code. A number that is no code falls through to the default branch and
 * comes back unchanged, so fixed and growing stats can be mixed in one block.
 */
#include "rules/creature/actor_stats.h"

#include "rules/creature/level_code.h"

namespace vorthane {
namespace {

using namespace LevelCode;

/// What every curve is built from.
struct Growth {
    int floor;         ///< The level, counted from 1.
    int depthSquared;  ///< Jumps with each group of five floors.
    bool hard;
};

// On floor 12 depthSquared is 4, so the base is 20 + 3 + 13 = 36 normally and 40 + 3 + 15 = 58 in
// hard mode. FrailHp turns the 36 into 25, as 252 / 10 drops its fraction.
int scaledHp(int code, Growth growth) {
    const int base = growth.hard ? growth.depthSquared * 10 + growth.floor / 4 + 15
                                 : growth.depthSquared * 5 + growth.floor / 4 + 13;
    switch (code) {
        case FrailHp:
        case inHardMode(FrailHp): return base * 7 / 10;
        case PlainHp:
        case inHardMode(PlainHp): return base;
        case SturdyHp:
        case inHardMode(SturdyHp): return base * 12 / 10;
        case ToughHp:
        case inHardMode(ToughHp): return base * 15 / 10;
        case DoubleHp:
        case inHardMode(DoubleHp): return base * 2;
        default: return code;
    }
}

int scaledAttackMin(int code, Growth growth) {
    const auto floor = static_cast<float>(growth.floor);
    const float smoothSquare = (floor / 5) * (floor / 5);
    // Hard mode climbs in whole steps: its base drops the fractions before it meets the smooth curve's arithmetic.
    const int hardBase = growth.depthSquared / 8 + growth.floor / 2;
    const float base = growth.hard ? static_cast<float>(hardBase) : smoothSquare / 10 + floor * 0.5F;
    const float plain = base + 0.5F;
    // Does not look at the mode, so the steep curve is the same in both.
    const float steep = smoothSquare / 3 + floor * 0.5F + 1;
    // The casts drop the fraction, so the offset decides on which floor a code gains its next
    // point. On floor 7 in normal mode plain is about 4.2: MinPlus7 still gives 4 and MinPlus9
    // already 5.
    switch (code) {
        case MinPlus1: return static_cast<int>(plain + 0.1F);
        case MinPlus5:
        // One step of the series of offsets round it, not a rounding of plain.
        case HardMin: return static_cast<int>(plain + 0.5F);  // NOLINT(bugprone-incorrect-roundings)
        case MinPlus6: return static_cast<int>(plain + 0.6F);
        case MinPlus7: return static_cast<int>(plain + 0.7F);
        case MinPlus8: return static_cast<int>(plain + 0.8F);
        case MinPlus9: return static_cast<int>(plain + 0.9F);
        case SteepMin: return static_cast<int>(steep);
        case HalfSteepMin: return static_cast<int>(steep * 0.5F);
        case HalfMin: return static_cast<int>((plain + 0.5F) * 0.5F);
        default: return code;
    }
}

int scaledAttackMax(int code, Growth growth) {
    // Floor 10 gives 10 + 1 + 3 = 14 normally and 15 in hard mode, so SavageMax yields 35 or 37.
    const int base = growth.floor + (growth.hard ? growth.depthSquared / 3 + 4 : growth.depthSquared / 4 + 3);
    switch (code) {
        case SavageMax:
        case inHardMode(SavageMax): return base * 25 / 10;
        case StrongMax:
        case inHardMode(StrongMax): return base * 12 / 10;
        case PlainMax:
        case inHardMode(PlainMax): return base;
        case HalfMax:
        case inHardMode(HalfMax): return base / 2;
        default: return code;
    }
}

int scaledDodge(int code, Growth growth) {
    const int base = 3 * growth.floor / 5 + 3;
    switch (code) {
        case ClumsyDodge: return base * 8 / 10;
        case PlainDodge: return base;
        case ElusiveDodge: return base * 10;
        case UntouchableDodge: return base * 30;
        default: return code;
    }
}

int scaledDefence(int code, Growth growth) {
    // Stays 1 through floor 14, where HardenedDefence also rounds down to 1. On floor 15 the base
    // is 2 and the four codes give 2, 3, 4 and 5.
    const int base = growth.depthSquared / 5 + 1;
    switch (code) {
        case PlainDefence: return base;
        case HardenedDefence: return base * 15 / 10;
        case DoubleDefence: return base * 2;
        case ArmouredDefence: return base * 25 / 10;
        default: return code;
    }
}

}  // namespace

ActorStats resolveLevelScaledStats(ActorStats coded, int level, GameMode mode) {
    const int floor = level + 1;
    // Whole division comes before the squaring: floors 1 to 4 give 0, 5 to 9 give 1, and 10 to 14
    // give 4.
    const Growth growth{.floor = floor, .depthSquared = (floor / 5) * (floor / 5), .hard = mode == GameMode::Hard};

    ActorStats stats = coded;
    // Hit points that are not a code leave hpMax alone too.
    if (coded.hp < 0) stats.hp = stats.hpMax = scaledHp(coded.hp, growth);
    stats.attackMin = scaledAttackMin(coded.attackMin, growth);
    stats.attackMax = scaledAttackMax(coded.attackMax, growth);
    if (coded.accuracy == PlainAccuracy) stats.accuracy = level + 8;
    stats.dodge = scaledDodge(coded.dodge, growth);
    stats.defence = scaledDefence(coded.defence, growth);
    return stats;
}

}  // namespace vorthane
