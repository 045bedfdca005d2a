#pragma once

#include <cstdint>

namespace vorthane {

class ByteReader;
class ByteWriter;

/// The byte address of an object's record in the run file.
using Oid = std::int32_t;
inline constexpr Oid noOid = -1;

/// The first four bytes of every record: the class that reads the rest.
enum class ObjectTypeCode : std::int32_t {
    None = -1,
    GameData = 0,
    Player = 1,
    Monster = 2,
    SummonedActor = 3,
    Item = 4,
    GroundLevelData = 5,
    Flame = 6,
    ToxicGas = 7,
    SleepGas = 8,
    RegenGas = 9,
    NoDamageGas = 10,
    StunGas = 11,
    Structure = 12,
    ItemIdentifiedList = 13,
    MapVisitTableData = 14,
    DropItemData = 15,
    GasListData = 16,
    Bag = 17,
    ActorListData = 18,
};

/// The layouts that save files have had. Run files end at 1200; the account file goes on to 1300.
enum class SaveFormatVersion : std::int32_t { V999 = 999, V1000 = 1000, V1100 = 1100, V1200 = 1200, V1300 = 1300 };

/// A persistent object (the class keeps its old spelling): anything of a run that survives a restart. It is stored as
/// one record of fixed length, which never moves.
class PersistantObject {
public:
    explicit PersistantObject(ObjectTypeCode typeCode) : typeCode_(typeCode) {}
    PersistantObject(const PersistantObject&) = delete;
    PersistantObject& operator=(const PersistantObject&) = delete;

    /// Forgets any unsaved change: deleting never writes.
    virtual ~PersistantObject();

    /// The length of the record, without its type code.
    virtual int getDataSize() const = 0;

    /// Writes exactly `getDataSize()` bytes. Objects referred to may be saved on the way, to learn their ids.
    virtual void onSave(ByteWriter& out) = 0;

    /// Reads the record and loads what it refers to. False when it cannot be trusted; the object is then discarded.
    [[nodiscard]] virtual bool onLoad(ByteReader& in) = 0;

    /// Queues the object for the next save. Follows every change to a saved field.
    void setModified();
    bool isModified() const { return modifiedTicket_ != 0; }

    /// Writes the record now.
    void save();

    /// The object's id; one that has none is saved first.
    Oid getOID();

    /// The id as it stands: `noOid` until the first save.
    Oid savedOID() const { return oid_; }
    ObjectTypeCode typeCode() const { return typeCode_; }

private:
    friend class PersistantObjectManager;

    Oid oid_ = noOid;
    ObjectTypeCode typeCode_;
    /// The object's place in the queue of modified objects; 0 when it is not in it.
    std::uint64_t modifiedTicket_ = 0;
};

/// How a record refers to an object that may be absent.
inline Oid oidOf(PersistantObject* object) {
    return object ? object->getOID() : noOid;
}

}  // namespace vorthane
