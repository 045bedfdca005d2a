#pragma once

#include <memory>

#include "rules/structure/structure_kind.h"
#include "runtime/grid/tile_type.h"

namespace vorthane {

class Item;

/// The terrain that a character brings with it; `TileType::None` for what stands on the floor that is there.
TileType terrainOfGlyph(char character);

/// The structure that a character always stands for, or `StructureKind::None`.
StructureKind structureOfGlyph(char character);

/// Makes the item that a character stands for. Null for other characters, and when a draw finds nothing.
std::unique_ptr<Item> makeItemOfGlyph(char character);

}  // namespace vorthane
