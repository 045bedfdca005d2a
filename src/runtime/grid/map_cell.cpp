/*
 * Defaults the special members where `Gas` and `Item` are complete, as `std::unique_ptr` needs to
 * delete them.
 */
#include "runtime/grid/map_cell.h"

#include "rules/gas/gas.h"
#include "rules/item/item.h"

namespace vorthane {

MapCell::MapCell() = default;
MapCell::MapCell(MapCell&&) noexcept = default;
MapCell& MapCell::operator=(MapCell&&) noexcept = default;
MapCell::~MapCell() = default;

}  // namespace vorthane
