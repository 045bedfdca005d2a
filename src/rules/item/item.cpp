/*
 * Saves, loads, copies and compares items, and plays their landing animations on the map. A single
 * list of fields, `itemFields`, serves saving, loading and cloning alike, so the three cannot
 * drift apart. Saves use the layout that the version of the open save calls for, while
 * `writeRecord` and `readRecord` keep to the newest. Both ways of reading end in `isSound`, which
 * must accept the values before the item is used. `equal` decides which items share a stack in a
 * bag, and `ItemMatch` describes an item to search for.
 */
#include "rules/item/item.h"

#include <algorithm>
#include <cstdint>

#include "rules/tables/item_table.h"
#include "runtime/display/display.h"
#include "runtime/display/hud.h"
#include "runtime/display/item_view.h"
#include "state/persistant_object_manager.h"
#include "support/bytes.h"
#include "support/enums.h"
#include "support/log.h"
#include "support/record_io.h"
#include "text/log.h"

namespace vorthane {
namespace {

// Larger than the old record by the 4 bytes of the maximum durability.
constexpr int recordSize = 82;
/// Before items kept a maximum durability of their own.
constexpr int oldRecordSize = 78;
constexpr int highestTier = 5;
/// Far beyond any level that play reaches, and far short of overflowing the formulas that use it.
constexpr int levelLimit = 1000;

/// The two layouts of the record.
enum class ItemLayout { WithoutMaxDurability, Newest };

// Asks for the version of the open save each time, so that the size, the writing and the reading
// of a record agree.
ItemLayout openLayout() {
    const bool keepsMaxDurability = PersistantObjectManager::getInstance().version() >= SaveFormatVersion::V1100;
    return keepsMaxDurability ? ItemLayout::Newest : ItemLayout::WithoutMaxDurability;
}

// Refuses values that a damaged record could bring in. `BlessState::Any` fails the range, as it is
// meant for searches only, and the -1 allowed for enchants is `Enchant::None`. Gold is exempt from
// the level limit because its `upgradeLevel` is an amount of coins.
bool isSound(const Item& item) {
    const auto isKnownEnchant = [](Enchant enchant) { return isInRange(toInt(enchant), -1, enchantCount - 1); };
    return isValidItemType(item.type) && std::ranges::all_of(item.enchants, isKnownEnchant) &&
           isInRange(item.blessState, BlessState::Cursed, BlessState::Blessed) &&
           isInRange(item.tier, ItemRow::noTier, highestTier) &&
           (item.isGold() || isInRange(item.upgradeLevel, -levelLimit, levelLimit));
}

/// The record of an item, for both directions and for a const item as well, so that a clone is made by way of it.
template <typename Io, typename Self>
void itemFields(Io& io, Self& item, ItemLayout layout) {
    // The order of these calls is the format of the record, so reordering or inserting fields
    // makes existing saves unreadable. The maximum durability stands last, which makes the old
    // layout a plain beginning of the new one.
    io(item.type, item.upgradeLevel, item.enchants, item.durability, item.blessState, item.equipTime, item.shieldCharge,
       item.shieldPoints, item.spareCounter, item.hideCounter);
    io.u8(item.identified);
    io(item.requiredStrength, item.tier, item.classRate);
    io.words(item.options);
    io(item.operationValue);
    io.u8(item.firstPickup);
    if (layout == ItemLayout::Newest) io(item.maxDurability);
}

struct LandingAnimations {
    std::string_view drop;
    std::string_view throwEnd;
    float dropSeconds = 1;
};

// Consumables share the answer after the switch, with the default length of one second. Coins have
// the same animation for a drop and for the end of a throw.
LandingAnimations landingAnimationsOf(const Item& item) {
    switch (item.row().dropAnimation) {
        case DropAnimationKind::Equipment: return {"ani_drop_equip", "ani_throw_end_equip"};
        case DropAnimationKind::Armor: return {"ani_drop_armor", "ani_throw_end_armor"};
        case DropAnimationKind::Scroll: return {"ani_drop_scroll", "ani_throw_end_scroll", 1.66F};
        case DropAnimationKind::Coin: return {"ani_drop_coin", "ani_drop_coin", 1.5666667F};
        case DropAnimationKind::Consumable: break;
    }
    return {"ani_drop_consume", "ani_throw_end_con"};
}

// An empty wish accepts any value.
template <typename T>
bool allows(const std::optional<T>& wanted, const T& value) {
    return !wanted || *wanted == value;
}

}  // namespace

Item::Item() : PersistantObject(ObjectTypeCode::Item) {}

Item::~Item() = default;

int Item::getItemDataSize(bool newest) {
    // With `newest` set, the answer is 82 whatever save is open.
    return newest || openLayout() == ItemLayout::Newest ? recordSize : oldRecordSize;
}

int Item::getDataSize() const {
    return getItemDataSize(false);
}

// An item without an id is reported but still written.
void Item::onSave(ByteWriter& out) {
    if (savedOID() == 0) logDiagnostic("Item::onSave  %d\n", savedOID());
    RecordWriter io(out);
    itemFields(io, *this, openLayout());
}

// The fields are read straight into this item, so after a false result it holds unchecked values
// and must be discarded.
bool Item::onLoad(ByteReader& in) {
    const ItemLayout layout = openLayout();
    RecordReader io(in);
    itemFields(io, *this, layout);
    if (!in.ok() || !isSound(*this)) return false;
    // The old layout has no such field, so the table's value stands in. This has to wait for
    // `isSound`, since `row()` depends on a valid type.
    if (layout == ItemLayout::WithoutMaxDurability) maxDurability = row().maxDurability;
    return true;
}

void Item::writeRecord(ByteWriter& out) const {
    RecordWriter io(out);
    itemFields(io, *this, ItemLayout::Newest);
}

bool Item::readRecord(ByteReader& in) {
    RecordReader io(in);
    itemFields(io, *this, ItemLayout::Newest);
    return in.ok() && isSound(*this);
}

// What the record does not hold, such as `mapNode`, is not copied.
ItemPtr Item::createClone() const {
    // By way of the record, so that a field cannot be saved and yet left out of copies.
    ByteWriter record;
    writeRecord(record);
    ByteReader reader(record.data());

    auto clone = std::make_unique<Item>();
    clone->readRecord(reader);
    clone->maxDurability = maxDurability;
    clone->setModified();
    return clone;
}

// Tells whether two items may share a stack. The same object is equal to itself even if its kind
// cannot be stacked, which is why that test comes first. Gold of different amounts is equal, so 30
// coins join a stack of 70. The maximum durability counts only for kinds that have durability.
bool Item::equal(const Item* other) const {
    if (other == this) return true;
    if (!other || getBagSpaceShareMax() < 1 || other->type != type) return false;

    return (row().maxDurability == ItemRow::noDurability || other->maxDurability == maxDurability) &&
           other->blessState == blessState && (isGold() || other->upgradeLevel == upgradeLevel) &&
           other->isIdentified() == isIdentified();
}

// Unlike the other `equal`, this one also works for kinds that do not stack. Only the type must be
// given: `Any` accepts each bless state, and an empty field accepts each value. The level is
// ignored for gold, where it is the amount.
bool Item::equal(const ItemMatch& match) const {
    if (match.type != type || !isOneOf(match.bless, BlessState::Any, blessState)) return false;

    return (isGold() || allows(match.upgradeLevel, getUpgradeLevel())) && allows(match.identified, isIdentified()) &&
           allows(match.durability, durability) &&
           (row().maxDurability == ItemRow::noDurability || allows(match.maxDurability, maxDurability)) &&
           allows(match.tier, tier) && allows(match.enchants, enchants) && allows(match.options, options);
}

// Fills in every wish, so that `Bag::removeBag` can find a twin of an item that is not itself in
// the bag.
ItemMatch Item::exactMatch() const {
    return {.type = type,
            .bless = blessState,
            .upgradeLevel = getUpgradeLevel(),
            .identified = isIdentified(),
            .durability = durability,
            .maxDurability = maxDurability,
            .tier = tier,
            .enchants = enchants,
            .options = options};
}

// Timers and shield values left from an earlier use must not carry over to the new wearing.
void Item::onEquip() {
    equipTime = 0;
    shieldCharge = 0;
    shieldPoints = 0;
    hideCounter = 0;
    setModified();
}

void Item::onAttack() {
    hideCounter = 0;
    setModified();
}

// Changes nothing on an item that is not cursed. Afterwards the item may equal another stack,
// which the holder has to merge, as `Bag::removeAllCurse` does.
void Item::removeCurse(bool showMessage) {
    if (!isCursed()) return;

    if (showMessage) hud().log(Text::LogCurseRemoved, type, -1, this);
    blessState = BlessState::Normal;
    setModified();
}

void Item::resetDurability() {
    durability = row().maxDurability;
    setModified();
}

// The length is returned even when the item has no node on the map, so a caller gets the same time
// either way: about 1.57 seconds for coins.
float Item::runDropAnimation() {
    const LandingAnimations animations = landingAnimationsOf(*this);
    if (mapNode) mapNode->playAnimation(animations.drop);
    return animations.dropSeconds;
}

void Item::runThrowAnimation() {
    if (mapNode) mapNode->playAnimation(landingAnimationsOf(*this).throwEnd);
}

// Shows the item as already landed, on the last frame of the animation that `runThrowAnimation`
// would play.
void Item::setDropFrame() {
    if (mapNode) mapNode->showLastFrame(landingAnimationsOf(*this).throwEnd);
}

// Turns the object into another kind in place, as when meat freezes in a bag. Pointers to it stay
// valid and its other fields keep their values, and a whole stack changes at once. The picture
// needs replacing only while the item lies on the map.
void Item::changeType(ItemType newType) {
    type = newType;
    setModified();
    if (mapNode) mapNode->setPicture(getImageFilename());
}

}  // namespace vorthane
