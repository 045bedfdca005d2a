#pragma once

#include <string>

namespace vorthane {

class Player;

/// All the hero's figures and runes, in rich text.
std::string describeHero(const Player& hero);

}  // namespace vorthane
