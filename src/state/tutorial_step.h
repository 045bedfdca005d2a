/*
 * Defines a set of flags that fills all 32 bits of an int32, so there is no room for another
 * without a wider type.
 */
#pragma once

#include <cstdint>

namespace vorthane {

/// The lessons and milestones that an account has been through, a bit each.
enum class TutorialStepBit : std::int32_t {
    None = 0,
    Move = 0x1,
    SkipAndSearch = 0x2,
    RangedAttack = 0x4,
    MeleeAttack = 0x8,
    Skill = 0x10,
    Inventory = 0x20,
    Unidentified = 0x40,
    Potion = 0x80,
    Scroll = 0x100,
    ElderScroll = 0x200,
    Magic = 0x400,
    Plant = 0x800,
    Seed = 0x1000,
    Material = 0x2000,
    Equipment = 0x4000,
    EmptyBottle = 0x8000,
    Bag = 0x10000,
    MemoryBox = 0x20000,
    Craft = 0x40000,
    FreeReward = 0x80000,
    MainMenuReached = 0x100000,
    RuneCollection = 0x200000,
    RecipeBook = 0x400000,
    ClassChoice = 0x800000,
    CrystalLeftTwice = 0x1000000,
    FirstCraft = 0x2000000,
    PanAndZoom = 0x4000000,
    Hunger = 0x8000000,
    PrologueSeen = 0x10000000,
    Welcome = 0x20000000,
    EndingSeen = 0x40000000,
    // The top bit does not fit in an int32 as a positive number, hence the cast. A set that holds
    // it is negative, so test for bits with a mask and not with "> 0".
    ReviewAsked = static_cast<std::int32_t>(0x80000000U),
};

// An enum class has no "|" of its own. `Move | Skill` gives 0x11, a value without a name that the
// fixed underlying type still allows.
constexpr TutorialStepBit operator|(TutorialStepBit a, TutorialStepBit b) {
    return TutorialStepBit{static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b)};
}

}  // namespace vorthane
