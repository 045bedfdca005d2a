#pragma once

#include <cstdint>

namespace vorthane {

enum class BlessState : std::int32_t {
    Cursed = -1,
    Normal = 0,
    Blessed = 1,
    /// Never stored: matches every state in a search.
    Any = 1000,
};

}
