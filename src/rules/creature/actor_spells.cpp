/*
 * Turns scrolls into known spells in spellBag and answers how well a spell is known. Both learn()
 * overloads meet in learnSub(), the first by taking the scroll out of the bag. learnRandomMagic()
 * goes there directly and so skips the curse roll and the hero's bonuses.
 */
#include "rules/creature/actor.h"
#include "rules/hero/player.h"
#include "rules/item/bag.h"
#include "rules/item/item.h"
#include "rules/tables/item_table.h"
#include "runtime/display/display.h"
#include "state/game_data.h"
#include "state/progress_info.h"
#include "support/random.h"
#include "text/buffs.h"
#include "text/log.h"

namespace vorthane {
namespace {

constexpr float cursedFailChance = 0.5F;
constexpr float blessedEnergyShare = 0.15F;

void recordDiscoveredSpell(const Item& spell) {
    const int index = spell.row().appearanceIndex;
    ProgressInfo& account = ProgressInfo::getInstance();
    if (!spell.isElderScroll() || index < 0 || account.identifiedElderScrollBits.getBit(index)) return;
    account.identifiedElderScrollBits.setBit(index);
    account.save();
}

void welcomeSpell(Player& hero, const Item& spell) {
    if (spell.isBlessed()) {
        // Rounded down on adding: with a maximum of 50, the share is 7.5 and the hero gains 7.
        const float gain = static_cast<float>(hero.getEnergyMax()) * blessedEnergyShare;
        hero.updateEnergy(hero.energy + static_cast<int>(gain));
    }
    if (hero.quickSpell == ItemType::None) {
        hero.quickSpell = spell.type;
        hero.setModified();
    }
    recordDiscoveredSpell(spell);
}

}  // namespace

bool Actor::learn(Item& scroll, bool showMessage) {
    if (!learn(removeFromBag(scroll), showMessage)) return false;
    onAfterLearn();
    return true;
}

bool Actor::learn(std::unique_ptr<Item> scroll, bool showMessage) {
    if (!scroll) return false;
    // A cursed scroll fails half the time and is then lost, since the unique_ptr that owns it ends
    // with this call.
    if (scroll->isCursed() && rng::chance(cursedFailChance)) {
        hud().log(Text::LogCursedSpellFails, scroll->type, -1, scroll.get());
        return false;
    }

    // Has to come before the bless state is reset below, or a blessed scroll would give no energy.
    if (isHero()) welcomeSpell(static_cast<Player&>(*this), *scroll);
    scroll->blessState = BlessState::Normal;
    scroll->setModified();
    learnSub(std::move(scroll), showMessage);
    if (isHero()) hud().updateRegisteredMagic();
    return true;
}

void Actor::learnSub(std::unique_ptr<Item> spell, bool showMessage) {
    const ItemType type = spell->type;
    if (spellBag->isInBag(type)) {
        // A known spell is not stored twice: a scroll at level 0 passes 1 to the upgrade, one at
        // level 2 passes 3, and the scroll itself is destroyed.
        spellBag->upgradeMagicLevel(type, spell->upgradeLevel + 1);
    } else {
        spellBag->insertBag(spell);
    }
    if (showMessage) hud().log(Text::LogSpellLearned, type);
}

ItemType Actor::learnRandomMagic() {
    auto scroll = Item::createRandomElderScroll();
    if (!scroll) return ItemType::None;

    const ItemType type = scroll->type;
    scroll->removeCurse(false);
    hud().log(Text::LogSpellRemembered);
    GameData::setIdentified(type);
    learnSub(std::move(scroll), true);
    return type;
}

bool Actor::isToBeRemovedMagic(const Item& item) const {
    return !spellBag->isInBag(&item);
}

int Actor::getSpellMagicLevel(const Item& spell) const {
    // The learnt level wins; a spell without one falls back on the item's own level.
    return spellBag->getLearnMagicLevel(spell).value_or(spell.getMagicLevel());
}

float Actor::getMagicSpaceRate() const {
    // A percentage, not a fraction: 3 spells out of 12 give 25.
    return static_cast<float>(spellBag->getItemCount() * 100) / static_cast<float>(getMagicMax());
}

}  // namespace vorthane
