#pragma once

#include <array>
#include <memory>
#include <vector>

#include "state/persistant_object.h"
#include "support/cell.h"

// The lists of a floor's creatures, items and gases.
//
// A list owns its members only from their making or loading until floor entry takes them for the rules engine. From
// then on it is not kept up to date: it reads the engine each time it is saved. When neither holds the members, it
// writes the ids that it last knew, so a save at any moment of a floor entry loses nothing.

namespace vorthane {

class Actor;
class Gas;
class Item;

class ActorListData : public PersistantObject {
public:
    static constexpr int capacity = 50;

    ActorListData();
    ~ActorListData() override;

    /// Saves the creature and lists it. Answers false, leaving it with the caller, when the list is full.
    bool addActor(std::unique_ptr<Actor>& actor);
    std::vector<std::unique_ptr<Actor>> takeActors();

    /// How many more monsters may appear, and the action points until the next. Neither is saved.
    int getRespawnCount() const { return respawnCount_; }
    int getRespawnTime() const { return respawnTime_; }
    void setRespawnCount(int count);
    void setRespawnTime(int actionPoints);

    int getDataSize() const override { return capacity * 4; }
    void onSave(ByteWriter& out) override;
    bool onLoad(ByteReader& in) override;

private:
    /// The record: the ids of the creatures, `noOid` after the last.
    using Ids = std::array<Oid, capacity>;

    std::vector<std::unique_ptr<Actor>> held_;
    std::vector<Oid> ids_;
    int respawnCount_ = 0;
    int respawnTime_ = 0;
};

class DropItemData : public PersistantObject {
public:
    static constexpr int capacity = 512;

    struct Drop {
        Cell cell;
        std::unique_ptr<Item> item;
    };

    DropItemData();
    ~DropItemData() override;

    /// Lays an item on a floor that is being generated. Darts and arrows come with a few more of their kind.
    void createDropItem(Cell cell, std::unique_ptr<Item> item);
    const std::vector<Drop>& drops() const { return held_; }
    std::vector<Drop> takeDrops();

    int getDataSize() const override { return capacity * 6; }
    void onSave(ByteWriter& out) override;
    bool onLoad(ByteReader& in) override;

private:
    using Ids = std::array<Oid, capacity>;
    /// The record: the cells of the entries, then the ids of their items, `noOid` after the last. Both directions.
    template <typename Io>
    void fields(Io& io, Ids& ids);
    void append(Cell cell, std::unique_ptr<Item> item);
    bool list(Cell cell, Item& item);

    std::vector<Drop> held_;
    std::vector<Oid> ids_;
    std::array<std::uint8_t, capacity> xs_{};
    std::array<std::uint8_t, capacity> ys_{};
};

class GasListData : public PersistantObject {
public:
    static constexpr int capacity = 250;

    GasListData();
    ~GasListData() override;

    std::vector<std::unique_ptr<Gas>> takeGases();

    int getDataSize() const override { return capacity * 4; }
    void onSave(ByteWriter& out) override;
    bool onLoad(ByteReader& in) override;

private:
    /// The record: the ids of the gases, `noOid` after the last.
    using Ids = std::array<Oid, capacity>;

    std::vector<std::unique_ptr<Gas>> held_;
    std::vector<Oid> ids_;
};

}  // namespace vorthane
