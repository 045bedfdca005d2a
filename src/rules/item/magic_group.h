#pragma once

#include <cstdint>

namespace vorthane {

/// The school that a spell belongs to. Each hero class has its own aptitude for each.
enum class MagicGroup : std::int32_t {
    None = -1,
    Enhancement = 0,
    Nature = 1,
    Elemental = 2,
    Space = 3,
    Shadow = 4,
    Artifice = 5,
};

constexpr int magicGroupCount = 6;

}  // namespace vorthane
