#pragma once

#include <cstdint>
#include <memory>

#include "rules/structure/structure_kind.h"
#include "state/persistant_object.h"
#include "state/text_id.h"
#include "support/cell.h"

namespace vorthane {

class Actor;
class Item;
class StructureView;
struct StructureKindInfo;

/// Which of a kind's two sounds to play.
enum class ActivationSound { Use, Fail };

/// One piece of dungeon furniture on one cell: a door, a chest, a trap, a tuft of grass.
/// Whoever changes a public field calls `setModified`.
class Structure : public PersistantObject {
public:
    /// An empty record for the object loader.
    Structure();
    /// A fresh structure, with the item that its kind starts with. Its sprite is made when it is put on the grid.
    Structure(StructureKind kind, Cell cell);
    ~Structure() override;

    int getDataSize() const override;
    void onSave(ByteWriter& writer) override;
    bool onLoad(ByteReader& reader) override;

    /// The row of the structure table for the current kind.
    const StructureKindInfo& info() const;
    StructureActivateType getActivateType() const;

    bool isBlockView() const { return blocksView; }
    bool isHidden() const { return hidden; }
    bool isWalkable() const { return open == Passage::Open; }
    /// Nothing is left of it: things may be placed on its cell.
    bool isRemoved() const { return state == StructureState::Removed; }
    bool isCombustible() const;
    bool isTrap() const;
    bool isOpenedDoor() const;
    bool isLockedDoor() const;
    /// Whether using it can still do anything. With `refuseOpenedDoor`, an open door counts as a mere doorway.
    bool isActivatable(bool refuseOpenedDoor) const;

    /// The unhide value that finds this structure without searching. Meaningful only while it is hidden.
    int searchDifficulty() const { return message; }

    /// Uses the structure. Answers false when a popup now waits for the player, and will call this again.
    bool activate(Actor& actor);
    /// Reveals a hidden structure and says so in the message log; a secret door opens.
    void setFound();
    /// Changes the kind alone: passage, sight and state stay as they are.
    void convertToOtherStructure(StructureKind newKind) { kind = newKind; }
    /// Leaves the cell as bare floor, with nothing to see or find. `instant` skips the animation.
    void vanish(bool instant);
    void playActivationSound(ActivationSound which) const;

    /// The sprite, or a view that does nothing while the floor is not shown.
    StructureView& view();
    /// Makes the sprite if there is none, and brings it into line with the record.
    void resetStructureSprite();
    /// Jumps the sprite to the look that the state calls for.
    void setStructureSpriteState();

    /// A random message for a stone on the hero's floor.
    static TextId getSignMsg();

    StructureKind kind = StructureKind::None;
    StructureState state = StructureState::Fresh;
    Cell cell{0, 0};
    Passage open = Passage::Blocked;
    bool blocksView = false;
    bool hidden = false;
    /// The search difficulty of a structure made hidden; otherwise the text id that a message stone shows.
    std::int32_t message = 0;
    /// What a pedestal or chest holds, or the potion poured into a spring.
    std::unique_ptr<Item> item;
    /// Null while the floor is not shown.
    std::unique_ptr<StructureView> sprite;

private:
    /// On an explored cell, and not hidden.
    bool isKnown() const;

    /// The record, for both directions. The item goes by its id.
    template <typename Io>
    void fields(Io& io, Oid& itemOid);
};

}  // namespace vorthane
