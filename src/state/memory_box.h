#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "rules/item/item_type.h"

namespace vorthane {

/// Every kind of memory box, in the order in which their waits are saved and sent.
inline constexpr std::array memoryBoxTypes{ItemType::MemoryDust,   ItemType::MemoryShard,      ItemType::MemoryCrystal,
                                           ItemType::HardRunDust,  ItemType::HardRunFragment,  ItemType::HardRunShard,
                                           ItemType::HardBossDust, ItemType::HardBossFragment, ItemType::HardBossShard};

/// Boxes are numbered by their slot; the two that need no slot come after.
inline constexpr int boxSlotCount = 6;
inline constexpr int medalBox = 6;
inline constexpr int advertisementBox = 7;

/// No server's wait is believed beyond a year.
inline constexpr int longestBoxWait = 365 * 24 * 3600;

struct MemoryBoxSlot {
    static constexpr std::int32_t notStarted = -1;

    ItemType type = ItemType::None;
    int floor = 0;                     ///< The floor index that it came from.
    std::int32_t openAt = notStarted;  ///< Server time.

    bool isEmpty() const { return static_cast<int>(type) < 0; }
    /// Whether it is empty, or a real box from a real floor.
    bool isSound() const;
};

/// How much a box gives. The client rolls by it and the server checks a roll against it.
struct BoxYield {
    /// Copies shared among three runes or recipes.
    int draws = 0;
    /// `medalBase` plus up to `medalSpread` medals; a box without a base gives none.
    int medalBase = 0;
    int medalSpread = 0;
    /// Single runes on top, of grades 3, 4 and 5.
    std::array<int, 3> extraRunes = {};
    int ankhs = 0;

    static constexpr int lowestExtraGrade = 3;
};

/// A type that is no box yields nothing.
BoxYield memoryBoxYield(ItemType type, int floor);
BoxYield medalBoxYield(int bestFloor);
BoxYield advertisementBoxYield(int bestFloor);

struct BoxReward {
    ItemType type = ItemType::None;  ///< A rune or a recipe item.
    int count = 0;

    friend bool operator==(const BoxReward&, const BoxReward&) = default;
};

/// What came out of one box.
struct BoxRoll {
    static constexpr int mostRewards = 6;
    /// A medal box that holds no rune or recipe makes up for it with this many ankhs.
    static constexpr int consolationAnkhs = 2;

    std::vector<BoxReward> rewards;
    int medals = 0;
    int ankhs = 0;
};

/// What the first box of every account gives, whichever it is.
BoxRoll firstBoxRoll();

/// A rune or recipe as packets name it.
struct RewardIndex {
    int index = -1;  ///< The rune type or the recipe row.
    bool isRune = true;
};

}  // namespace vorthane
