#pragma once

namespace vorthane {

enum class HudButtonTag {
    Inventory = 100,
    Craft,
    RangeAttack,
    WeaponSkill,
    ClassSkill,
    SpellBook,
    Search,
    Skip,
    QuickSpell,
    Options,
};

/// Does what a heads-up button stands for, if the hero is in a state to.
void runHudCommand(HudButtonTag button);

}  // namespace vorthane
