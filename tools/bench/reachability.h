#pragma once

#include <string>

namespace vorthane {

/// Plays the floor in the rules engine through on foot, from the up stairs and from every cell where a falling hero can
/// land. Answers what is out of reach, or nothing when every key and the way down can be had from all of them.
///
/// It shares no code with the generator: it sees only what was built, and asks the engine about every step.
std::string findUnreachable();

}  // namespace vorthane
