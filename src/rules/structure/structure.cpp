/*
 * Keeps one fixture of the dungeon: its state, whether it can be walked and seen through, what it
 * holds and how it is saved. A new structure takes its defaults from the table row of its kind,
 * while a loaded one has them overwritten by `onLoad`. Rules change the fields, and
 * `resetStructureSprite` brings the picture in line with them. Without a sprite the calls go to a
 * silent view, so the rules run the same with no display.
 */
#include "rules/structure/structure.h"

#include "rules/hero/player.h"
#include "rules/item/item.h"
#include "rules/tables/structure_table.h"
#include "runtime/display/display.h"
#include "runtime/display/hud.h"
#include "runtime/display/map_view.h"
#include "runtime/display/structure_view.h"
#include "runtime/game_runtime.h"
#include "state/persistant_object_manager.h"
#include "support/bytes.h"
#include "support/enums.h"
#include "support/log.h"
#include "support/random.h"
#include "support/record_io.h"
#include "text/log.h"
#include "text/structure_use.h"

namespace vorthane {
namespace {

// Has to match what `fields` writes: seven values of four bytes and two of one make 30.
constexpr int recordSize = 30;
constexpr int drawScale = 100'000;

/// Traps are a little easier to notice than secret doors.
int rollSearchDifficulty(bool trap) {
    // The draw starts at 0, so traps get 12 to 26 and other hidden structures 14 to 28.
    return (trap ? 12 : 14) + rng::index(15, drawScale);
}

ItemPtr makeContents(StructureKind kind) {
    constexpr float armourChance = 0.45F;
    switch (kind) {
        case StructureKind::ItemPedestal: return Item::createDropItem(DropSourceKind::FineEquipment, true);
        case StructureKind::GlassChest: return Item::createDropItem(DropSourceKind::LockedChest, true);
        case StructureKind::EquipmentDisplay:
            return rng::chance(armourChance) ? Item::createRandomArmor(true) : Item::createRandomWeapon(true);
        default: return nullptr;
    }
}

// Guards the state read from a record. A new state has to be listed here too, or records that hold
// it are refused.
bool isValid(StructureState state) {
    using enum StructureState;
    return isOneOf(state, Fresh, Switched, UsedUp, Removed, Waiting, Burnt);
}

}  // namespace

Structure::Structure() : PersistantObject(ObjectTypeCode::Structure) {}

// `message` has two uses: the search difficulty of a hidden structure, or the text id of a sign
// for the rest. Members are initialised in the order of their declaration, so `kind` must be
// declared before whatever reads `info()`, and `hidden` before `message`.
Structure::Structure(StructureKind kind, Cell cell)
    : PersistantObject(ObjectTypeCode::Structure),
      kind(kind),
      cell(cell),
      open(info().open),
      blocksView(info().blocksView),
      hidden(info().hidden),
      message(hidden ? rollSearchDifficulty(isTrap()) : toInt(getSignMsg())),
      item(makeContents(kind)) {
    setModified();
}

// The item's picture hangs on the sprite, so it has to go first.
Structure::~Structure() {
    item.reset();
}

int Structure::getDataSize() const {
    return recordSize;
}

// Saving and loading share this list, so the order of the record cannot differ between them. The
// item goes in as an id, not as its contents.
template <typename Io>
void Structure::fields(Io& io, Oid& itemOid) {
    io(kind, state, cell.x, cell.y, open);
    io.u8(blocksView, hidden);
    io(message, itemOid);
}

void Structure::onSave(ByteWriter& writer) {
    if (savedOID() == 0) logDiagnostic("Structure::onSave  %d\n", savedOID());
    Oid itemOid = oidOf(item.get());
    RecordWriter io(writer);
    fields(io, itemOid);
}

bool Structure::onLoad(ByteReader& reader) {
    Oid itemOid = noOid;
    RecordReader io(reader);
    fields(io, itemOid);
    // The kind is checked before anything calls `info()`, which uses it to pick a table row. On a
    // refusal the fields have already been overwritten, so the object should not be used.
    if (!reader.ok() || !isInRange(toInt(kind), 0, structureKindCount - 1) || !isValid(state) || !isOnGrid(cell) ||
        !isInRange(open, Passage::Locked, Passage::Open)) {
        return false;
    }

    // No popup outlives a restart, and the next use must not be taken for its answer. A shop rests in this state.
    if (state == StructureState::Waiting && kind != StructureKind::Shop) state = StructureState::Fresh;
    item = PersistantObjectManager::getInstance().load<Item>(itemOid);
    return true;
}

const StructureKindInfo& Structure::info() const {
    return structureRow(kind);
}

StructureActivateType Structure::getActivateType() const {
    return info().activateType;
}

bool Structure::isCombustible() const {
    return info().combustible && state != StructureState::UsedUp;
}

bool Structure::isTrap() const {
    return isOneOf(getActivateType(), StructureActivateType::Trap, StructureActivateType::RearmingTrap);
}

bool Structure::isOpenedDoor() const {
    using enum StructureKind;
    // An opened `KeyDoor` is not counted here, although a closed one counts in `isLockedDoor`.
    return isWalkable() && isOneOf(kind, IronDoor, Door, SealedDoor);
}

bool Structure::isLockedDoor() const {
    using enum StructureKind;
    // A plain `Door` is missing from this list, so one that cannot be walked through is neither
    // opened nor locked by these two methods.
    return !isWalkable() &&
           isOneOf(kind, KeyDoor, IronDoor, Barricade, HiddenGate, Rubble, OreRubble, SecretDoor, SealedDoor);
}

bool Structure::isActivatable(bool refuseOpenedDoor) const {
    // A secret door is never activated: `setFound` opens it at the moment of discovery.
    if (kind == StructureKind::SecretDoor || (refuseOpenedDoor && isOpenedDoor())) return false;
    return isOneOf(state, StructureState::Fresh, StructureState::Switched, StructureState::Waiting);
}

void Structure::setFound() {
    hidden = false;
    view().setVisible(true);
    view().addFindSecretEffect();
    if (kind == StructureKind::SecretDoor) open = Passage::Open;
    setModified();
    hud().log(Text::LogStructureFound, kind);
}

void Structure::playActivationSound(ActivationSound which) const {
    const TextId sound = which == ActivationSound::Use ? info().useSound : info().failSound;
    if (sound != TextId::None) hud().playSound(sound);
}

StructureView& Structure::view() {
    // Stateless, so every structure can share it.
    static SilentStructureView silent;
    return sprite ? *sprite : silent;
}

// The first call creates the sprite and may run its visibility and item steps; later calls only
// reapply state and direction.
void Structure::resetStructureSprite() {
    if (sprite) {
        setStructureSpriteState();
        mapView().setDirection(*sprite);
        return;
    }

    sprite = mapView().addStructureSprite(*this);
    setStructureSpriteState();
    view().setVisible(isKnown());
    if (kind == StructureKind::ItemPedestal) view().setItem(1.0F);
    if (kind == StructureKind::EquipmentDisplay) view().setItem(2.0F);
}

void Structure::setStructureSpriteState() {
    // Fire overrides whatever the kind would show, so it is tested before the activation type. The
    // `true` here and below asks for the end state at once, without playing the change.
    if (state == StructureState::Burnt) return view().animateBurn(true);

    using enum StructureActivateType;
    switch (getActivateType()) {
        case KeyDoor:
        case Door:
        case Barrier:
            // A barricade that has become walkable is left out and gets no activation here.
            if (isWalkable() && kind != StructureKind::Barricade) view().animateActivation(true);
            break;
        case Lever:
            if (state == StructureState::Switched) view().animateActivation(true);
            break;
        case RearmingTrap: view().setVisible(isKnown()); break;
        case HiddenGate: view().setVisible(!hidden); break;
        case FalseChest:
            // Sets the fields again to the values that removal gave them, then hides the picture
            // without delay.
            if (isRemoved()) vanish(true);
            break;
        case AnimatedFigure:
            if (isRemoved()) view().animateDisappear(true);
            break;
        case None:
        case Pedestal:
        case Camp:
        case AlchemyTable:
        case Shop:
        case MessageStone: break;
        default:
            if (state == StructureState::UsedUp || isRemoved()) view().animateActivation(true);
    }
}

// Leaves a cell that can be walked and seen through. `hidden` becomes true so that `isKnown`
// answers no from then on.
void Structure::vanish(bool instant) {
    state = StructureState::Removed;
    open = Passage::Open;
    blocksView = false;
    hidden = true;
    view().animateDisappear(instant);
}

bool Structure::isKnown() const {
    return !hidden && GameRuntime::getInstance().getTileVisit(cell);
}

TextId Structure::getSignMsg() {
    constexpr int firstSeasonedFloor = 2;
    const Player* hero = Player::getInstance();
    // Without a hero the floor counts as 0 and draws from the early signs.
    const int floorIndex = hero ? hero->creatureLevel : 0;

    TextId local = TextId::None;
    if (isInRange(floorIndex, 15, 19)) local = Text::SignOssuary;
    if (isInRange(floorIndex, 20, 24)) local = Text::SignDrownedCourt;

    const TextId last = floorIndex < firstSeasonedFloor ? Text::SignLingering : Text::SignGlassChests;
    // Counts the ids from `SignFirst` to `last`, both included, so the general signs must stay
    // consecutive in the text table.
    const int general = toInt(last) - toInt(Text::SignFirst) + 1;
    // A local sign adds one chance equal to the others. With 30 general signs on floor 16 the draw
    // runs from 0 to 30, and 30 gives the ossuary sign.
    const int drawn = rng::index(general + (local == TextId::None ? 0 : 1), drawScale);
    return drawn < general ? Text::SignFirst + drawn : local;
}

}  // namespace vorthane
