#pragma once

#include <cstddef>
#include <cstdint>

namespace vorthane {

/// Also the index of a cell's gas slot.
enum class GasType : std::int32_t { Fire = 0, Poison = 1, Sleep = 2, Regeneration = 3, Invulnerability = 4, Stun = 5 };

inline constexpr std::size_t gasTypeCount = 6;

}  // namespace vorthane
