#include "state/map_visit_table_data.h"

#include "support/bytes.h"
#include "support/log.h"

namespace vorthane {

MapVisitTableData::MapVisitTableData() : PersistantObject(ObjectTypeCode::MapVisitTableData) {
    setModified();
}

void MapVisitTableData::onSave(ByteWriter& out) {
    if (savedOID() == 0) logDiagnostic("MapVisitTableData::onSave  %d\n", savedOID());
    out.i8s(visited_);
}

bool MapVisitTableData::onLoad(ByteReader& in) {
    in.i8s(visited_);
    return in.ok();
}

}  // namespace vorthane
