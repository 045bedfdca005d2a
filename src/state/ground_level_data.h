#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "runtime/grid/tile_type.h"
#include "state/floor_lists.h"
#include "state/map_visit_table_data.h"
#include "state/persistant_object.h"
#include "support/cell.h"

namespace vorthane {

class Structure;
enum class ActorKind : std::int32_t;
enum class StructureKind : std::int32_t;

/// One floor as the run file keeps it: its terrain, its furniture and the lists of what else is on it.
class GroundLevelData : public PersistantObject {
public:
    static constexpr int structureCapacity = 3072;

    GroundLevelData();
    ~GroundLevelData() override;

    /// Null only between loading a damaged record and `createMissingLists`.
    std::unique_ptr<MapVisitTableData> visitTable;
    std::unique_ptr<DropItemData> dropList;
    std::unique_ptr<ActorListData> actorList;
    std::unique_ptr<GasListData> gasList;
    /// Where a hero who falls from the floor above lands; `noCell` for anywhere.
    Cell entryCell = noCell;

    /// Void off the grid.
    TileType getTile(Cell cell) const { return isOnGrid(cell) ? tiles_[cellIndex(cell)] : TileType::Void; }
    void setTile(Cell cell, TileType type);

    /// Makes, saves and lists a structure, used up unless `visible`. The record holds it until it is put on the grid.
    Structure* createStructure(Cell cell, StructureKind kind, bool visible);
    /// Strikes a structure from the record, so that it is not there on the next visit. It is not deleted.
    void removeStructure(const Structure& structure);
    /// The structures that are not on the grid yet.
    const std::vector<std::unique_ptr<Structure>>& heldStructures() const { return heldStructures_; }
    /// Null when the record does not hold it.
    std::unique_ptr<Structure> takeStructure(const Structure& structure);
    std::vector<std::unique_ptr<Structure>> takeStructures();

    /// Adds a monster with its loot to the rules engine. Null, and none is made, when the cell is taken.
    Actor* createMonster(Cell cell, ActorKind kind, bool mayBeAsleep);

    /// Gives the floor an empty list in place of each one it lacks.
    void createMissingLists();

    int getDataSize() const override { return 15808; }
    void onSave(ByteWriter& out) override;
    bool onLoad(ByteReader& in) override;

private:
    struct Links;
    /// The record, for both directions. What the floor owns goes by its ids.
    template <typename Io>
    void fields(Io& io, Links& links);
    void loadStructures(std::span<const Oid> ids);

    std::array<TileType, gridCellCount> tiles_{};
    /// Up to the last entry in use; a struck entry is `noOid`.
    std::vector<Oid> structureIds_;
    std::vector<std::unique_ptr<Structure>> heldStructures_;
};

}  // namespace vorthane
