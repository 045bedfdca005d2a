#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "rules/creature/buff_type.h"

namespace vorthane {

/// One active buff. Its fields are as wide as they are saved.
struct BuffInfo {
    BuffType type = BuffType::None;
    std::int16_t turns = 0;  ///< Action points left.
    std::int16_t value = 0;
    std::int16_t tickInterval = 0;  ///< Action points between ticks; 0 or less for none.
    std::int16_t tickAccumulator = 0;
    std::array<std::int16_t, 5> statDelta{};  ///< Strength, dexterity, intelligence, luck, stamina.

    /// The nearest number that a field can hold.
    static std::int16_t narrow(int number);

    void fields(auto& io) {
        io.i8(type);
        io.pad(1);
        io.i16(turns, value, tickInterval, tickAccumulator, statDelta);
    }

    bool operator==(const BuffInfo&) const = default;
};

/// The combined effect of a creature's buffs. Integer speeds, rates and damage bonuses are in hundredths.
struct BuffTotals {
    int sight = 0;
    int attackSpeed = 0;
    int moveSpeed = 0;
    int strength = 0;
    int dexterity = 0;
    int intelligence = 0;
    int luck = 0;
    int stamina = 0;
    int dodge = 0;
    int defence = 0;
    int shield = 0;
    int elementalReduction = 0;
    int attackDamage = 0;
    int magicDamage = 0;

    float accuracy = 0;
    float unhide = 0;
    float antiCritical = 0;
    float shieldRate = 0;
    float weaponCritical = 0;
    float doubleAttack = 0;
    float leftAttack = 0;
    float shieldedElementalReduction = 0;

    bool stunned = false;
    bool asleep = false;
    bool invisible = false;
    bool frozen = false;
    bool stopMove = false;
    bool fear = false;
    bool mad = false;
    bool penetrate = false;
    bool noDamage = false;
    bool firefly = false;
    bool rooted = false;
    bool timeStop = false;
    bool noMagic = false;
    bool regen = false;
    bool blind = false;
    bool levitation = false;
    bool burning = false;
    bool torch = false;
    bool noDefence = false;
    bool skill1Ready = false;
    bool skill2Ready = false;
    bool parryAndAttack = false;
    bool injury = false;
    bool poisoned = false;
};

/// A creature's buff slots, and totals that always agree with them. It only keeps the books: what a buff's
/// arrival, ticks and end do to the world is up to `Actor`.
class BuffSet {
public:
    /// A saved record has room for this many buffs; those of the highest types are left out.
    static constexpr int savedCapacity = 15;

    bool has(BuffType type) const { return find(type) != nullptr; }
    const BuffInfo* find(BuffType type) const;
    /// The active types in ascending order: a copy, so the set may change while it is walked.
    std::vector<BuffType> activeTypes() const;
    const BuffTotals& totals() const { return totals_; }

    /// Stores a buff of a valid type, or merges it into the one in its slot. Answers whether the slot was empty.
    bool add(const BuffInfo& buff);
    /// Answers whether there was such a buff.
    bool remove(BuffType type);

    /// Gathers `ap` towards the ticks of a buff, each costing `slowdown` intervals. Answers how many are due.
    int gatherTicks(BuffType type, int ap, int slowdown);
    /// Lets `ap` pass for a buff, unless it is permanent. Answers whether it has run out.
    bool runDown(BuffType type, int ap);

    /// The buffs as a record holds them: those of the lowest types, then empty entries.
    using SavedBuffs = std::array<BuffInfo, savedCapacity>;
    SavedBuffs savedBuffs() const;
    /// Puts back the buffs of a record. An entry of no known type stays empty.
    void restore(const SavedBuffs& saved);

    template <typename Io>
    void fields(Io& io) {
        SavedBuffs saved = Io::isReading ? SavedBuffs{} : savedBuffs();
        io(saved);
        if constexpr (Io::isReading) restore(saved);
    }

private:
    void calcBuffValues();

    std::array<std::optional<BuffInfo>, buffTypeCount> slots_{};
    BuffTotals totals_;
};

}  // namespace vorthane
