#pragma once

#include <map>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace vorthane::assets::layout {

/// Keeps the order of keys, so that a parameter's default may use the parameters before it.
using Value = nlohmann::ordered_json;
using Scope = std::map<std::string, Value, std::less<>>;

/// Works out names, numbers, `+ - * / %`, brackets, `list[index]`, and `sin` and `cos` of degrees. A name by itself may
/// stand for a value of any kind. Throws `std::runtime_error`.
Value evaluate(std::string_view expression, const Scope& scope);

/// Replaces each "{expression}" in the strings of a value. A string that is nothing else becomes the result itself.
Value substitute(const Value& value, const Scope& scope);

}  // namespace vorthane::assets::layout
