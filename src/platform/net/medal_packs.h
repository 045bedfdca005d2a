#pragma once

#include <array>
#include <string_view>

namespace vorthane {

struct MedalPack {
    std::string_view productId;
    int medals;
};

/// What the store sells. A purchase names its pack to the server by its place here.
inline constexpr std::array<MedalPack, 5> medalPackProductIds{{
    {"com_ktr_tzr1_medals_100", 100},
    {"com_ktr_tzr1_medals_550", 550},
    {"com_ktr_tzr1_medals_2400", 2400},
    {"com_ktr_tzr1_medals_6500", 6500},
    {"com_ktr_tzr1_medals_14000", 14000},
}};

/// The store that the game is sold in, as logins and purchases name it.
inline constexpr int marketIndex = 1;

}  // namespace vorthane
