/*
 * Turns the tag of a pressed button into an action of the hero or a popup. runHudCommand reads the
 * state of the hero and the run once, into four flags, and the buttons test the flags that matter
 * to them; Search and Options test none. A press that fails its test is dropped without a message
 * and is not kept for later.
 */
#include "ui/hud/hud_commands.h"

#include "rules/hero/player.h"
#include "rules/item/bag.h"
#include "runtime/game_runtime.h"
#include "state/persistant_object_manager.h"
#include "support/cell_range.h"
#include "text/sounds.h"
#include "ui/craft/ui_craft_list.h"
#include "ui/hud/ui_layer.h"
#include "ui/menu/ui_option_popup.h"

namespace vorthane {
namespace {

// Looks through the cells in sight range and stops at the first enemy; cells without an actor are
// passed over.
bool seesEnemy(const Player& hero, const GameRuntime& runtime) {
    for (const Cell cell : cellsAround(hero.cell, hero.getSightRange())) {
        const Actor* other = runtime.getActor(cell);
        if (other && hero.isEnemy(*other)) return true;
    }
    return false;
}

void openInventory() {
    PersistantObjectManager::getInstance().saveAllModifiedObjects();
    uiLayer().openInventory();
}

void openCraftList() {
    uiLayer().playSound(Text::CraftSound);
    uiLayer().openPopupFade(UICraftList::create(CraftListMode::Dungeon));
}

void openSpellBook(Player& hero) {
    // The flag belongs to the hero's saved state, so setModified has to follow the change.
    hero.firstLearnSeen = false;
    hero.setModified();
    uiLayer().setBadge(HudBadge::SpellBook, false);
    uiLayer().openMagicBook();
}

void useClassSkill(const Player& hero, GameRuntime& runtime) {
    const SkillId skill = hero.getClassSkill();
    // Volley is the one class skill that goes out as a range attack, and without an enemy in sight
    // the press does nothing. The others start with no target cell.
    if (skill != SkillId::Volley) {
        runtime.letPlayerAttack(noCell, skill);
    } else if (seesEnemy(hero, runtime)) {
        runtime.letPlayerRangeAttack(skill);
    }
}

void castQuickSpell(const Player& hero, GameRuntime& runtime) {
    // The chosen spell may no longer be in the bag; the lookup then gives null and nothing is
    // cast.
    if (Item* spell = hero.spellBag->isInBag(hero.quickSpell)) runtime.letPlayerMagic(*spell, false);
}

}  // namespace

void runHudCommand(HudButtonTag button) {
    Player* hero = Player::getInstance();
    GameRuntime* runtime = GameRuntime::findInstance();
    if (!hero || !runtime) return;

    const bool idle = hero->actionCode == ActionCode::Idle;
    // Stricter than idle alone: actions in the dungeon need it, while the craft list and the spell
    // book open on idle.
    const bool ready = idle && hero->isNewCommandAcceptable();
    const bool targeting = runtime->selectMode != SelectMode::Play;
    const bool inShop = runtime->getTileType(hero->cell) == TileType::ShopFloor;

    switch (button) {
        case HudButtonTag::Inventory:
            if (!targeting) openInventory();
            break;
        case HudButtonTag::Craft:
            if (idle && !inShop) openCraftList();
            break;
        case HudButtonTag::RangeAttack:
            if (ready) runtime->letPlayerRangeAttack(SkillId::None);
            break;
        case HudButtonTag::WeaponSkill:
            if (ready) runtime->letPlayerAttack(noCell, hero->getWeaponSkill());
            break;
        case HudButtonTag::ClassSkill:
            if (ready) useClassSkill(*hero, *runtime);
            break;
        case HudButtonTag::SpellBook:
            if (idle && !inShop && !targeting) openSpellBook(*hero);
            break;
        case HudButtonTag::Search: runtime->letPlayerSearch(); break;
        case HudButtonTag::Skip:
            if (ready) runtime->letPlayerSkip();
            break;
        case HudButtonTag::QuickSpell:
            if (ready && !inShop) castQuickSpell(*hero, *runtime);
            break;
        case HudButtonTag::Options: uiLayer().openPopup(UIOptionPopup::create(OptionMode::Run)); break;
    }
}

}  // namespace vorthane
