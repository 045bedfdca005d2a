#pragma once

#include <cstdint>

namespace vorthane {

/// Fixes which items the item picker lists and what choosing one does.
enum class SelectItemMode : std::int32_t {
    EnchantWeapon = 0,
    EnchantArmor = 1,
    Upgrade = 2,
    Identify = 3,
    RemoveCurse = 4,
    MakeArtifact = 5,
    Transmute = 6,
    Repair = 7,
    Sell = 8,
    Lighten = 9,
    UpgradeWithScroll = 10,
    OfferToSpring = 11,
    UpgradeWithArtifact = 12,
    CastScroll = 13,
};

}  // namespace vorthane
