#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

namespace vorthane::engine {

/// Parses a compiled asset. Throws a `std::exception` when the text is no JSON, is nested deeper than any asset is, or
/// holds a number so large that sums made from it could overflow. Readers need not guard against either again.
nlohmann::json parseAsset(std::string_view text);

}  // namespace vorthane::engine
