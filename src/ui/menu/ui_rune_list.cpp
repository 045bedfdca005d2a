/*
 * Presents the account's runes by tab and leads to UIRuneInfo for the next level. All drawing goes
 * through onRuneTabChanged: it stores tab_, recounts the badges, refreshes the purse, sorts the
 * runes by Standing and rebuilds the rows. The constructor calls it for the first tab with a rune
 * ready to level up, and appeared calls it again for the stored tab, so that the screen reflects
 * the account whenever it appears.
 */
#include "ui/menu/ui_rune_list.h"

#include <algorithm>

#include "rules/item/item.h"
#include "rules/tables/item_table.h"
#include "state/progress_info.h"
#include "state/text_format.h"
#include "text/rune_screens.h"
#include "ui/hud/ui_layer.h"
#include "ui/menu/account_widgets.h"
#include "ui/menu/rune_kinds.h"
#include "ui/menu/ui_rune_info.h"
#include "ui/popup/ui_common.h"

namespace vorthane {
namespace {

struct Tab {
    const char* button;
    const char* badge;
    TextId label;
};

// Indexed by tab number, so the order has to agree with tabOf and runesOfTab.
constexpr std::array<Tab, runeTabCount> tabs{{
    {"tabButton1", "FileNode_1", Text::RuneTabWarrior},
    {"tabButton2", "FileNode_1_0", Text::RuneTabMage},
    {"tabButton3", "FileNode_1_0_0", Text::RuneTabThief},
    {"tabButton4", "FileNode_1_0_0_0", Text::RuneTabHunter},
    {"tabButton5", "FileNode_1_0_0_0_0", Text::RuneTabAdvanced},
}};

/// How near the account is to owning a rune, in the order of the list.
enum class Standing { Owned, Collecting, WithinReach, Deeper };

// The first match wins: a rune with one copy counts as Collecting even if its floor is still out
// of reach. With a best floor of 10, an unlock floor of 10 is WithinReach and 11 is Deeper.
Standing standingOf(const ItemRow* rune) {
    const ProgressInfo& account = ProgressInfo::getInstance();
    if (account.isAvailableRune(rune->type)) return Standing::Owned;
    if (account.runeCount[toIndex(rune->runeType)] > 0) return Standing::Collecting;
    return rune->unlockFloor <= account.bestNormalFloor() ? Standing::WithinReach : Standing::Deeper;
}

// A set unlock bit takes precedence over the floor. Floors count from 0 but are shown from 1, so
// an unlockFloor of 9 reads as 10.
std::string whereToFind(const ItemRow& rune) {
    if (ProgressInfo::getInstance().runeUnlockBits.getBit(rune.runeType)) return getText(Text::FoundInBoxes);
    return SPRINTF2(rune.secret ? Text::UnlocksAtHardFloor : Text::UnlocksAtFloor, rune.unlockFloor + 1);
}

// Goes by the order of the item table, not of the tabs, and falls back to the first tab when no
// rune is ready.
int firstTabWithReadyRune() {
    for (const ItemRow& row : itemRows()) {
        if (row.isRune() && hasCopiesForNextLevel(row)) return tabOf(row.animationSlot);
    }
    return 0;
}

}  // namespace

std::unique_ptr<UIRuneList> UIRuneList::create() {
    return std::make_unique<UIRuneList>();
}

UIRuneList* UIRuneList::getInstance() {
    return uiLayer().findPopup<UIRuneList>();
}

UIRuneList::UIRuneList()
    : layout_(addLayout("list_menu_rune_info.csb")),
      list_(layout_.get<engine::ScrollView>("scrollView"), "buttonItem") {
    UILayer::setBackground(*this, true);
    // Comes before the first rows are built, because their text depends on what is unlocked.
    ProgressInfo::getInstance().unlockByBestFloor();

    findTextAndSetText(layout_, "labelTitle", Text::Runes);
    shiftToScreenEdge(bindButton(layout_, "buttonClose", [this] { onSystemBackKey(); }));
    for (int tab = 0; tab < runeTabCount; ++tab) {
        engine::Button& button = bindButton(layout_, tabs[tab].button, [this, tab] {
            onRuneTabChanged(tab);
            // Scrolling belongs to the tap and not to onRuneTabChanged, so the redraw in appeared
            // does not ask for a jump to the top.
            list_.scrollToTop();
        });
        findTextAndSetText(button, "labelTab", tabs[tab].label);
        engine::timelineOf(layout_.get(tabs[tab].badge)).play("animation_1", true);
    }
    onRuneTabChanged(firstTabWithReadyRune());
}

void UIRuneList::onRuneTabChanged(int tab) {
    tab_ = tab;
    updateTabs();
    showPurse(layout_);

    std::vector<const ItemRow*> runes = runesOfTab(tab);
    // Standing serves as the sort key, so the order of its enumerators is the order of the list.
    // Runes of equal standing keep their order from runesOfTab.
    std::ranges::stable_sort(runes, {}, standingOf);
    list_.reset(static_cast<int>(runes.size()));
    for (const ItemRow* rune : runes) addRow(*rune);
}

void UIRuneList::appeared() {
    onRuneTabChanged(tab_);
    progressTutorialSoon();
}

void UIRuneList::onSystemBackKey() {
    uiLayer().closePopupFade();
}

void UIRuneList::updateTabs() {
    for (int tab = 0; tab < runeTabCount; ++tab) {
        const auto ready =
            std::ranges::count_if(runesOfTab(tab), [](const ItemRow* rune) { return hasCopiesForNextLevel(*rune); });
        // The count is also left in the account, in a signed byte that holds at most 127.
        ProgressInfo::getInstance().runeTabMarks[tab] = static_cast<std::int8_t>(ready);

        engine::Node& badge = layout_.get(tabs[tab].badge).setVisible(ready > 0);
        findTextAndSetText(badge, "Text_1", std::to_string(ready));
        setTabChosen(findButton(layout_, tabs[tab].button), tab == tab_);
    }
}

void UIRuneList::addRow(const ItemRow& rune) {
    constexpr std::string_view wideSpace = "      ";
    const Standing standing = standingOf(&rune);
    const bool isOwned = standing == Standing::Owned;
    const bool isReady = hasCopiesForNextLevel(rune);

    engine::Button& row = list_.addRow();
    row.setTag(toInt(rune.type));
    onTap(row, [&rune] { uiLayer().openPopup(UIRuneInfo::create({}, rune.type, RuneInfoMode::Collection)); });
    // The last ready row of the tab wins.
    if (isReady) readyRow_ = &row;

    row.get("ready").setVisible(isReady);
    showCollectiblePicture(row.get("imageIcon"), rune.type, !isOwned);
    findTextAndSetText(row, "labelItem", rune.name).setColor(isOwned ? engine::white : unavailableTint);
    convert2RichTextAndSetText(row, "labelProgress",
                               Item::getDescriptionsByItemType(rune.type, wideSpace, false, true, false));
    // Relies on the order of Standing: owned and partly collected runes show their description,
    // the others tell where to find them.
    convert2RichTextAndSetText(row, "labelDescriptions",
                               standing <= Standing::Collecting ? getText(rune.description) : whereToFind(rune));
}

}  // namespace vorthane
