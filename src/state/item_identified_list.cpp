#include "state/item_identified_list.h"

#include <algorithm>
#include <span>

#include "state/persistant_object_manager.h"
#include "support/bytes.h"
#include "support/enums.h"
#include "support/log.h"

namespace vorthane {

ItemIdentifiedList::ItemIdentifiedList() : PersistantObject(ObjectTypeCode::ItemIdentifiedList) {
    state.fill(IdentifyState::Unknown);
    setModified();
}

int ItemIdentifiedList::getDataSize() const {
    // The last item type is younger than the older formats.
    const bool hasLastType = PersistantObjectManager::getInstance().version() >= SaveFormatVersion::V1200;
    return hasLastType ? itemTypeCount : itemTypeCount - 1;
}

void ItemIdentifiedList::onSave(ByteWriter& out) {
    if (savedOID() == 0) logDiagnostic("ItemIdentifierList::onSave  %d\n", savedOID());
    out.i8s(std::span(state).first(static_cast<std::size_t>(getDataSize())));
}

bool ItemIdentifiedList::onLoad(ByteReader& in) {
    in.i8s(std::span(state).first(static_cast<std::size_t>(getDataSize())));
    return in.ok() && std::ranges::all_of(state, [](IdentifyState entry) {
               return isInRange(entry, IdentifyState::Identified, IdentifyState::Unknown);
           });
}

}  // namespace vorthane
