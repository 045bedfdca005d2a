#pragma once

// What things cost an account. The screens show these prices and the server charges them.

namespace vorthane {

/// Every account owns the runes of this grade from the start. They have no further level.
inline constexpr int startingRuneGrade = 1;
inline constexpr int highestRuneLevel = 59;
inline constexpr int highestRecipeLevel = 39;

/// The price of a level that does not exist.
inline constexpr int noFurtherLevel = -1;

/// The copies and the medals that take a rune or recipe from `level` (-1 when not owned) to the next.
int getRuneLevelUpNum(int grade, int level);
int getRuneLevelUpMedal(int grade, int level);
int getRecipeLevelUpNum(int grade, int level);
int getRecipeLevelUpMedal(int grade, int level);

/// The price of a resurrection after `earlier` others in the same run.
int resurrectionAnkhs(int earlier);
int resurrectionMedals(int earlier);

inline constexpr int medalBoxPrice = 600;

/// The wait that one medal buys off.
inline constexpr int secondsPerMedal = 200;

/// The price of opening a box now: three medals for every ten minutes begun.
constexpr int instantOpenPrice(int secondsLeft) {
    constexpr int medalsPerStep = 3;
    constexpr int step = medalsPerStep * secondsPerMedal;
    return secondsLeft > 0 ? ((secondsLeft - 1) / step + 1) * medalsPerStep : 0;
}

constexpr int getSkipVideoCoinNum() {
    return 5;
}

}  // namespace vorthane
