/*
 * Keeps the ids of a floor's actors, dropped items and gases in three records, each with a fixed
 * number of entries. When a record is saved while the game runtime holds the floor, `onSave` lists
 * anew what is there; otherwise it writes the ids gathered by loading or adding. `onLoad` loads
 * the listed objects into `held_`, and the matching take method hands them to the caller and
 * leaves the ids in place.
 */
#include "state/floor_lists.h"

#include <algorithm>
#include <utility>

#include "rules/creature/actor.h"
#include "rules/gas/gas.h"
#include "rules/item/item.h"
#include "rules/tables/item_table.h"
#include "runtime/game_runtime.h"
#include "state/persistant_object_manager.h"
#include "support/bytes.h"
#include "support/cell_range.h"
#include "support/log.h"
#include "support/random.h"
#include "support/record_io.h"

namespace vorthane {
namespace {

/// Answers false, with the bounds line, when the list is full.
bool listId(std::vector<Oid>& ids, int capacity, PersistantObject& member) {
    if (!checkIndex(capacity, static_cast<int>(ids.size()))) return false;
    ids.push_back(member.getOID());
    return true;
}

/// A list's ids as its record holds them: `noOid` after the last one.
template <std::size_t Capacity>
std::array<Oid, Capacity> padded(const std::vector<Oid>& ids) {
    // `ids` must not be longer than `Capacity`, since the copy has no bound of its own.
    std::array<Oid, Capacity> column{};
    column.fill(noOid);
    std::ranges::copy(ids, column.begin());
    return column;
}

template <typename T>
std::unique_ptr<T> load(Oid id) {
    return PersistantObjectManager::getInstance().load<T>(id);
}

// Null both without a runtime and when the runtime holds no floor contents; the caller then keeps
// the ids it has.
const GameRuntime* engineHoldingContents() {
    const GameRuntime* runtime = GameRuntime::findInstance();
    return runtime && runtime->holdsFloorContents() ? runtime : nullptr;
}

/// How many more of its kind lie with a generated item.
int drawExtraCopies(DropGroupId group) {
    const auto atLeast = [](int fewest) { return fewest + rng::index(3, 10'000); };
    switch (group) {
        case DropGroupId::ThrownWeapons: return atLeast(2);
        case DropGroupId::WoodenArrows: return atLeast(3);
        case DropGroupId::IronArrows: return atLeast(1);
        // No draw here, so creating other items uses up no random number.
        default: return 0;
    }
}

bool belongsOnRoster(const Actor& actor) {
    return actor.kind != ActorKind::Hero && !isDyingOrDead(actor.actionCode);
}

}  // namespace

ActorListData::ActorListData() : PersistantObject(ObjectTypeCode::ActorListData) {
    setModified();
}

ActorListData::~ActorListData() = default;

// The caller keeps `actor` when the list is full, as the test comes before the save and the move.
// On true, `actor` is null.
bool ActorListData::addActor(std::unique_ptr<Actor>& actor) {
    if (std::ssize(ids_) >= capacity) return false;
    actor->save();
    ids_.push_back(actor->getOID());
    held_.push_back(std::move(actor));
    setModified();
    return true;
}

// Empties `held_`, so a second call gives nothing. `ids_` stays, and a save without a runtime
// still writes the same ids.
std::vector<std::unique_ptr<Actor>> ActorListData::takeActors() {
    return std::exchange(held_, {});
}

void ActorListData::setRespawnCount(int count) {
    respawnCount_ = count;
    setModified();
}

void ActorListData::setRespawnTime(int actionPoints) {
    respawnTime_ = actionPoints;
    setModified();
}

void ActorListData::onSave(ByteWriter& out) {
    if (savedOID() == 0) logDiagnostic("ActorListData::onSave  %d\n", savedOID());
    if (const GameRuntime* runtime = GameRuntime::findInstance(); runtime && runtime->holdsFloorCreatures()) {
        // Cleared just when the runtime can supply the list again; otherwise the save would write
        // an empty floor.
        ids_.clear();
        for (Actor* actor : runtime->getActors()) {
            if (belongsOnRoster(*actor)) listId(ids_, capacity, *actor);
        }
    }
    Ids ids = padded<capacity>(ids_);
    RecordWriter io(out);
    io(ids);
}

bool ActorListData::onLoad(ByteReader& in) {
    Ids ids{};
    RecordReader io(in);
    io(ids);
    for (const Oid id : ids) {
        auto actor = load<Actor>(id);
        // A missing or dying actor, or a hero, is skipped and the ids close up. That does not fail
        // the load: the result tells just about the reader.
        if (!actor || !belongsOnRoster(*actor)) continue;
        ids_.push_back(actor->savedOID());
        held_.push_back(std::move(actor));
    }
    return in.ok();
}

DropItemData::DropItemData() : PersistantObject(ObjectTypeCode::DropItemData) {
    setModified();
}

DropItemData::~DropItemData() = default;

void DropItemData::createDropItem(Cell cell, std::unique_ptr<Item> item) {
    if (!item) return;
    // Read before the move, which leaves `item` null.
    const ItemType type = item->type;
    append(cell, std::move(item));
    // Each extra copy is an item of its own with its own entry: 3 extra arrows make 4 entries on
    // the same cell.
    for (int extra = drawExtraCopies(itemRow(type).dropGroup); extra > 0; --extra) append(cell, Item::createItem(type));
    setModified();
}

void DropItemData::append(Cell cell, std::unique_ptr<Item> item) {
    item->save();
    if (list(cell, *item)) held_.push_back({cell, std::move(item)});
}

bool DropItemData::list(Cell cell, Item& item) {
    // Taken before `listId`, which grows `ids_`; the coordinates then stand at the same index as
    // the id.
    const std::size_t entry = ids_.size();
    if (!listId(ids_, capacity, item)) return false;
    xs_[entry] = static_cast<std::uint8_t>(cell.x);
    ys_[entry] = static_cast<std::uint8_t>(cell.y);
    return true;
}

std::vector<DropItemData::Drop> DropItemData::takeDrops() {
    return std::exchange(held_, {});
}

void DropItemData::onSave(ByteWriter& out) {
    if (savedOID() == 0) logDiagnostic("DropItemData::onSave  %d\n", savedOID());
    if (const GameRuntime* runtime = engineHoldingContents()) {
        ids_.clear();
        for (const Cell cell : gridCells) {
            for (const auto& item : runtime->getCell(cell)->pile) list(cell, *item);
        }
    }
    Ids ids = padded<capacity>(ids_);
    RecordWriter io(out);
    fields(io, ids);
}

template <typename Io>
void DropItemData::fields(Io& io, Ids& ids) {
    io.u8(xs_, ys_);
    io(ids);
}

bool DropItemData::onLoad(ByteReader& in) {
    Ids ids{};
    RecordReader io(in);
    fields(io, ids);
    for (std::size_t entry = 0; entry < capacity; ++entry) {
        const Cell cell{xs_[entry], ys_[entry]};
        auto item = load<Item>(ids[entry]);
        if (!item || !isOnGrid(cell)) continue;
        // `list` writes to `xs_` and `ys_` while the loop still reads them. From an empty list it
        // does not get ahead: if entry 0 is missing, entry 1 moves to place 0, and its own cell
        // has been read by then.
        list(cell, *item);
        held_.push_back({cell, std::move(item)});
    }
    return in.ok();
}

GasListData::GasListData() : PersistantObject(ObjectTypeCode::GasListData) {
    setModified();
}

GasListData::~GasListData() = default;

std::vector<std::unique_ptr<Gas>> GasListData::takeGases() {
    return std::exchange(held_, {});
}

void GasListData::onSave(ByteWriter& out) {
    if (savedOID() == 0) logDiagnostic("GasListData::onSave  %d\n", savedOID());
    if (const GameRuntime* runtime = engineHoldingContents()) {
        ids_.clear();
        for (const Cell cell : gridCells) {
            for (const auto& gas : runtime->getCell(cell)->gas) {
                // A cell may have empty gas places; they take up no entry.
                if (gas) listId(ids_, capacity, *gas);
            }
        }
    }
    Ids ids = padded<capacity>(ids_);
    RecordWriter io(out);
    io(ids);
}

bool GasListData::onLoad(ByteReader& in) {
    Ids ids{};
    RecordReader io(in);
    io(ids);
    for (const Oid id : ids) {
        auto gas = load<Gas>(id);
        if (!gas) continue;
        ids_.push_back(gas->savedOID());
        held_.push_back(std::move(gas));
    }
    return in.ok();
}

}  // namespace vorthane
