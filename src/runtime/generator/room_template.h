#pragma once

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

#include "runtime/generator/glyph.h"
#include "runtime/generator/room_type.h"
#include "support/cell.h"

namespace vorthane {

/// Which way a new feature grows from its doorway. `Up` is towards row 0.
enum class Direction { Up, Down, Left, Right };

inline constexpr std::array allDirections{Direction::Up, Direction::Down, Direction::Left, Direction::Right};

constexpr Cell stepOf(Direction direction) {
    constexpr std::array<Cell, 4> steps{{{0, -1}, {0, 1}, {-1, 0}, {1, 0}}};
    return steps[static_cast<std::size_t>(direction)];
}

constexpr Direction opposite(Direction direction) {
    constexpr std::array opposites{Direction::Down, Direction::Up, Direction::Right, Direction::Left};
    return opposites[static_cast<std::size_t>(direction)];
}

/// A hand-drawn special room. The way in meets the middle of an open side (cell `size / 2`), so that cell must be
/// clear; further doorways open wherever an open side has floor.
struct RoomTemplate {
    static constexpr int maxHeight = 12;

    struct Sides {
        bool top = false;
        bool bottom = false;
        bool left = false;
        bool right = false;
    };

    RoomType type = RoomType::None;
    /// The most doorways it may have, the way in included.
    int doorCount = 1;
    /// A key door only asks for a lock: the floor decides which kind it gets, if any.
    char doorChar = glyph::door;
    /// The floor under its furniture, items and creatures.
    char floorChar = glyph::floor;
    /// The sides that carry no doorway.
    Sides closed{};
    /// The interior, row by row; the walls are put round it.
    std::array<std::string_view, maxHeight> map{};

    constexpr int width() const { return static_cast<int>(map[0].size()); }
    constexpr int height() const { return static_cast<int>(std::ranges::find(map, std::string_view{}) - map.begin()); }
    constexpr char at(Cell cell) const { return map[cell.y][cell.x]; }

    /// Whether the side that looks that way may carry doorways.
    constexpr bool isOpen(Direction side) const {
        return !std::array{closed.top, closed.bottom, closed.left, closed.right}[static_cast<std::size_t>(side)];
    }
};

/// Every template, grouped by type in the order of the types.
std::span<const RoomTemplate> roomTemplateTable();

/// The run of the table that holds one type's templates.
std::span<const RoomTemplate> roomTemplatesOf(RoomType type);

}  // namespace vorthane
