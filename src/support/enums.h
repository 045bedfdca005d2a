#pragma once

#include <cstddef>
#include <type_traits>

namespace vorthane {

template <typename T>
concept Enum = std::is_enum_v<T>;

/// The number behind an id, as files and packets carry it.
constexpr int toInt(Enum auto id) {
    return static_cast<int>(id);
}

/// The row of an id in its table. The id must not be `None`.
constexpr std::size_t toIndex(Enum auto id) {
    return static_cast<std::size_t>(id);
}

/// Whether every row of a table stands at the place that its id names.
constexpr bool isIndexedBy(const auto& table, auto idField) {
    std::size_t place = 0;
    for (const auto& row : table) {
        if (toIndex(row.*idField) != place++) return false;
    }
    return true;
}

/// Whether a value is one of those listed.
constexpr bool isOneOf(const auto& value, const auto&... candidates) {
    return ((value == candidates) || ...);
}

/// Whether first <= value <= last.
template <typename T>
constexpr bool isInRange(T value, std::type_identity_t<T> first, std::type_identity_t<T> last) {
    return first <= value && value <= last;
}

}  // namespace vorthane
