#pragma once

#include <array>
#include <cstdint>

#include "rules/item/item_type.h"
#include "state/persistant_object.h"

namespace vorthane {

enum class IdentifyState : std::int8_t {
    Identified = 0,
    Ready = 1,  ///< Identified at the next check.
    Unknown = 2,
};

/// What the run knows of each item type.
class ItemIdentifiedList : public PersistantObject {
public:
    ItemIdentifiedList();

    /// By `ItemType`.
    std::array<IdentifyState, itemTypeCount> state{};

    int getDataSize() const override;
    void onSave(ByteWriter& out) override;
    bool onLoad(ByteReader& in) override;

private:
    /// The record in the layout of the open run file, for both directions.
    template <typename Io>
    void fields(Io& io);
};

}  // namespace vorthane
