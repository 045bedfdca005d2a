#pragma once

#include <cstdint>

namespace vorthane {

enum class ItemType : std::int32_t;

enum class LogColor { White, Red, Green, Yellow, Magenta };

/// The heads-up buttons that can blink for attention.
enum class HudBadge : std::int32_t { Inventory = 0, SpellBook = 1 };

enum class SkillButton : std::int32_t { Weapon = 0, Class = 1 };

enum class ItemDetailLayout : std::int32_t {
    /// Chosen by what the item would replace.
    Automatic = -1,
    Plain = 0,
    CompareOne = 1,
    CompareTwo = 2,
    Sell = 3,
    Buy = 4,
};

/// The moments at which the tutorial may start its next lesson.
enum class TutorialContext : std::int32_t {
    Dungeon = 0,
    Pickup = 1,
    MainMenu = 2,
    TurnEnd = 3,
    SpellLearned = 4,
    Craftable = 5,
    Crafted = 6,
};

enum class RestEventKind : std::int32_t { Nothing = 0, GoldStolen = 1, ItemStolen = 2, MonsterCame = 3 };

struct RestEvent {
    RestEventKind kind = RestEventKind::Nothing;
    ItemType itemType{-1};
    int count = -1;
};

/// What a rest really restored, caps and floors taken into account.
struct RestResult {
    int hpGained = 0;
    int energyGained = 0;
    int tirednessShed = 0;
    RestEvent event;
};

}  // namespace vorthane
