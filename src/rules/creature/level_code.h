#pragma once

/// The negative values that the creature table may give a stat, for kinds that are met at every depth. Each stands
/// for a multiple of a curve that rises with the creature's level.
namespace vorthane::LevelCode {

/// The same five steps exist twice, once for each mode's block. The curve follows the mode being played either way.
enum Hp { FrailHp = -1, PlainHp = -2, SturdyHp = -3, ToughHp = -4, DoubleHp = -5 };
constexpr int inHardMode(Hp code) {
    return code - 5;
}

/// The `Plus` codes add that many tenths to the curve before it is cut to a whole number.
enum AttackMin {
    MinPlus1 = -2,
    MinPlus5 = -3,
    MinPlus6 = -4,
    MinPlus7 = -5,
    MinPlus8 = -6,
    MinPlus9 = -7,
    SteepMin = -8,
    HalfSteepMin = -9,
    HalfMin = -10,
    HardMin = -11,
};

enum AttackMax { SavageMax = -2, StrongMax = -3, PlainMax = -4, HalfMax = -5 };
constexpr int inHardMode(AttackMax code) {
    return code - 4;
}

enum Accuracy { PlainAccuracy = -1 };
enum Dodge { ClumsyDodge = -1, PlainDodge = -2, ElusiveDodge = -3, UntouchableDodge = -4 };
enum Defence { PlainDefence = -1, HardenedDefence = -2, DoubleDefence = -3, ArmouredDefence = -4 };

/// For the attack values of a creature that gets them from the weapon it is given.
inline constexpr int fromWeapon = -1;

}  // namespace vorthane::LevelCode
