/*
 * Shows a page for each hero class, with its stats, its five rune slots and the button that enters
 * the dungeon. The constructor fills each page in two steps: setPanelBase for what stays the same,
 * and setPanelInfo for the runes, which appeared repeats after a rune choice. A tap on a slot
 * opens UIRuneChange for the class of the current page. Entering hides the window and posts an
 * event with the class. The static lookups also serve UISelectClass1, which keeps both screens in
 * the same order.
 */
#include "ui/menu/ui_select_class2.h"

#include <array>

#include "engine/scene/director.h"
#include "engine/widget/page_view.h"
#include "rules/item/item.h"
#include "rules/tables/hero_class_table.h"
#include "rules/tables/item_table.h"
#include "rules/tables/skill_table.h"
#include "state/progress_info.h"
#include "state/text_format.h"
#include "text/main_menu.h"
#include "text/rune_screens.h"
#include "text/sounds.h"
#include "ui/hud/ui_layer.h"
#include "ui/menu/ui_mainmenu.h"
#include "ui/menu/ui_rune_change.h"
#include "ui/menu/ui_select_class1.h"
#include "ui/popup/ui_common.h"
#include "ui/tutorial/ui_tutorial.h"

namespace vorthane {

using namespace engine;

namespace {

struct ClassPage {
    HeroClassId heroClass;
    std::string_view icon;
};

// The position in this table is the page number, and page 0 belongs to "class1Panel" in the
// layout. Reordering the rows therefore also changes which card and panel a class gets.
constexpr std::array<ClassPage, UISelectClass2::pageCount> classPageOrder{{
    {HeroClassId::Warrior, "icon_job_wor"},
    {HeroClassId::Mage, "icon_job_mag"},
    {HeroClassId::Thief, "icon_job_thi"},
    {HeroClassId::Hunter, "icon_job_hunt"},
}};

/// The best floor index of normal mode that opens each rune slot.
constexpr std::array<int, ProgressInfo::runeSlotCount> slotUnlockFloor{0, 5, 0, 10, 15};
/// The slot of the rune that a class is never without.
constexpr int classRuneSlot = 0;
// A rune of tier 2 shows its bare icon; from tier 3 on, the icon lies on a back picture if there
// is one.
constexpr int lowestBackedGrade = 3;

constexpr float pageTurnDistance = 30;
constexpr float previewScale = 1.3F;
constexpr float runeScale = 0.34F;
constexpr float gradeBackScale = 0.4F;
constexpr std::uint8_t lockOpacity = 100;

/// The nodes of one of a page's rune slots.
class RuneSlotRow {
public:
    RuneSlotRow(Node& panel, int slot)
        : panel_(panel),
          label_(panel.get<Label>(SPRINTF2("rune%dLabel", slot + 1))),
          image_(panel.get<Sprite>(SPRINTF2("rune%dSprite", slot + 1))),
          overlayName_(SPRINTF2("icon2_%d", slot)),
          lockName_(SPRINTF2("lock_%d", slot)) {
        // Slots are filled again after a rune choice, so the overlay and lock of the earlier pass
        // have to go, or they would pile up and show the old state.
        panel_.removeChild(overlayName_);
        panel_.removeChild(lockName_);
    }

    void showEmpty() {
        label_.setText(getText(Text::NoRune));
        image_.setFrame("rune_empty.png").setScale(runeScale);
    }

    // Builds on showEmpty and then replaces its text, so the order matters. An unlock floor of 5
    // is shown as 6.
    void showLocked(int unlockFloor) {
        showEmpty();
        label_.setText(SPRINTF2(Text::RuneSlotLocked, unlockFloor + 1)).setColor(colors::dimmed);
        addLock().setPosition(image_.position());
    }

    void showRune(ItemType rune) {
        label_.setText(getText(Item::getNameTextIDByItemType(rune, true)));

        const std::string icon = Item::getIconFilenameByItemType(rune) + ".png";
        const std::string back(Item::getItemBackFilename(rune));
        if (itemRow(rune).tier < lowestBackedGrade || back.empty()) {
            image_.setFrame(icon).setScale(runeScale);
            return;
        }
        // Here the slot's own sprite becomes the back, and the icon is added as a separate sprite
        // at the same place, one step higher in z-order so that it stays visible.
        image_.setFrame(back + ".png").setScale(gradeBackScale);
        panel_.add<Sprite>(icon)
            .setName(overlayName_)
            .setPosition(image_.position())
            .setScale(runeScale)
            .setZOrder(image_.zOrder() + 1);
    }

