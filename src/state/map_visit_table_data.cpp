/*
 * Stores the seen cells of a floor as one byte each, with saving and loading sharing `fields` so
 * that their layouts cannot drift apart.
 */
#include "state/map_visit_table_data.h"

#include "support/bytes.h"
#include "support/log.h"
#include "support/record_io.h"

namespace vorthane {

MapVisitTableData::MapVisitTableData() : PersistantObject(ObjectTypeCode::MapVisitTableData) {
    setModified();
}

void MapVisitTableData::onSave(ByteWriter& out) {
    if (savedOID() == 0) logDiagnostic("MapVisitTableData::onSave  %d\n", savedOID());
    RecordWriter io(out);
    fields(io);
}

bool MapVisitTableData::onLoad(ByteReader& in) {
    RecordReader io(in);
    fields(io);
    return in.ok();
}

}  // namespace vorthane
