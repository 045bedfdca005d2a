// What a run has identified and discovered.

#include "rules/item/item.h"
#include "rules/item/item_markup.h"
#include "rules/tables/actor_kind_table.h"
#include "rules/tables/item_table.h"
#include "rules/tables/structure_table.h"
#include "state/game_data.h"
#include "state/persistant_object_manager.h"
#include "state/progress_info.h"
#include "state/text_data_manager.h"
#include "state/text_format.h"
#include "support/enums.h"
#include "text/item_details.h"

namespace vorthane {
namespace {

bool isDiscoverable(ItemType type) {
    return itemRow(type).discoverable;
}

bool isDiscoverable(ActorKind kind) {
    return actorKindRow(kind).listed;
}

bool isDiscoverable(StructureKind kind) {
    return structureRow(kind).discoverable;
}

std::string nameOf(ItemType type) {
    return Item::getNameTextByItemType(type);
}

std::string nameOf(ActorKind kind) {
    return getText(actorKindRow(kind).name);
}

std::string nameOf(StructureKind kind) {
    return getText(structureRow(kind).nameText);
}

/// The account counts the potions and scrolls that it has ever identified.
void rememberIdentified(const ItemRow& row) {
    // The account is saved only when a bit is new, so identifying the same appearance in a later
    // run costs no write.
    ProgressInfo& account = ProgressInfo::getInstance();
    const auto remember = [&](auto& bits) {
        if (bits.getBit(row.appearanceIndex)) return;
        bits.setBit(row.appearanceIndex);
        account.save();
    };

    switch (row.appearance) {
        case AppearanceKind::Potion: return remember(account.identifiedPotionBits);
        case AppearanceKind::Scroll: return remember(account.identifiedScrollBits);
        case AppearanceKind::ElderScroll: return remember(account.identifiedElderScrollBits);
        case AppearanceKind::None: return;
    }
}

// An id that the account knows already is left out of both sets, so the run's bits hold only what
// was new to the account. The run is merely marked as modified here. Without `save`, the account's
// new bit stays in memory until something else saves the account.
void discover(auto id, auto& accountBits, auto& runBits, GameData& run, bool save) {
    if (!isDiscoverable(id) || accountBits.getBit(id)) return;

    accountBits.setBit(id);
    runBits.setBit(id);
    run.setModified();
    if (save) ProgressInfo::getInstance().save();
}

/// Counts what is known of everything discoverable, one family after another.
class DiscoveryTally {
public:
    /// Answers the names of those that the run found.
    template <typename Id>
    std::string count(int idCount, const auto& accountBits, const auto& runBits) {
        constexpr int mostNames = 30;
        constexpr int longList = 20;

        std::string names;
        int foundInRun = 0;
        for (int index = 0; index < idCount; ++index) {
            const Id id{index};
            if (!isDiscoverable(id)) continue;
            ++discoverable_;
            // An id found in either set counts once, so `known_` cannot pass `discoverable_`.
            if (accountBits.getBit(id) || runBits.getBit(id)) ++known_;
            if (runBits.getBit(id) && ++foundInRun <= mostNames) markup::appendEntry(names, ", ", nameOf(id));
        }
        if (foundInRun > longList) markup::appendEntry(names, " ", getText(Text::DiscoveredMore));
        return names;
    }

    // The division rounds down: 2 known of 3 gives 66, and 100 appears only when everything is
    // known. With nothing discoverable the answer is 0, which also avoids dividing by zero.
    int percentage() const { return discoverable_ > 0 ? known_ * 100 / discoverable_ : 0; }

private:
    int discoverable_ = 0;
    int known_ = 0;
};

}  // namespace

// Types that match neither condition keep the state that a new list gives them. The list must
// exist before the run's record is saved for good, because the record refers to it by id and
// loading fails without it.
void GameData::initIdentifiedList() {
    identifiedList_ = std::make_unique<ItemIdentifiedList>();
    for (const ItemRow& row : itemRows()) {
        if (row.identifiedAtCreation || row.artifact)
            identifiedList_->state[toIndex(row.type)] = IdentifyState::Identified;
    }
}

// The list is missing for a while when a new run starts, between the first save of the record and
// `initIdentifiedList`. Types count as identified then, just as they do without a run.
IdentifyState GameData::identifyStateOf(ItemType type) {
    const GameData* run = getInstance();
    return run && run->identifiedList_ ? run->identifiedList_->state[toIndex(type)] : IdentifyState::Identified;
}

bool GameData::isIdentified(ItemType type) {
    return identifyStateOf(type) == IdentifyState::Identified;
}

bool GameData::setIdentified(ItemType type, IdentifyState state) {
    GameData* run = getInstance();
    if (!run) return false;

    const ItemRow& subject = itemRow(type);
    // This is read before the loop changes the state. A type that is merely `Ready` still counts
    // as unknown, so moving it on to `Identified` answers true.
    const bool wasUnknown = !isIdentified(type);
    for (const ItemRow& row : itemRows()) {
        // Types without a use operation all share `OperationId::None`. Without the first test,
        // identifying one of them would identify all the others too.
        const bool sameSpell = subject.useOperation != OperationId::None && row.useOperation == subject.useOperation;
        // Types already identified are skipped, so a call with a lesser state such as `Ready`
        // cannot take knowledge back.
        if ((row.type == type || sameSpell) && !isIdentified(row.type))
            run->identifiedList_->state[toIndex(row.type)] = state;
    }
    run->identifiedList_->setModified();
    PersistantObjectManager::getInstance().saveAllModifiedObjects();
    rememberIdentified(subject);
    return wasUnknown;
}

// Without a run the state reads as `Identified`, so nothing happens. Otherwise the change goes
// through `setIdentified`, which also covers types with the same spell and saves the modified
// records.
void GameData::setIdentifiedIfReady(ItemType type) {
    if (identifyStateOf(type) == IdentifyState::Ready) setIdentified(type);
}

void GameData::setFindSecret(ItemType type, bool save) {
    if (GameData* run = getInstance())
        discover(type, ProgressInfo::getInstance().foundItemBits, run->runFoundItemBits_, *run, save);
}

void GameData::setFindSecret(ActorKind kind, bool save) {
    if (GameData* run = getInstance())
        discover(kind, ProgressInfo::getInstance().foundCreatureBits, run->runFoundCreatureBits_, *run, save);
}

void GameData::setFindSecret(StructureKind kind, bool save) {
    if (GameData* run = getInstance())
        discover(kind, ProgressInfo::getInstance().foundStructureBits, run->runFoundStructureBits_, *run, save);
}

DiscoverySummary GameData::getIdentifiedSecrets() const {
    const ProgressInfo& account = ProgressInfo::getInstance();
    // One tally goes through all three families, so the percentage covers them together: 10 of 20
    // items, 5 of 10 creatures and 0 of 10 structures give 15 of 40, or 37. It must be read after
    // the last `count`.
    DiscoveryTally tally;
    const std::string items = tally.count<ItemType>(itemTypeCount, account.foundItemBits, runFoundItemBits_);
    const std::string creatures =
        tally.count<ActorKind>(actorKindCount, account.foundCreatureBits, runFoundCreatureBits_);
    const std::string places =
        tally.count<StructureKind>(structureKindCount, account.foundStructureBits, runFoundStructureBits_);

    return {
        .text = SPRINTF2("-%s\n%s\n\n-%s\n%s\n\n-%s\n%s", Text::DiscoveredItems, items,
                         SPRINTF2(Text::DiscoveredCreatures, runKills), creatures, Text::DiscoveredStructures, places),
        .percentage = tally.percentage()};
}

}  // namespace vorthane
