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

/// The first byte from `at` on that is not 0, or `end` when there is none; empty when a page cannot be read.
std::optional<Oid> skipZeros(PagingFile& file, Oid at, Oid end) {
    while (at < end) {
        const int length = std::min(end - at, PagingFile::pageSize - at % PagingFile::pageSize);
        const auto bytes = file.read(at, length);
        if (!bytes) return std::nullopt;
        const auto found = std::ranges::find_if(*bytes, [](std::uint8_t byte) { return byte != 0; });
        if (found != bytes->end()) return at + static_cast<Oid>(found - bytes->begin());
        at += length;
    }
    return end;
}

/// Where the last record of the file ends. Records lie end to end from address 0, in the order in which they got their
/// ids, but for stretches of zeros that a lost counter skipped. Only the run's first record has the type code 0, so
/// after it a record begins at the first byte that is not 0. A record may end in zeros, so the zeros behind a record
/// do not tell whether it is the last. Empty when a page cannot be read or a type code is unknown.
std::optional<Oid> endOfRecords(PagingFile& file) {
    std::array<int, toIndex(ObjectTypeCode::ActorListData) + 1> sizes{};
    const Oid end = file.storedEnd();
    Oid at = 0;
    while (at < end) {
        const auto start = at == 0 ? std::optional(at) : skipZeros(file, at, end);
        if (!start) return std::nullopt;
        if (*start == end) return at;

        const auto code = file.read(*start, typeCodeSize);
        if (!code) return std::nullopt;
        const int value = ByteReader(*code).i32();
        if (!isInRange(value, 0, static_cast<int>(sizes.size()) - 1)) return std::nullopt;
        int& size = sizes[value];
        if (size == 0) size = createBlankObject(ObjectTypeCode{value})->getDataSize();
        at = *start + typeCodeSize + size;
    }
    return at;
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

/// The counter lives in the account file, which may have been lost, damaged, or reset for a run that never began. It
/// is believed only where it lies behind every record; a file that cannot be walked is passed by whole.
void PersistantObjectManager::keepCounterAhead() {
    Oid& next = ProgressInfo::getInstance().nextOID[toIndex(mode_)];
    const Oid end = endOfRecords(*file_).value_or(file_->storedEnd());
    if (!isInRange(next, end, largestRunFile)) next = end;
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
