/*
 * Keeps one identification state per item type and stores each as a byte. The version of the open
 * run file decides how many are stored, and `getDataSize` supplies that number to both saving and
 * loading.
 */
#include "state/item_identified_list.h"

#include <algorithm>
#include <span>

#include "state/persistant_object_manager.h"
#include "support/bytes.h"
#include "support/enums.h"
#include "support/log.h"
#include "support/record_io.h"

namespace vorthane {
namespace {

// How many item types each layout holds: the last type is younger than the older run files.
constexpr int newestLayoutTypes = 468;
constexpr int olderLayoutTypes = 467;
static_assert(newestLayoutTypes == itemTypeCount, "a new item type needs a new layout of the run file");

}  // namespace

ItemIdentifiedList::ItemIdentifiedList() : PersistantObject(ObjectTypeCode::ItemIdentifiedList) {
    // This also serves older files: their 467 entries leave the last type untouched, so it stays
    // `Unknown` after loading.
    state.fill(IdentifyState::Unknown);
    setModified();
}

int ItemIdentifiedList::getDataSize() const {
    const bool isNewest = PersistantObjectManager::getInstance().version() >= SaveFormatVersion::V1200;
    return isNewest ? newestLayoutTypes : olderLayoutTypes;
}

template <typename Io>
void ItemIdentifiedList::fields(Io& io) {
    io.i8(std::span(state).first(static_cast<std::size_t>(getDataSize())));
}

void ItemIdentifiedList::onSave(ByteWriter& out) {
    if (savedOID() == 0) logDiagnostic("ItemIdentifierList::onSave  %d\n", savedOID());
    RecordWriter io(out);
    fields(io);
}

bool ItemIdentifiedList::onLoad(ByteReader& in) {
    RecordReader io(in);
    fields(io);
    // Checks all 468 entries, including one that an older file did not supply.
    return in.ok() && std::ranges::all_of(state, [](IdentifyState entry) {
               return isInRange(entry, IdentifyState::Identified, IdentifyState::Unknown);
           });
}

}  // namespace vorthane
