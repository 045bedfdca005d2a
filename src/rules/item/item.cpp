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
#include "text/log.h"

namespace vorthane {
namespace {

constexpr int recordSize = 82;
/// Before items kept a maximum durability of their own.
constexpr int oldRecordSize = 78;
constexpr std::size_t bitsPerOptionWord = 32;
constexpr int highestTier = 5;
/// Far beyond any level that play reaches, and far short of overflowing the formulas that use it.
constexpr int levelLimit = 1000;

bool runFileKeepsMaxDurability() {
    return PersistantObjectManager::getInstance().version() >= SaveFormatVersion::V1100;
}

void writeOptions(ByteWriter& out, const OptionSet& options) {
    const OptionSet wordMask{UINT32_MAX};
    for (std::size_t bit = 0; bit < options.size(); bit += bitsPerOptionWord) {
        out.u32(((options >> bit) & wordMask).to_ulong());
    }
}

OptionSet readOptions(ByteReader& in) {
    OptionSet options;
    for (std::size_t bit = 0; bit < options.size(); bit += bitsPerOptionWord) options |= OptionSet{in.u32()} << bit;
    return options;
}

void writeOldRecord(ByteWriter& out, const Item& item) {
    out.i32(item.type);
    out.i32(item.upgradeLevel);
    out.i32s(item.enchants);
    out.i32(item.durability);
    out.i32(item.blessState);
    out.i32(item.equipTime);
    out.i32(item.shieldCharge);
    out.i32(item.shieldPoints);
    out.i32(item.spareCounter);
    out.i32(item.hideCounter);
    out.u8(item.identified);
    out.i32(item.requiredStrength);
    out.i32(item.tier);
    out.f32(item.classRate);
    writeOptions(out, item.options);
    out.i32(item.operationValue);
    out.u8(item.firstPickup);
}

bool isSound(const Item& item) {
    const auto isKnownEnchant = [](Enchant enchant) { return isInRange(toInt(enchant), -1, enchantCount - 1); };
    return isValidItemType(item.type) && std::ranges::all_of(item.enchants, isKnownEnchant) &&
           isInRange(item.blessState, BlessState::Cursed, BlessState::Blessed) &&
           isInRange(item.tier, ItemRow::noTier, highestTier) &&
           (item.isGold() || isInRange(item.upgradeLevel, -levelLimit, levelLimit));
}

bool readOldRecord(ByteReader& in, Item& item) {
    item.type = ItemType{in.i32()};
    item.upgradeLevel = in.i32();
    in.i32s(item.enchants);
    item.durability = in.i32();
    item.blessState = BlessState{in.i32()};
    item.equipTime = in.i32();
    item.shieldCharge = in.i32();
    item.shieldPoints = in.i32();
    item.spareCounter = in.i32();
    item.hideCounter = in.i32();
    item.identified = in.flag();
    item.requiredStrength = in.i32();
    item.tier = in.i32();
    item.classRate = in.f32();
    item.options = readOptions(in);
    item.operationValue = in.i32();
    item.firstPickup = in.flag();
    return in.ok() && isSound(item);
}

struct LandingAnimations {
    std::string_view drop;
    std::string_view throwEnd;
    float dropSeconds = 1;
};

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

template <typename T>
bool allows(const std::optional<T>& wanted, const T& value) {
    return !wanted || *wanted == value;
}

}  // namespace

Item::Item() : PersistantObject(ObjectTypeCode::Item) {}

Item::~Item() = default;

int Item::getItemDataSize(bool newest) {
    return newest || runFileKeepsMaxDurability() ? recordSize : oldRecordSize;
}

int Item::getDataSize() const {
    return getItemDataSize(false);
}

void Item::onSave(ByteWriter& out) {
    if (savedOID() == 0) logDiagnostic("Item::onSave  %d\n", savedOID());
    if (runFileKeepsMaxDurability()) {
        writeRecord(out);
    } else {
        writeOldRecord(out, *this);
    }
}

bool Item::onLoad(ByteReader& in) {
    if (runFileKeepsMaxDurability()) return readRecord(in);
    if (!readOldRecord(in, *this)) return false;
    maxDurability = row().maxDurability;
    return true;
}

void Item::writeRecord(ByteWriter& out) const {
    writeOldRecord(out, *this);
    out.i32(maxDurability);
}

bool Item::readRecord(ByteReader& in) {
    if (!readOldRecord(in, *this)) return false;
    maxDurability = in.i32();
    return in.ok();
}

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

bool Item::equal(const Item* other) const {
    if (other == this) return true;
    if (!other || getBagSpaceShareMax() < 1 || other->type != type) return false;

    return (row().maxDurability == ItemRow::noDurability || other->maxDurability == maxDurability) &&
           other->blessState == blessState && (isGold() || other->upgradeLevel == upgradeLevel) &&
           other->isIdentified() == isIdentified();
}

bool Item::equal(const ItemMatch& match) const {
    if (match.type != type || !isOneOf(match.bless, BlessState::Any, blessState)) return false;

    return (isGold() || allows(match.upgradeLevel, getUpgradeLevel())) && allows(match.identified, isIdentified()) &&
           allows(match.durability, durability) &&
           (row().maxDurability == ItemRow::noDurability || allows(match.maxDurability, maxDurability)) &&
           allows(match.tier, tier) && allows(match.enchants, enchants) && allows(match.options, options);
}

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

float Item::runDropAnimation() {
    const LandingAnimations animations = landingAnimationsOf(*this);
    if (mapNode) mapNode->playAnimation(animations.drop);
    return animations.dropSeconds;
}

void Item::runThrowAnimation() {
    if (mapNode) mapNode->playAnimation(landingAnimationsOf(*this).throwEnd);
}

void Item::setDropFrame() {
    if (mapNode) mapNode->showLastFrame(landingAnimationsOf(*this).throwEnd);
}

void Item::changeType(ItemType newType) {
    type = newType;
    setModified();
    if (mapNode) mapNode->setPicture(getImageFilename());
}

}  // namespace vorthane
