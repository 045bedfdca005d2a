/*
 * Fills the two result pages from data that must still be in memory: the summary reads the run and
 * the hero, the floor page the unlocks handed to it. Nodes are found by the names in the layouts,
 * so a renamed node has to be renamed here too. On the floor page rows are filled first, empty
 * sections are then removed, and only what remains is stacked, because the stacking measures the
 * children that are left.
 */
#include "ui/menu/result_layouts.h"

#include <algorithm>

#include "engine/widget/scroll_view.h"
#include "rules/hero/player.h"
#include "rules/item/item.h"
#include "rules/tables/hero_class_table.h"
#include "rules/tables/item_table.h"
#include "state/game_data.h"
#include "state/text_format.h"
#include "support/log.h"
#include "text/run_results.h"
#include "ui/menu/account_widgets.h"
#include "ui/menu/run_unlocks.h"
#include "ui/popup/ui_common.h"

namespace vorthane {
namespace {

struct EquipmentNode {
    EquipmentSlot slot;
    const char* name;
};

constexpr std::array<EquipmentNode, 6> equipmentNodes{{
    {EquipmentSlot::OffHand, "FileNode_weapon2"},
    {EquipmentSlot::MainHand, "FileNode_weapon1"},
    {EquipmentSlot::Missile, "FileNode_range"},
    {EquipmentSlot::Armour, "FileNode_armor"},
    {EquipmentSlot::Ring1, "FileNode_accessory1"},
    {EquipmentSlot::Ring2, "FileNode_accessory2"},
}};

constexpr float equipmentIconScale = 0.7F;
constexpr int mostIconsInRow = 10;
constexpr float iconSpacing = 90;

void showEquipment(engine::Node& page, const Player& hero) {
    for (const auto& [slot, name] : equipmentNodes) {
        engine::Button& button = findButton(page, name);
        const Item* item = hero.equipment[slot];
        button.setTouchEnabled(false);
        // A null item means an empty slot: its button is shown disabled and gets no icon. Touch is
        // off for all six, as they only display.
        button.setEnabled(item != nullptr);
        if (item) setButtonIcon(button, *item, noCount, equipmentIconScale);
    }
}

void showDiscoveries(engine::ScrollView& view, const std::string& discoveries) {
    engine::RichText& text = convert2RichTextAndSetText(view, "Text_6", discoveries, false);
    // The inner height must be set before the text is placed, since the text hangs by its top left
    // corner from that height.
    view.setInnerSize({view.size().width, text.textSize().height});
    text.setAnchor(0, 1).setPosition(0, view.innerSize().height);
}

std::string_view iconOf(HeroClassId heroClass) {
    switch (heroClass) {
        case HeroClassId::Mage: return "icon_job_mag.png";
        case HeroClassId::Thief: return "icon_job_thi.png";
        case HeroClassId::Hunter: return "icon_job_hunt.png";
        // Any class without a case of its own ends up with this icon, None included.
        default: return "icon_job_wor.png";
    }
}

/// Puts a copy of the section's `pattern` for each item in a centred row, in place of the pattern.
void showItemRow(engine::Node& section, std::string_view pattern, std::span<const ItemType> items) {
    // Items past the tenth are left out of the row.
    if (std::ssize(items) > mostIconsInRow) {
        printIndexOutOfBounds(mostIconsInRow, mostIconsInRow);
        items = items.first(mostIconsInRow);
    }

    engine::Node& model = section.get(pattern);
    engine::Vec2 position = model.position();
    // Moves the start left by half the row's width, so that the row is centred on the pattern.
    // Three items shift it by 2 * 90 / 2 = 90 and stand at -90, 0 and 90 from the pattern's x.
    position.x -= static_cast<float>(std::ssize(items) - 1) * iconSpacing / 2;
    for (ItemType item : items) {
        engine::Node& icon = section.addChild(engine::cloneOf(model)).setPosition(position);
        showCollectiblePicture(icon.get("picture"), item);
        findTextAndSetText(icon, "name", itemRow(item).name);
        position.x += iconSpacing;
    }
    // The pattern goes only after the loop, which clones it for each item. With no items it goes
    // all the same and the row is empty.
    model.removeFromParent();
}

void stackInMiddle(engine::Node& column) {
    float height = 0;
    for (const auto& section : column.children()) height += section->size().height;

    // Sections of 100 and 60 around a centre at y 200 start from 200 + 80 = 280. The first is
    // centred at 230, the second at 150, and the column ends at 120.
    float top = column.centre().y + height / 2;
    for (const auto& section : column.children()) {
        section->setPosition(column.centre().x, top - section->size().height / 2);
        top -= section->size().height;
    }
}

}  // namespace

// Both pointers are used unchecked, so this has to run before the run is unloaded and the hero
// removed.
void fillSummaryPage(engine::Node& page) {
    const GameData& run = *GameData::getInstance();
    const Player& hero = *Player::getInstance();
    const DiscoverySummary discoveries = run.getIdentifiedSecrets();

    findTextAndSetText(page, "Text_27_0", SPRINTF2(Text::ResultsLevel, hero.getLevel()));
    // Floors are counted from 0 in the run's data and from 1 on the page, so a stored 4 is shown
    // as 5.
    findTextAndSetText(page, "Text_26", SPRINTF2(Text::ResultsFormerBest, run.startMaxGroundLevel + 1));
    findTextAndSetText(page, "Text_27", SPRINTF2(Text::ResultsFloorReached, run.runMaxGroundLevel + 1));
    findTextAndSetText(page, "Text_46", SPRINTF2(Text::ResultsSecrets, discoveries.percentage));
    showDiscoveries(page.get<engine::ScrollView>("ScrollView_1"), discoveries.text);
    showEquipment(page, hero);
}

void fillFloorPage(engine::Node& page, int floor, const FloorUnlocks& unlocks) {
    findTextAndSetText(page, "Text_138", SPRINTF2(Text::UnlocksOfFloor, floor + 1));

    engine::Node& sections = page.get("sections");
    showItemRow(sections.get("runes"), "Sprite_rune", unlocks.runes);
    showItemRow(sections.get("recipes"), "Sprite_recipe", unlocks.recipes);
    if (unlocks.runes.empty()) sections.removeChild("runes");
    if (unlocks.recipes.empty()) sections.removeChild("recipes");

    if (unlocks.heroClass == HeroClassId::None) {
        sections.removeChild("class");
    } else {
        findTextAndSetText(sections, "class/Text_137", heroClassRow(unlocks.heroClass).name);
        sections.get<engine::Sprite>("class/icon_job_mag_135").setFrame(iconOf(unlocks.heroClass));
    }
    stackInMiddle(sections);
}

}  // namespace vorthane
