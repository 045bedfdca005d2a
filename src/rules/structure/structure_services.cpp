/*
 * Runs the structures that serve the user directly: transmuter, springs, upgrade stations,
 * shrines, statue and appraisal altar. Those that need a choice open a popup, set Waiting and
 * answer false; when activate is called again, the stored state tells the handler which step comes
 * next. An offering travels on the user's sprite, from which takeOffering collects it. Shrines,
 * statue and altar finish in a single call.
 */
#include "rules/hero/player.h"
#include "rules/item/item.h"
#include "rules/structure/structure.h"
#include "rules/structure/structure_use.h"
#include "rules/structure/transmutation.h"
#include "rules/tables/actor_kind_table.h"
#include "rules/tables/structure_table.h"
#include "runtime/display/actor_view.h"
#include "runtime/display/display.h"
#include "runtime/display/hud.h"
#include "runtime/display/item_view.h"
#include "runtime/display/structure_view.h"
#include "runtime/game_runtime.h"
#include "state/progress_info.h"
#include "state/text_data_manager.h"
#include "support/random.h"
#include "text/structure_use.h"

namespace vorthane {
namespace {

/// What a drink of clear water takes off hunger and off tiredness.
constexpr int springRefreshment = 250;

constexpr int murkyPoisonTurns = 60;
constexpr int murkyPoisonDamage = 4;
constexpr int murkyPoisonInterval = 10;

/// What a statue heals when it has nothing left to teach.
constexpr int statueConsolation = 10;

/// The item that the player chose and the user has just thrown in; null when there is none.
ItemPtr takeOffering(Actor& actor) {
    // Ownership passes from the sprite to the caller. The map picture goes, because the item may
    // next be dropped afresh, kept inside a spring or destroyed.
    ItemPtr offering = actor.sprite().usedItem.release();
    if (offering) offering->mapNode.reset();
    return offering;
}

}  // namespace

bool StructureUse::useTransmuter() {
    if (structure_.state == StructureState::Fresh) {
        structure_.state = StructureState::Waiting;
        hud().openSelectItem(SelectItemMode::Transmute, &structure_, &actor_, nullptr, 1);
        return false;
    }

    playUseSound();
    // Added only on the second call; opening the popup returns before this point.
    runtime_.addActionPoint(actor_.kindRow().stats(ProgressInfo::getInstance().gameMode).apOther);
    if (ItemPtr offering = takeOffering(actor_)) dropOnActor(transmute(std::move(offering)));
    useUp();
    return true;
}

// Three steps share this method: Fresh opens the popup, Waiting takes in what was thrown, and the
// remaining state, Switched, drinks. A poured potion puts the spring back to Fresh, so the player
// is asked again.
bool StructureUse::useSpring() {
    if (structure_.state == StructureState::Fresh) {
        structure_.state = StructureState::Waiting;
        hud().openMessageBox(MessageBoxKind::Spring, "", noCell, &structure_);
        return false;
    }

    if (structure_.state == StructureState::Waiting) {
        if (ItemPtr offering = takeOffering(actor_)) offerToSpring(std::move(offering));
        return true;
    }

    playUseSound();
    // The water acts before the potion poured in earlier. The other way round, clear water would
    // wipe out any debuff the potion had just caused.
    structure_.kind == StructureKind::Spring ? drinkClearWater() : drinkMurkyWater();
    applyPotion(std::move(structure_.item));
    finishDrink();
    return true;
}

void StructureUse::drinkClearWater() {
    actor_.heal(actor_.stats.hpMax / 2);
    // Energy, hunger and tiredness belong to the player alone, so another creature gets just the
    // healing and the cure. The sums are not clamped here: a hunger of 100 passes -150 on.
    if (actor_.isHero()) {
        Player& hero = *Player::getInstance();
        hero.updateEnergy(hero.energy + hero.getEnergyMax() / 2);
        hero.updateHunger(hero.hunger - springRefreshment);
        hero.updateTiredness(hero.tiredness - springRefreshment);
    }
    actor_.removeAllDebuff();
}

void StructureUse::drinkMurkyWater() {
    if (rng::chance(0.5F)) {
        healModestly();
    } else {
        actor_.addBuff(BuffType::Poison, murkyPoisonTurns, murkyPoisonDamage, murkyPoisonInterval);
    }
}

/// A drink plays no animation whose end would resume the turn, so it reports one.
void StructureUse::finishDrink() {
    // The used-up spring is saved before the turn resumes. The report goes to the hero's sprite,
    // whoever drank.
    useUp();
    runtime_.setPause(false);
    ActorView& hero = Player::getInstance()->sprite();
    hero.currentAction = ActionCode::Idle;
    hero.onCompleteAnimation(ActionCode::Idle);
}

void StructureUse::offerToSpring(ItemPtr offering) {
    const bool clear = structure_.kind == StructureKind::Spring;
    // Clear water keeps only potions that are not cursed. Anything else is returned, freed of its
    // curse if it had one, and that uses up the spring; a cursed potion therefore comes back
    // instead of being mixed in.
    if (clear && (offering->isCursed() || !offering->isPotion())) {
        if (offering->isCursed()) offering->blessState = BlessState::Normal;
        offering->setModified();
        dropOnActor(std::move(offering));
        return useUp();
    }

    structure_.state = StructureState::Fresh;
    // Purity turns murky water clear and is consumed. Other potions stay in the spring until it is
    // drunk, replacing one poured in before. A thing that is no potion is lost in murky water when
    // this method returns.
    if (!clear && offering->type == ItemType::PurityPotion) {
        structure_.convertToOtherStructure(StructureKind::Spring);
        // Changing the record alters the kind alone, so the view has to be told separately.
        structure_.view().convertToOtherStructure();
        structure_.view().playIdle();
    } else if (offering->isPotion()) {
        structure_.item = std::move(offering);
    }
    save();
}

bool StructureUse::useUpgradeStation() {
    if (structure_.state == StructureState::Waiting) {
        // Payment waits until the popup has been answered; the first call only checks that the
        // item is carried.
        spendRequiredItem();
        useUp();
        return true;
    }
    if (structure_.state != StructureState::Fresh) return true;

    if (!actor_.haveItem(row_.requiredItem)) {
        structure_.playActivationSound(ActivationSound::Fail);
        hud().setCenterText(getText(Text::NeedsForgeEmber));
        return true;
    }
    structure_.state = StructureState::Waiting;
    if (structure_.kind == StructureKind::SpellUpgradeStation) {
        hud().openSelectSpellUpgrade(&structure_);
    } else {
        hud().openSelectItem(SelectItemMode::Upgrade, &structure_, &actor_, nullptr, 1);
    }
    return false;
}

/// Casts the prayer spell on the user, at a level that grows with the hero's.
void StructureUse::pray(TextId answer) {
    playUseSound();
    hud().log(answer);
    // A temporary item that exists to give the spell its level, one per five hero levels. It is
    // owned here until the operation has run and is then destroyed.
    const ItemPtr prayer = Item::createItem(ItemType::PrayerScroll);
    prayer->upgradeLevel = Player::getInstance()->getLevel() / 5;
    runOperation(OperationId::CastPrayer, actor_.cell, prayer.get());
}

void StructureUse::prayAtBrightShrine() {
    // Cleared first, so that a stat change granted by the prayer or the potion is not removed with
    // the old ones.
    actor_.removeBuff(BuffType::StatChange);
    pray(Text::LogBrightShrineAnswers);
    if (rng::chance(0.8F)) {
        applyPotion(Item::createRandomPotion(BlessState::Blessed));
    } else {
        actor_.addRandomItemBlessBuff();
    }
    useUp();
}

void StructureUse::prayAtDarkShrine() {
    pray(Text::LogDarkShrineAnswers);
    if (rng::chance(0.5F)) {
        // When the equipment draw comes back null there is no gift, yet the shrine is still used
        // up. The curse is set and flagged before the drop, so the item reaches the floor already
        // cursed.
        applyPotion(Item::createRandomPotion(BlessState::Normal));
    } else if (ItemPtr gift = Item::createDropItem(DropSourceKind::FineEquipment, false)) {
        gift->blessState = BlessState::Cursed;
        gift->setModified();
        dropOnActor(std::move(gift));
    }
    useUp();
}

void StructureUse::consultStatue() {
    playUseSound();
    // The call itself does the identifying; false means it found nothing to identify, and the
    // small heal stands in.
    if (!Item::randomIdentifyScrollAndPotion()) actor_.heal(statueConsolation);
    useUp();
}

void StructureUse::appraise() {
    playUseSound();
    // The altar is used up even when there was nothing to identify.
    if (!actor_.identifyRandomItem()) hud().log(Text::LogNothingToAppraise);
    useUp();
}

}  // namespace vorthane
