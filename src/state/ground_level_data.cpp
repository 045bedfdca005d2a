/*
 * Keeps one floor as a single fixed-size record: the tiles are stored in it directly, and
 * everything else the floor owns is stored as object ids. `onSave` and `onLoad` both go through
 * `fields`, with `Links` carrying the ids between the record and the live objects. `structureIds_`
 * says what the record lists, while `heldStructures_` owns the objects not yet handed out, and the
 * two change independently of each other.
 */
#include "state/ground_level_data.h"

#include <algorithm>
#include <utility>

#include "rules/creature/actor.h"
#include "rules/structure/structure.h"
#include "runtime/game_runtime.h"
#include "state/persistant_object_manager.h"
#include "support/bytes.h"
#include "support/enums.h"
#include "support/log.h"
#include "support/random.h"
#include "support/record_io.h"

namespace vorthane {
namespace {

constexpr std::size_t reservedBytes = 996;
constexpr float asleepChance = 0.4F;
constexpr int sleepUntilWoken = 32'000;

// `Unwritten` is tested apart from the range because the constructor fills a new floor with it, so
// a floor may be saved with such tiles.
bool isKnownTile(TileType tile) {
    return isInRange(tile, TileType::Void, TileType::Chasm) || tile == TileType::Unwritten;
}

}  // namespace

GroundLevelData::GroundLevelData() : PersistantObject(ObjectTypeCode::GroundLevelData) {
    tiles_.fill(TileType::Unwritten);
    createMissingLists();
}

GroundLevelData::~GroundLevelData() = default;

void GroundLevelData::createMissingLists() {
    // Returning early keeps a complete floor from being marked as modified.
    if (visitTable && dropList && actorList && gasList) return;
    if (!visitTable) visitTable = std::make_unique<MapVisitTableData>();
    if (!dropList) dropList = std::make_unique<DropItemData>();
    if (!actorList) actorList = std::make_unique<ActorListData>();
    if (!gasList) gasList = std::make_unique<GasListData>();
    setModified();
}

void GroundLevelData::setTile(Cell cell, TileType type) {
    if (!isOnGrid(cell)) return;
    tiles_[cellIndex(cell)] = type;
    setModified();
}

Structure* GroundLevelData::createStructure(Cell cell, StructureKind kind, bool visible) {
    Structure& structure = *heldStructures_.emplace_back(std::make_unique<Structure>(kind, cell));
    // The state is set before `save`, so that the saved structure is already used up.
    if (!visible) structure.state = StructureState::UsedUp;
    // At most 3072 ids are listed, because `onSave` copies them all into an array of that size. A
    // structure beyond that is still made and held, but not saved or listed.
    if (checkIndex(structureCapacity, static_cast<int>(structureIds_.size()))) {
        structure.save();
        structureIds_.push_back(structure.savedOID());
    }
    setModified();
    return &structure;
}

void GroundLevelData::removeStructure(const Structure& structure) {
    // The entry is blanked, not erased, so the later ones keep their order, which decides the
    // winner on a shared cell.
    std::ranges::replace(structureIds_, structure.savedOID(), noOid);
    setModified();
}

std::unique_ptr<Structure> GroundLevelData::takeStructure(const Structure& structure) {
    // Looks for the object itself by its address. Its id stays listed, so taking a structure out
    // does not strike it from the record.
    const auto held = std::ranges::find(heldStructures_, &structure, &std::unique_ptr<Structure>::get);
    if (held == heldStructures_.end()) return nullptr;
    auto taken = std::move(*held);
    heldStructures_.erase(held);
    return taken;
}

std::vector<std::unique_ptr<Structure>> GroundLevelData::takeStructures() {
    return std::exchange(heldStructures_, {});
}

Actor* GroundLevelData::createMonster(Cell cell, ActorKind kind, bool mayBeAsleep) {
    Actor* monster = GameRuntime::getInstance().addRandomMonster(cell, kind);
    if (!monster) return nullptr;
    if (mayBeAsleep && rng::chance(asleepChance)) monster->addBuff(BuffType::Sleep, sleepUntilWoken, 20, 10);
    setModified();
    return monster;
}

/// What the record holds in place of the objects that the floor owns.
struct GroundLevelData::Links {
    std::array<Oid, structureCapacity> structures{};
    Oid visitTable = noOid;
    Oid dropList = noOid;
    Oid gasList = noOid;
    Oid actorList = noOid;
};

template <typename Io>
void GroundLevelData::fields(Io& io, Links& links) {
    io.i8(tiles_);
    // The order here is the layout of the record, and it differs from the order of the members in
    // the class.
    io(links.structures, links.visitTable, links.dropList, links.gasList, links.actorList, entryCell.x, entryCell.y);
    io.pad(reservedBytes);
}

void GroundLevelData::onSave(ByteWriter& out) {
    if (savedOID() == 0) logDiagnostic("GroundLevelData::onSave  %d\n", savedOID());
    Links links;
    // Entries past the end of `structureIds_` must read back as gaps.
    links.structures.fill(noOid);
    std::ranges::copy(structureIds_, links.structures.begin());
    links.visitTable = oidOf(visitTable.get());
    links.dropList = oidOf(dropList.get());
    links.gasList = oidOf(gasList.get());
    // The roster is read from the rules engine, so it is saved with every save of its floor.
    if (actorList) actorList->save();
    links.actorList = oidOf(actorList.get());
    RecordWriter io(out);
    fields(io, links);
}

bool GroundLevelData::onLoad(ByteReader& in) {
    Links links;
    RecordReader io(in);
    fields(io, links);
    // An unknown tile rejects the record before any other object is loaded.
    if (!std::ranges::all_of(tiles_, isKnownTile)) return false;
    loadStructures(links.structures);

    auto& store = PersistantObjectManager::getInstance();
    // A list that cannot be loaded leaves its pointer null without failing the floor;
    // `createMissingLists` fills it in afterwards.
    visitTable = store.load<MapVisitTableData>(links.visitTable);
    dropList = store.load<DropItemData>(links.dropList);
    gasList = store.load<GasListData>(links.gasList);
    actorList = store.load<ActorListData>(links.actorList);
    return in.ok();
}

void GroundLevelData::loadStructures(std::span<const Oid> ids) {
    structureIds_.assign(ids.begin(), ids.end());
    for (Oid& id : structureIds_) {
        if (auto structure = PersistantObjectManager::getInstance().load<Structure>(id)) {
            heldStructures_.push_back(std::move(structure));
        } else {
            // The failed entry keeps its place: ids 5, 6, 7 with 6 unreadable become 5, `noOid`,
            // 7, and only gaps at the end are cut off.
            id = noOid;
        }
    }
    // Gaps stay gaps: on a shared cell the later entry wins, so a new structure must come last.
    while (!structureIds_.empty() && structureIds_.back() == noOid) structureIds_.pop_back();
}

}  // namespace vorthane
