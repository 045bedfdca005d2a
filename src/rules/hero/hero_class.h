#pragma once

#include <array>
#include <cstdint>

namespace vorthane {

/// The values are saved, and index the account's per-class rune slots.
enum class HeroClassId : std::int32_t { None = -1, Warrior = 0, Thief = 1, Mage = 2, Hunter = 17 };

/// Saved per-class tables have this many rows, most of them unused.
inline constexpr int heroClassIdCount = 21;

inline constexpr std::array heroClasses{HeroClassId::Warrior, HeroClassId::Thief, HeroClassId::Mage,
                                        HeroClassId::Hunter};

constexpr bool isHeroClass(HeroClassId id) {
    for (HeroClassId known : heroClasses) {
        if (known == id) return true;
    }
    return false;
}

enum class BaseStat : std::int32_t { Strength, Dexterity, Intelligence, Luck, Stamina };

/// How cheaply a class casts the spells of a magic group.
enum class Aptitude : std::int32_t { Poor, Fair, Good };

}  // namespace vorthane
