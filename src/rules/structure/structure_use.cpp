/*
 * Carries out the use of a structure, from the check in activate to the saved result. activate
 * clears the user's old message, builds a short-lived StructureUse and calls run, which picks a
 * handler by the activate type in the structure table. The handlers for doors, levers, traps and
 * plants are here, along with the shared steps for spending, speaking, dropping, placing and
 * saving. Since the helper object is gone after one call, whatever must outlast a popup is kept in
 * the structure or on the user's sprite.
 */
#include "rules/structure/structure_use.h"

#include "rules/creature/actor.h"
#include "rules/item/item.h"
#include "rules/structure/structure.h"
#include "rules/tables/item_table.h"
#include "rules/tables/structure_table.h"
#include "runtime/display/actor_view.h"
#include "runtime/display/display.h"
#include "runtime/display/hud.h"
#include "runtime/display/structure_view.h"
#include "runtime/game_runtime.h"
#include "state/game_data.h"
#include "state/persistant_object_manager.h"
#include "support/random.h"
#include "text/structure_use.h"

namespace vorthane {
namespace {

constexpr float harvestChance = 0.5F;

// Asks both the record and the sprite, so that an idle pose never replaces a death that is already
// playing.
bool isOnItsFeet(const Actor& actor) {
    return !actor.isDyingOrDead() && actor.sprite().currentAction != ActionCode::Dying;
}

}  // namespace

bool Structure::activate(Actor& actor) {
    ActorView& user = actor.sprite();
    user.interactKind = kind;
    // Cleared before the check below, so a use that does nothing cannot leave the previous message
    // behind.
    user.pendingMessageText = TextId::None;
    user.pendingMessageArg = -1;
    // A hidden gate goes on regardless, because dropGate has its own answer for that case: it
    // stops the actor.
    if (!isActivatable(false) && kind != StructureKind::HiddenGate) return true;

    // Must come before run, which may change the kind; an unlocked key door, for one, becomes a
    // plain door.
    GameData::setFindSecret(kind, true);
    return StructureUse(*this, actor).run();
}

// The row is fetched once, so row_ keeps describing the kind the use began with even if a handler
// converts the structure.
StructureUse::StructureUse(Structure& structure, Actor& actor)
    : structure_(structure), row_(structure.info()), actor_(actor), runtime_(GameRuntime::getInstance()) {}

// Handlers called with break finish at once and the answer is true. Those called with return
// decide for themselves, since they may be waiting on a popup.
bool StructureUse::run() {
    using enum StructureActivateType;
    switch (row_.activateType) {
        case KeyDoor: unlockDoor(); break;
        case Door: swingDoor(); break;
        case Barrier: rattleBarrier(); break;
        case Lever: pullLever(); break;
        case HiddenGate: dropGate(); break;
        case Rubble: clearRubble(); break;
        case Grass: trampleGrass(); break;
        case Plant: crushPlant(); break;
        case Trap: fireTrap(); break;
        case RearmingTrap: fireRearmingTrap(); break;
        case Container: openContainer(); break;
        case LockedChest: unlockChest(); break;
        case OreRubble: digOreRubble(); break;
        case Pedestal: takeFromPedestal(); break;
        case Nest: disturbNest(); break;
        case MonsterChest: openMonsterChest(); break;
        case FalseChest: wakeMimic(); break;
        case MessageStone: readStone(); break;
        case Memorial: searchMemorial(); break;
        case BrightShrine: prayAtBrightShrine(); break;
        case DarkShrine: prayAtDarkShrine(); break;
        case LoreStatue: consultStatue(); break;
        case AppraisalAltar: appraise(); break;
        case GiftChest: return useGiftChest();
        case Transmuter: return useTransmuter();
        case Spring:
        case MurkySpring: return useSpring();
        case UpgradeStation:
        case SpellUpgradeStation: return useUpgradeStation();
        case Camp: hud().openCamp(structure_); return false;
        case AlchemyTable:
            playUseSound();
            hud().openCraftStation(structure_, row_.higherRate);
            return false;
        case Shop:
            structure_.state = StructureState::Waiting;
            hud().openSelectItem(SelectItemMode::Sell, &structure_, &actor_, nullptr, 1);
            break;
        case AnimatedFigure:
        case None: break;
    }
    return true;
}

// Doors

void StructureUse::unlockDoor() {
    if (structure_.isWalkable()) return;
    if (!spendRequiredItem()) return refuse(Text::LogDoorNeedsKey);

    openPassage();
    // A sealed door keeps its kind and lifts the gates of the floor. Any other becomes a plain
    // door, which from now on swings without a key.
    if (structure_.kind == StructureKind::SealedDoor) {
        raiseHiddenGates();
    } else {
        structure_.convertToOtherStructure(StructureKind::Door);
    }
    structure_.view().animateActivation(false);
    say(Text::LogDoorUnlocked);
    save();
}

// Searches the whole grid, because no link from door to gate is stored. Gates are only flagged as
// modified here; the save at the end of unlockDoor writes them.
void StructureUse::raiseHiddenGates() {
    for (int index = 0; index < gridCellCount; ++index) {
        Structure* gate = runtime_.getStructure(cellAtIndex(index));
        if (!gate || gate->kind != StructureKind::HiddenGate) continue;
        gate->vanish(true);
        gate->view().setVisible(false);
        gate->setModified();
        runtime_.setUpdateFOV();
    }
}

void StructureUse::swingDoor() {
    playUseSound();
    if (!structure_.isWalkable()) {
        openPassage();
        structure_.view().animateActivation(false);
    } else if (!runtime_.getActor(structure_.cell)) {
        // A door closes only on an empty cell; with someone in the doorway there is just the
        // sound. It ends up Blocked, not Locked, which is the passage of a closed plain door.
        structure_.open = Passage::Blocked;
        structure_.blocksView = true;
        structure_.view().animateCloseDoor();
    }
    save();
}

void StructureUse::rattleBarrier() {
    playUseSound();
    if (!structure_.isWalkable()) refuse(row_.refusal);
}

void StructureUse::pullLever() {
    playUseSound();
    // The state flips between Fresh and Switched, so a lever can be pulled without limit, and each
    // pull operates the iron doors. Saving last lets their changes be written in the same go.
    if (structure_.state == StructureState::Fresh) {
        structure_.state = StructureState::Switched;
        structure_.view().animateActivation(false);
    } else {
        structure_.state = StructureState::Fresh;
        structure_.view().animateCloseDoor();
    }
    runtime_.operateAllIronDoor();
    say(Text::LogIronDoorsMove);
    save();
}

void StructureUse::dropGate() {
    if (!structure_.isActivatable(false)) return actor_.stop();

    // The gate drops into view, shutting both the way and the line of sight. Its kind stays
    // HiddenGate, which is how raiseHiddenGates finds it later.
    structure_.hidden = false;
    structure_.open = Passage::Locked;
    structure_.blocksView = true;
    structure_.state = StructureState::UsedUp;
    structure_.view().setVisible(true);
    save();
}

void StructureUse::clearRubble() {
    // The tool is used up, not merely checked for.
    if (!spendRequiredItem()) return refuse(Text::LogRubbleNeedsPickaxe);
    openPassage();
    say(Text::LogRubbleCleared);
    useUp();
}

// Underfoot

void StructureUse::trampleGrass() {
    playUseSound();
    dropOnSpot(Item::createDropItem(row_.loot, false), structure_.cell);
    // Tells whoever stands on the cell, who need not be the user; there may be nobody.
    if (Actor* trampler = runtime_.getActor(structure_.cell)) trampler->onGrass();
    structure_.blocksView = false;
    // Removed instead of UsedUp, so that the cell counts as bare floor again. That is why useUp is
    // not called.
    structure_.state = StructureState::Removed;
    structure_.view().animateActivation(false);
    save();
}

void StructureUse::crushPlant() {
    playUseSound();
    runOperation(row_.operation, structure_.cell, nullptr);
    // Dropped after the operation, so the harvest is not yet on the ground while the plant's
    // effect runs.
    if (rng::chance(harvestChance)) dropOnSpot(Item::createItem(row_.harvest), structure_.cell);
    structure_.blocksView = false;
    structure_.state = StructureState::Removed;
    structure_.view().animateDisappear(false);
    save();
}

void StructureUse::fireTrap() {
    playUseSound();
    if (isOnItsFeet(actor_)) actor_.animate(ActionCode::Idle);
    runOperation(row_.operation, structure_.cell, nullptr);
    reveal();
    // Asked again because the operation may have killed the actor in the meantime.
    if (isOnItsFeet(actor_)) actor_.setIdle();
    useUp();
}

void StructureUse::fireRearmingTrap() {
    playUseSound();
    runOperation(row_.operation, structure_.cell, nullptr);
    reveal();
    // Without useUp the state does not change and the trap can fire again, so the animation and
    // the save are done here.
    structure_.view().animateActivation(false);
    actor_.setIdle();
    save();
}

// Shared steps

void StructureUse::playUseSound() const {
    structure_.playActivationSound(ActivationSound::Use);
}

// Takes the required item from the user's bag and plays the matching sound, so callers need no
// sound of their own. False means it was not carried or could not be removed. After true it is
// gone for good, and the caller has to deliver.
bool StructureUse::spendRequiredItem() {
    const Item* carried = actor_.haveItem(row_.requiredItem);
    const bool spent = carried && actor_.removeFromBag(*carried);
    structure_.playActivationSound(spent ? ActivationSound::Use : ActivationSound::Fail);
    return spent;
}

// Leaves the line on the user's sprite, where a later call in the same use overwrites it. Only the
// hero's line is also added at once.
void StructureUse::say(TextId line, int subject) {
    ActorView& user = actor_.sprite();
    user.pendingMessageText = line;
    user.pendingMessageArg = subject;
    if (actor_.isHero()) user.addTextLine();
}

void StructureUse::refuse(TextId reason) {
    actor_.stop();
    say(reason);
}

// Passage and sight change together here; animating and saving are left to the caller.
void StructureUse::openPassage() {
    structure_.open = Passage::Open;
    structure_.blocksView = false;
}

void StructureUse::reveal() {
    structure_.hidden = false;
    // A creature may spring a trap where the player has never been. The record is revealed anyway,
    // but the sprite shows only on a visited cell.
    if (runtime_.getTileVisit(structure_.cell)) structure_.view().setVisible(true);
}

// The common ending. It saves, so other changes to the record belong before it, and it overwrites
// the state, so handlers that need Switched or Removed call save instead.
void StructureUse::useUp() {
    structure_.state = StructureState::UsedUp;
    structure_.view().animateActivation(false);
    save();
}

void StructureUse::save() {
    // The flag has to be set first, as the manager writes only modified objects. Others flagged
    // during the use are written too.
    structure_.setModified();
    PersistantObjectManager::getInstance().saveAllModifiedObjects();
}

// The item lands at the user's cell, not in the bag; the structure's cell is passed along as well.
void StructureUse::dropOnActor(ItemPtr item) {
    if (item) runtime_.dropItem(actor_.cell, std::move(item), DropStyle::Dropped, structure_.cell);
}

void StructureUse::dropOnSpot(ItemPtr item, Cell spot) {
    if (item) runtime_.dropItem(spot, std::move(item), DropStyle::Dropped);
}

void StructureUse::placeCreatureNearby(ActorKind kind) {
    // The structure's own cell is the fallback when no neighbour is free; placeCreature then gives
    // up if someone stands there.
    placeCreature(runtime_.getAdjacentEmptyTile(structure_.cell, structure_.cell, 1), kind);
}

void StructureUse::placeCreature(Cell cell, ActorKind kind) {
    if (runtime_.getActor(cell)) return;
    if (Actor* creature = runtime_.addActor(cell, kind)) creature->actionState = ActionState::Ready;
}

// The item is only lent for the call and stays with the caller. Whoever set off the structure
// counts as the user of the operation.
void StructureUse::runOperation(OperationId operation, Cell cell, Item* item) {
    runtime_.runItemOperation(operation, {.user = &actor_, .cell = cell, .item = item, .targeted = true});
}

// Owns the potion, which is destroyed once its effect has run. Null is allowed, as when nothing
// was poured into a spring.
void StructureUse::applyPotion(ItemPtr potion) {
    if (potion) runOperation(potion->row().eatOperation, actor_.cell, potion.get());
}

void StructureUse::healModestly() {
    // Three tenths of the maximum: 50 hit points give a heal of 15.
    actor_.heal(actor_.stats.hpMax * 3 / 10);
    actor_.sprite().addEffect("effect_Heal_ground.csb", 0.5F, EffectAnchor::Ground);
}

}  // namespace vorthane
