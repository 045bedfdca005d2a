#pragma once

#include <array>
#include <span>

#include "rules/creature/actor_kind.h"
#include "rules/item/drop_source_kind.h"
#include "rules/item/item_type.h"
#include "rules/structure/structure_kind.h"
#include "runtime/operations/operation_id.h"
#include "state/text_id.h"

namespace vorthane {

/// Everything that all structures of one kind have in common.
struct StructureKindInfo {
    StructureKind kind = StructureKind::None;
    StructureActivateType activateType = StructureActivateType::None;

    // Words and looks.
    TextId nameText = TextId::None;
    /// Picks between the two wordings of a log line that names the structure.
    bool nameForm = true;
    TextId descriptionText = TextId::None;
    /// The layouts behind, before and under whoever is on the cell. For a figure: its skeleton, then its skin.
    std::array<TextId, 3> layerText{TextId::None, TextId::None, TextId::None};
    /// The sign with which the sprite is mirrored to face away from a wall.
    int direction = 1;

    // What a new structure starts with.
    Passage open = Passage::Blocked;
    bool blocksView = false;
    bool hidden = false;

    bool combustible = false;
    /// Using it counts towards the secrets that the account has found.
    bool discoverable = true;
    TextId useSound = TextId::None;
    /// Played when the key or tool is missing.
    TextId failSound = TextId::None;

    // What its use works with; each activate type reads the few that concern it.
    /// The key, tool or fuel that one use consumes.
    ItemType requiredItem = ItemType::None;
    /// The herb that a plant may leave.
    ItemType harvest = ItemType::None;
    OperationId operation = OperationId::None;
    /// Who comes out of a nest.
    ActorKind creature = ActorKind::None;
    DropSourceKind loot = DropSourceKind::None;
    /// Why a barrier cannot be opened by hand.
    TextId refusal = TextId::None;
    /// A container that leaves its cell free, with the loot lying on it.
    bool shatters = false;
    /// An alchemy table that brews at the better rate.
    bool higherRate = false;
};

/// The row of a kind, which must be valid.
const StructureKindInfo& structureRow(StructureKind kind);

/// Every row, in the order of the kinds.
std::span<const StructureKindInfo> structureRows();

}  // namespace vorthane
