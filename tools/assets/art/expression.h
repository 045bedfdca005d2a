#pragma once

#include <map>
#include <random>
#include <string>
#include <string_view>

#include "assets/source.h"

namespace vorthane::assets {

using Variables = std::map<std::string, std::string>;

/// Replaces each `$name` or `${name}` by the variable's text, and each `{arithmetic}` by its value.
/// `rand(a, b)` draws from `random`.
std::string substitute(std::string_view text, const Variables& variables, std::mt19937& random, const Location& where);

}  // namespace vorthane::assets
