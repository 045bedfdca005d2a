#include "state/persistant_object_manager.h"

#include <algorithm>
#include <utility>

#include "state/paging_file.h"
#include "state/progress_info.h"

namespace vorthane {
namespace {

struct RunFile {
    GameMode mode;
    const char* name;
    SaveFormatVersion version;
};

/// A mode's run is in the first of its files that exists, or else in the newest.
constexpr std::array<RunFile, 5> runFiles{{
    {GameMode::Normal, "gamedata2.dat", SaveFormatVersion::V1000},
    {GameMode::Normal, "gamedata3.dat", SaveFormatVersion::V1100},
    {GameMode::Normal, "gamedata5.dat", SaveFormatVersion::V1200},
    {GameMode::Hard, "gamedata4.dat", SaveFormatVersion::V1100},
    {GameMode::Hard, "gamedata6.dat", SaveFormatVersion::V1200},
}};

constexpr int typeCodeSize = 4;

std::unique_ptr<PersistantObjectManager> instance;

const RunFile& findRunFile(GameMode mode) {
    for (const RunFile& file : runFiles) {
        if (file.mode != mode) continue;
        if (file.version == SaveFormatVersion::V1200 || PagingFile::isExistDataFileStatic(file.name)) return file;
    }
    fatal("there is no run file for game mode " + std::to_string(toInt(mode)));
}

/// Whether the file has no record at or beyond an address. Every record has some byte that is not 0.
bool isFreeFrom(PagingFile& file, Oid address) {
    const int length = file.storedEnd() - address;
    if (length <= 0) return true;
    if (length >= PagingFile::pageSize) return false;
    const auto tail = file.read(address, length);
    return tail && std::ranges::count(*tail, 0) == length;
}

}  // namespace

PersistantObjectManager& PersistantObjectManager::getInstance() {
    if (!instance) create();
    instance->followGameMode();
    return *instance;
}

void PersistantObjectManager::create() {
    destroyInstance();
    instance = std::make_unique<PersistantObjectManager>(Key());
    instance->reset();
}

void PersistantObjectManager::destroyInstance() {
    if (instance) instance->saveAllModifiedObjects();
    instance.reset();
}

PersistantObjectManager::PersistantObjectManager(Key) {}

PersistantObjectManager::~PersistantObjectManager() {
    forgetModifiedObjects();
}

void PersistantObjectManager::followGameMode() {
    if (followedMode_ == currentGameMode()) return;
    // Set first: the objects saved here ask for the manager again, and must find the old mode's file still open.
    followedMode_ = currentGameMode();
    saveAllModifiedObjects();
    reset();
}

void PersistantObjectManager::reset() {
    forgetModifiedObjects();
    file_.reset();

    mode_ = followedMode_ = currentGameMode();
    const RunFile& runFile = findRunFile(mode_);
    file_ = std::make_unique<PagingFile>(runFile.name);
    version_ = runFile.version;
    keepCounterAhead();
}

/// The counter lives in the account file, which may have been lost, or reset for a run that never began.
void PersistantObjectManager::keepCounterAhead() {
    Oid& next = ProgressInfo::getInstance().nextOID[toIndex(mode_)];
    if (!isInRange(next, 0, largestRunFile) || !isFreeFrom(*file_, next)) next = file_->storedEnd();
}

void PersistantObjectManager::clearAllObjects() {
    file_->clearAllPage();
    for (const RunFile& file : runFiles) {
        if (file.mode == mode_) PagingFile::deleteDataFileStatic(file.name);
    }
    ProgressInfo::getInstance().resetOID();
    reset();
}

void PersistantObjectManager::setRunFileAside() {
    file_->setAside();
    reset();
}

bool PersistantObjectManager::hasRunFile() const {
    return file_->isExistDataFile();
}

std::unique_ptr<PersistantObject> PersistantObjectManager::loadObject(Oid oid, ClassCheck isExpected) {
    if (oid < 0 || std::ranges::count(loading_, oid) > 0) return nullptr;
    loading_.push_back(oid);
    auto object = readRecord(oid, isExpected);
    loading_.pop_back();
    return object;
}

std::unique_ptr<PersistantObject> PersistantObjectManager::readRecord(Oid oid, ClassCheck isExpected) {
    const auto typeCode = file_->read(oid, typeCodeSize);
    if (!typeCode) return nullptr;
    auto object = createBlankObject(ObjectTypeCode{ByteReader(*typeCode).i32()});
    if (!object || (isExpected && !isExpected(*object))) return nullptr;

    object->oid_ = oid;
    const auto record = file_->read(oid + typeCodeSize, object->getDataSize());
    if (!record) return nullptr;
    ByteReader in(*record);
    if (!object->onLoad(in) || !in.ok()) return nullptr;

    removeModifiedObjectList(*object);
    return object;
}

void PersistantObjectManager::saveObject(PersistantObject& object, bool leaveModifiedSet) {
    const int size = typeCodeSize + object.getDataSize();
    if (object.oid_ == noOid) {
        ProgressInfo& account = ProgressInfo::getInstance();
        Oid& next = account.nextOID[toIndex(mode_)];
        object.oid_ = next;
        next += size;
        account.saveNextOID();
    }

    ByteWriter out;
    out.i32(object.typeCode());
    object.onSave(out);
    if (std::ssize(out.data()) != size) {
        fatal("a record of type " + std::to_string(toInt(object.typeCode())) + " has the wrong length");
    }
    file_->write(object.oid_, out.data());
    if (leaveModifiedSet) removeModifiedObjectList(object);
}

void PersistantObjectManager::saveAllModifiedObjects() {
    while (!modified_.empty()) saveObject(*modified_.begin()->second);
    flush();
}

void PersistantObjectManager::flush() {
    file_->saveAllPages();
}

void PersistantObjectManager::addModifiedObjectList(PersistantObject& object) {
    if (object.isModified()) return;
    object.modifiedTicket_ = ++lastTicket_;
    modified_.emplace(lastTicket_, &object);
}

void PersistantObjectManager::removeModifiedObjectList(PersistantObject& object) {
    if (object.isModified()) instance->modified_.erase(std::exchange(object.modifiedTicket_, 0));
}

void PersistantObjectManager::forgetModifiedObjects() {
    for (const auto& [ticket, object] : modified_) object->modifiedTicket_ = 0;
    modified_.clear();
}

}  // namespace vorthane
