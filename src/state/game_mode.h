#pragma once

#include <cstdint>

namespace vorthane {

enum class GameMode : std::int32_t { Normal = 0, Hard = 1 };

inline constexpr int gameModeCount = 2;

/// The mode being played, for code that needs nothing else of the account.
GameMode currentGameMode();

}  // namespace vorthane