    // Call it after showRune, because the lock is placed by the width of the text. With a text 80
    // wide and a lock 20 wide, the lock lands 100 to the right of the label's position.
    void markAsFixed() {
        Node& lock = addLock();
        lock.setPosition(label_.position() + Vec2{label_.textSize().width + lock.size().width, 0});
        label_.setColor(white);
    }

private:
    Node& addLock() {
        return panel_.add<Sprite>("rune_lock.png")
            .setName(lockName_)
            .setOpacity(lockOpacity)
            .setZOrder(image_.zOrder() + 1);
    }

    Node& panel_;
    Label& label_;
    Sprite& image_;
    std::string overlayName_;
    std::string lockName_;
};

// Until the hunter is unlocked, its slots count as empty whatever the account has stored for them.
RuneType shownRune(HeroClassId heroClass, int slot) {
    if (heroClass == HeroClassId::Hunter && !UISelectClass2::isUnlocked(heroClass)) return RuneType::None;
    return ProgressInfo::getInstance().classRuneSlots[toIndex(heroClass)][slot];
}

Button& runeButton(Node& panel, int slot) {
    return findButton(panel, SPRINTF2("button_rune%d", slot + 1));
}

void describeClass(Node& panel, const HeroClassRow& row) {
    findTextAndSetText(panel, "classLabel", row.name);
    findTextAndSetText(panel, "descriptionsLabel", row.description);
    findTextAndSetText(panel, "runeType1Label", row.runeKindName);
    convert2RichTextAndSetText(
        panel, "statLabel",
        SPRINTF2(Text::ClassStats, row.strength, row.dexterity, row.stamina, row.intelligence, row.luck, ""));
    convert2RichTextAndSetText(panel, "statLabel_0", skillRow(row.skill).name);
}

// Blanks the labels that describeClass would fill, so that no text from the layout shows on a
// locked page.
void concealClass(Node& panel, const HeroClassRow& row) {
    findTextAndSetText(panel, "classLabel", SPRINTF2(Text::ClassLocked, row.unlockFloor + 1));
    findTextAndSetText(panel, "runeType1Label", "????");
    for (const char* name : {"descriptionsLabel", "statLabel", "statLabel_0"}) findTextAndSetText(panel, name, "");
}

}  // namespace

std::unique_ptr<UISelectClass2> UISelectClass2::create() {
    return std::make_unique<UISelectClass2>();
}

UISelectClass2* UISelectClass2::getInstance() {
    return uiLayer().findPopup<UISelectClass2>();
}

// The checked access throws std::out_of_range for a page outside the table.
HeroClassId UISelectClass2::getClassFromIndex(int page) {
    return classPageOrder.at(page).heroClass;
}

std::string_view UISelectClass2::getClassIconFromIndex(int page) {
    return classPageOrder.at(page).icon;
}

// The floor itself is enough: with an unlockFloor of 10, a best floor of 10 opens the class and 9
// does not.
bool UISelectClass2::isUnlocked(HeroClassId heroClass) {
    return ProgressInfo::getInstance().bestNormalFloor() >= heroClassRow(heroClass).unlockFloor;
}

UISelectClass2::UISelectClass2() : layout_(addLayout("chaselect_2.csb")), pages_(layout_.get<PageView>("pageView")) {
    UILayer::setBackground(*this, true);
    pages_.scrollThreshold = pageTurnDistance;
    pages_.onPageTurned = [this](int) { updatePageMarkers(); };

    for (int page = 0; page < pageCount; ++page) {
        setPanelBase(panel(page), getClassFromIndex(page));
        setPanelInfo(panel(page), getClassFromIndex(page));
    }
    shiftToScreenEdge(bindButton(layout_, "closeButton", [this] { onSystemBackKey(); }));
}

Node& UISelectClass2::panel(int page) const {
    return pages_.get(SPRINTF2("class%dPanel/FileNode_3", page + 1));
}

// Both buttons are taken from the first page, whichever page is showing. Slot index 2 is
// "button_rune3", one of the slots with an unlock floor of 0.
Button* UISelectClass2::getButton(bool enter) const {
    constexpr int thirdSlot = 2;
    return enter ? &findButton(panel(0), "enterButton") : &runeButton(panel(0), thirdSlot);
}

// Call this once after creation, as the constructor does not set the page markers.
void UISelectClass2::setPage(int page) {
    pages_.setCurrentPage(page);
    updatePageMarkers();
}

// Runs for a turned page as well as for setPage, so the page sound is heard in both cases.
void UISelectClass2::updatePageMarkers() {
    uiLayer().playSoundFX(Text::PageTurnSound);
    for (int page = 0; page < pageCount; ++page) {
        const bool isCurrent = page == pages_.currentPage();
        layout_.get<Sprite>(SPRINTF2("pageMarker%d", page + 1))
            .setFrame(isCurrent ? "page_01.png" : "page_02.png")
            .setColor(isCurrent ? white : colors::dimmed);
    }
}

// Runs once for each page, from the constructor; the hero is placed here so that refilling the
// runes does not add another.
void UISelectClass2::setPanelBase(Node& panel, HeroClassId heroClass) {
    const HeroClassRow& row = heroClassRow(heroClass);
    const bool isOpen = isUnlocked(heroClass);

    bindButton(
        panel, "enterButton", [this, heroClass] { enterDungeon(heroClass); }, Text::EnterDungeon)
        .setEnabled(isOpen);
    if (isOpen) {
        describeClass(panel, row);
    } else {
        concealClass(panel, row);
    }
    findTextAndSetText(panel, "statTitleLabel", Text::ClassStatsTitle);
    findTextAndSetText(panel, "runeType2Label", Text::RuneTabAdvanced);

    const auto [costume, weapon] = row.previewItems;
    // Takes x from the class name and y from the fifth rune's label, so the hero follows the
    // layout if those labels move.
    const Vec2 feet{panel.get("classLabel").position().x, panel.get("rune5Label").position().y};
    setJobClassActor(costume, weapon, feet, panel, previewScale, !isOpen);
}

void UISelectClass2::setPanelInfo(Node& panel, HeroClassId heroClass) {
    for (int slot = 0; slot < ProgressInfo::runeSlotCount; ++slot) {
        const RuneType rune = shownRune(heroClass, slot);
        const int unlockFloor = slotUnlockFloor[slot];
        // A slot that holds a rune is not locked, even below its floor. With a best floor of 7,
        // empty slots that need 0 or 5 are open, and those that need 10 or 15 are locked.
        const bool isLocked = rune == RuneType::None && ProgressInfo::getInstance().bestNormalFloor() < unlockFloor;

        RuneSlotRow row(panel, slot);
        if (isLocked) {
            row.showLocked(unlockFloor);
        } else if (rune == RuneType::None) {
            row.showEmpty();
        } else {
            row.showRune(Item::getItemTypeFromRuneType(rune));
            if (slot == classRuneSlot) row.markAsFixed();
        }

        Button& button = runeButton(panel, slot);
        button.setEnabled(!isLocked);
        onTap(button, [this, slot] { openRuneChoice(slot); });
    }
}

void UISelectClass2::openRuneChoice(int slot) {
    runeChoiceOpened_ = true;
    // The class is read at the time of the tap, which is why the button's handler only has to
    // carry the slot.
    uiLayer().openPopup(UIRuneChange::create(getClassFromIndex(pages_.currentPage()), slot));
}

void UISelectClass2::enterDungeon(HeroClassId heroClass) {
    // The window is hidden rather than closed, and onSystemBackKey checks for that, so the back
    // key does nothing from here on.
    setVisible(false);
    director().events().post(openDungeonGateEvent, heroClass);
}

void UISelectClass2::appeared() {
    const int page = pages_.currentPage();
    // Refills just the current page, the one the rune choice was opened for. The flag is not
    // cleared, so later appearances refill it too.
    if (runeChoiceOpened_) setPanelInfo(panel(page), getClassFromIndex(page));
    uiLayer().getTutorial().progressTutorial(tutorialSettleSeconds);
}

void UISelectClass2::onSystemBackKey() {
    // Hidden, it is waiting for the door.
    if (isVisible()) uiLayer().closePopupAndOpenPopupFade(UISelectClass1::create());
}

}  // namespace vorthane
