#pragma once

#include <array>

#include "state/persistant_object.h"
#include "support/cell.h"

namespace vorthane {

/// The cells of a floor that the hero has seen. Cells must be on the grid.
class MapVisitTableData : public PersistantObject {
public:
    MapVisitTableData();

    bool isVisited(Cell cell) const { return visited_[cellIndex(cell)]; }
    void setVisited(Cell cell, bool visited) {
        if (isVisited(cell) == visited) return;
        visited_[cellIndex(cell)] = visited;
        setModified();
    }

    int getDataSize() const override { return gridCellCount; }
    void onSave(ByteWriter& out) override;
    bool onLoad(ByteReader& in) override;

private:
    void fields(auto& io) { io.u8(visited_); }

    std::array<bool, gridCellCount> visited_{};
};

}  // namespace vorthane
