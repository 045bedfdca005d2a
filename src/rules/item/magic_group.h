#pragma once

#include <cstdint>

namespace vorthane {

/// The school that a spell belongs to. Each hero class has its own aptitude for each.
enum class MagicGroup : std::int32_t {
    None = -1,
    Body = 0,
    Nature = 1,
    Arcane = 2,
    Dark = 3,
    Holy = 4,
    Craft = 5,
};

constexpr int magicGroupCount = 6;

}  // namespace vorthane
