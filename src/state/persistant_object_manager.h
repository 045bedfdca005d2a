#pragma once

#include <map>
#include <memory>
#include <vector>

#include "state/game_mode.h"
#include "state/persistant_object.h"

namespace vorthane {

class PagingFile;

/// Loads and saves the objects of the current mode's run. After a kill or a full disk at any instant, the run loads
/// as it stood at the last completed `flush`.
class PersistantObjectManager {
    struct Key {};

public:
    /// Follows the account's game mode: after a change, the old mode's objects are saved and the other file opened.
    static PersistantObjectManager& getInstance();

    /// Saves what is modified, closes the run file and opens it anew.
    static void create();

    /// Saves what is modified and closes the run file.
    static void destroyInstance();

    explicit PersistantObjectManager(Key);
    ~PersistantObjectManager();

    /// The object at `oid`, or null when the record is unreadable, damaged, of another class than `T`, or refers back
    /// to one that is still being loaded. `noOid` gives null too.
    template <typename T>
    std::unique_ptr<T> load(Oid oid) {
        const auto isT = [](const PersistantObject& object) { return dynamic_cast<const T*>(&object) != nullptr; };
        return std::unique_ptr<T>(static_cast<T*>(loadObject(oid, isT).release()));
    }

    using ClassCheck = bool (*)(const PersistantObject&);
    std::unique_ptr<PersistantObject> loadObject(Oid oid, ClassCheck isExpected = nullptr);

    /// Writes one record, giving the object its id when it has none.
    void saveObject(PersistantObject& object, bool leaveModifiedSet = true);

    /// Writes every modified object, in the order in which they changed, and flushes.
    void saveAllModifiedObjects();

    /// Makes everything written so far the state that a restart finds.
    void flush();

    /// Reopens the current mode's file, forgetting unsaved changes.
    void reset();

    /// Empties the current mode's run file for a new run, whose first object will have the id 0.
    void clearAllObjects();

    /// Keeps an unreadable run file under another name and goes on without it.
    void setRunFileAside();

    bool hasRunFile() const;

    /// The layout of the open file. An old file keeps its layout until a new run replaces it.
    SaveFormatVersion version() const { return version_; }

    void addModifiedObjectList(PersistantObject& object);

    /// Safe at any time: with no manager there is no list.
    static void removeModifiedObjectList(PersistantObject& object);

private:
    /// Far beyond what thirty floors fill. A counter past it is not believed.
    static constexpr Oid largestRunFile = 1 << 30;

    void followGameMode();
    void keepCounterAhead();
    void forgetModifiedObjects();
    std::unique_ptr<PersistantObject> readRecord(Oid oid, ClassCheck isExpected);

    std::unique_ptr<PagingFile> file_;
    GameMode mode_ = GameMode::Normal;
    GameMode followedMode_ = GameMode::Normal;
    SaveFormatVersion version_ = SaveFormatVersion::V1200;
    std::map<std::uint64_t, PersistantObject*> modified_;
    std::uint64_t lastTicket_ = 0;
    std::vector<Oid> loading_;
};

/// An object of the class with that code, ready for `onLoad`; null for an unknown code.
std::unique_ptr<PersistantObject> createBlankObject(ObjectTypeCode code);

}  // namespace vorthane
