/*
 * Works out the price of the next level of a rune or recipe, and of a resurrection. The public
 * functions pick `runeCurves` or `recipeCurves` and hand it to the shared helpers, which ask
 * `hasNextLevel` before they touch a row. There is no state: a price follows from the arguments
 * alone.
 */
#include "state/account_prices.h"

#include <algorithm>
#include <array>
#include <span>

#include "support/enums.h"

namespace vorthane {
namespace {

struct LevelCurve {
    int highestLevel;
    // Paid at level -1, in place of `medalsAt`.
    int unlockMedals;
    int (*medalsAt)(int level);
};

// One medal for levels 0 to 2, then one more for each nine levels: 2 from level 3, 3 from level
// 12, 8 at level 58.
constexpr int commonMedals(int level) {
    return level < 3 ? 1 : 2 + (level - 3) / 9;
}
constexpr int rareMedals(int level) {
    return 4 + level / 3;
}
constexpr int epicMedals(int level) {
    return 11 + level;
}
constexpr int legendaryMedals(int level) {
    return 33 + 3 * level;
}

// By grade, from 1.
constexpr std::array<LevelCurve, 5> runeCurves{{
    {.highestLevel = 0, .unlockMedals = 1, .medalsAt = commonMedals},
    {.highestLevel = highestRuneLevel, .unlockMedals = 1, .medalsAt = commonMedals},
    {.highestLevel = 34, .unlockMedals = 3, .medalsAt = rareMedals},
    {.highestLevel = 11, .unlockMedals = 10, .medalsAt = epicMedals},
    {.highestLevel = 4, .unlockMedals = 30, .medalsAt = legendaryMedals},
}};
constexpr std::array<LevelCurve, 4> recipeCurves{{
    {.highestLevel = highestRecipeLevel, .unlockMedals = 3, .medalsAt = rareMedals},
    {.highestLevel = highestRecipeLevel, .unlockMedals = 3, .medalsAt = rareMedals},
    {.highestLevel = 14, .unlockMedals = 10, .medalsAt = epicMedals},
    {.highestLevel = 5, .unlockMedals = 30, .medalsAt = legendaryMedals},
}};

constexpr std::array resurrectionPrices{300, 1500, 3000, 6000, 8000, 10000};

// The grade test has to come first, as it guards the index `grade - 1`. A top level of 34 lets
// levels -1 to 33 through; a top level of 0 leaves only the unlock at -1.
bool hasNextLevel(std::span<const LevelCurve> curves, int grade, int level) {
    return isInRange(grade, 1, static_cast<int>(curves.size())) &&
           isInRange(level, -1, curves[grade - 1].highestLevel - 1);
}

// The grade matters only for the range: level -1 takes 1 copy, 0 takes 2, 4 takes 10.
int copiesToLevelUp(std::span<const LevelCurve> curves, int grade, int level) {
    if (!hasNextLevel(curves, grade, level)) return noFurtherLevel;
    return level < 0 ? 1 : 2 * (level + 1);
}

int medalsToLevelUp(std::span<const LevelCurve> curves, int grade, int level) {
    if (!hasNextLevel(curves, grade, level)) return noFurtherLevel;
    const LevelCurve& curve = curves[grade - 1];
    return level < 0 ? curve.unlockMedals : curve.medalsAt(level);
}

// Clamped to 0 to 5: after 9 earlier ones the price stays at 6 ankhs or 10000 medals.
int resurrectionStep(int earlier) {
    return std::clamp(earlier, 0, static_cast<int>(resurrectionPrices.size()) - 1);
}

}  // namespace

int getRuneLevelUpNum(int grade, int level) {
    return copiesToLevelUp(runeCurves, grade, level);
}

int getRuneLevelUpMedal(int grade, int level) {
    return medalsToLevelUp(runeCurves, grade, level);
}

int getRecipeLevelUpNum(int grade, int level) {
    return copiesToLevelUp(recipeCurves, grade, level);
}

int getRecipeLevelUpMedal(int grade, int level) {
    return medalsToLevelUp(recipeCurves, grade, level);
}

int resurrectionAnkhs(int earlier) {
    return resurrectionStep(earlier) + 1;
}

int resurrectionMedals(int earlier) {
    return resurrectionPrices[resurrectionStep(earlier)];
}

}  // namespace vorthane
