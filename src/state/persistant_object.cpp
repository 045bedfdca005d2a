/*
 * Hands an object's changes, saves and end over to `PersistantObjectManager`, which keeps the
 * queue.
 */
#include "state/persistant_object.h"

#include "state/persistant_object_manager.h"
#include "support/log.h"

namespace vorthane {

PersistantObject::~PersistantObject() {
    PersistantObjectManager::removeModifiedObjectList(*this);
}

void PersistantObject::setModified() {
    PersistantObjectManager::getInstance().addModifiedObjectList(*this);
}

void PersistantObject::save() {
    logDiagnostic("save %d\n", oid_);
    PersistantObjectManager::getInstance().saveObject(*this);
}

Oid PersistantObject::getOID() {
    // Saving assigns the id, so a record can refer to an object not yet written.
    if (oid_ == noOid) save();
    return oid_;
}

}  // namespace vorthane
