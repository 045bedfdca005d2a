/*
 * Turns what the bot wants done into taps on the game's own interface, and reports or photographs
 * what is on screen. Widgets are looked up afresh in the topmost popup, or in the whole layer when
 * none is open, and a press goes through only if its target is visible, enabled and not held back
 * by a lesson. Longer actions chain such presses and wait for each window before touching it, so
 * their order matters. Failure is told by a false answer.
 */
#include "bot/hands.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include <cxxabi.h>

#include "engine/widget/button.h"
#include "rules/hero/player.h"
#include "rules/item/bag.h"
#include "rules/item/item.h"
#include "state/text_format.h"
#include "support/enums.h"
#include "ui/dungeon/ui_inventory.h"
#include "ui/dungeon/ui_item_detail.h"
#include "ui/dungeon/ui_select_item.h"
#include "ui/dungeon/ui_select_spell.h"
#include "ui/popup/ui_message_box.h"
#include "ui/tutorial/ui_tutorial.h"

namespace vorthane::bot {
namespace {

using engine::Widget;

constexpr engine::Vec2 besideEveryButton{40, 300};

void collectWidgets(engine::Node& node, std::vector<Widget*>& found) {
    // A hidden node hides its whole subtree from the search, while a disabled button is merely
    // left out and its children are still visited.
    if (!node.isVisible()) return;
    if (auto* button = dynamic_cast<engine::Button*>(&node); button && button->isEnabled()) found.push_back(button);
    for (const auto& child : node.children()) collectWidgets(*child, found);
}

// Answers the first match in tree order, or null, which press turns into false.
Widget* findWidget(const std::function<bool(Widget*)>& isWanted) {
    const std::vector<Widget*> widgets = Hands::widgets();
    const auto found = std::ranges::find_if(widgets, isWanted);
    return found == widgets.end() ? nullptr : *found;
}

Widget* widgetOf(const Item& item) {
    // Compares addresses, so a second item of the same type does not match.
    return findWidget([&item](Widget* widget) { return widget->userDataAs<Item*>() == &item; });
}

/// What a touch on the node reaches: many layouts wrap their button in a node of the name, as its child "Button_1",
/// and only that child knows whether it is enabled.
engine::Node* touchedPart(engine::Node* node) {
    auto* wrapped = node ? node->find<Widget>("Button_1") : nullptr;
    return wrapped ? wrapped : node;
}

bool isPressable(engine::Node* node) {
    const engine::Node* touched = touchedPart(node);
    // A plain node that is no widget has no enabled state, so being visible is enough for it. A
    // null node is not pressable.
    const auto* widget = dynamic_cast<const Widget*>(touched);
    return touched && touched->isVisible() && (!widget || widget->isEnabled()) && !Hands::isLessonRunning();
}

/// The window's class, and for those with many faces which one it shows.
std::string pictureNameOf(const PopupWindow& window) {
    // The demangled name is allocated with malloc, hence std::free as the deleter.
    const std::unique_ptr<char, void (*)(void*)> type(
        abi::__cxa_demangle(typeid(window).name(), nullptr, nullptr, nullptr), std::free);
    std::string name = type.get();
    // Drops the namespaces: "vorthane::UIInventory" becomes "UIInventory". Without a colon, npos +
    // 1 wraps to 0 and nothing is erased.
    name.erase(0, name.rfind(':') + 1);
    if (const auto* box = dynamic_cast<const UIMessageBox*>(&window)) name += SPRINTF2("_%d", toInt(box->kind()));
    if (const auto* picker = dynamic_cast<const UISelectItem*>(&window)) name += SPRINTF2("_%d", toInt(picker->mode()));
    return name;
}

}  // namespace

bool Hands::isLessonRunning() {
    const UITutorial* tutorial = uiLayer().findTutorial();
    return tutorial && tutorial->isActive();
}

std::vector<Widget*> Hands::widgets() {
    std::vector<Widget*> found;
    engine::Node* top = uiLayer().topPopup();
    // With a popup open, only its buttons are found; those of the screen behind it are left out.
    collectWidgets(top ? *top : uiLayer(), found);
    return found;
}

bool Hands::canPress(std::string_view path) const {
    engine::Node* node = game_.find(path);
    const PopupWindow* top = game_.topWindow();
    return isPressable(node) && (!top || node->isBelow(*top));
}

bool Hands::press(engine::Node* node) {
    if (!isPressable(node)) return false;
    game_.tap(*touchedPart(node));
    return true;
}

bool Hands::pressTag(int tag) {
    return press(findWidget([tag](const Widget* widget) { return widget->tag() == tag; }));
}

bool Hands::pressItem(const Item& item) {
    return press(widgetOf(item));
}

void Hands::tapAnywhere() {
    game_.tapPoint(besideEveryButton);
}

void Hands::backOutTo(int count) {
    // The number of back presses is fixed at the start: three popups and a count of 1 give two.
    // Each press waits for a window, and the loop ends early if none comes.
    for (int left = uiLayer().popupCount() - count; left > 0 && await<PopupWindow>(); --left) game_.backKey();
    settle();
}

bool Hands::handle(const Item& item, std::initializer_list<ItemAction> actions) {
    if (game_.topWindow() || !press("buttonInventory") || !await<UIInventory>() || !showBagOf(item)) return false;
    if (!pressItem(item) || !await<UIItemDetail>()) return false;
    // The actions are tried in the order given and the first that can be pressed wins, so callers
    // list the preferred one first.
    if (std::ranges::any_of(actions, [this](ItemAction action) { return press(nameOf(action)); })) return true;
    // The item offers none of them now; what was opened for it would only stand in the way.
    backOutTo(0);
    return false;
}

bool Hands::showBagOf(const Item& item) {
    // Looks before each press, so an item already on show needs no change of tab. Answers false if
    // no tab shows it.
    for (int tab = 0; tab <= Actor::bagCount && !widgetOf(item); ++tab) press(SPRINTF2("bag%dButton", tab));
    return widgetOf(item) != nullptr;
}

bool Hands::cast(const Item& spell) {
    if (game_.topWindow()) return false;
    // The quick-spell slot is there from the first floor on; the book only after its lesson.
    if (spell.type == Player::getInstance()->quickSpell && press("buttonMagic_slot")) return true;
    if (!press("buttonMagic") || !await<UISelectSpell>()) return false;
    // The tab buttons count from 1 and the groups from 0, so group 0 is on buttonTab1. The tab
    // must come up before the spell's tag is looked for, as only visible buttons are found.
    press(SPRINTF2("buttonTab%d", toInt(spell.getMagicGroup()) + 1));
    return pressTag(toInt(spell.getMagicType())) && press("buttonSpell");
}

void Hands::photograph(const std::string& name) {
    // The insertion doubles as the test, so each name is handled once per Hands.
    if (orders_.screenshotFolder.empty() || !photographed_.insert(name).second) return;
    const std::string path = orders_.screenshotFolder + '/' + name + ".png";
    // A picture already in the folder is kept, not overwritten.
    if (!std::filesystem::exists(path)) game_.screenshot(path);
}

void Hands::photographTopWindow() {
    const PopupWindow* top = game_.topWindow();
    if (top && top->isVisible() && !orders_.screenshotFolder.empty()) photograph(pictureNameOf(*top));
}

void Hands::tell(std::string_view what) const {
    if (!orders_.verbose) return;
    // Without a hero, the line holds only the window's name and the text.
    if (const Player* hero = Player::getInstance()) {
        std::cout << "floor " << hero->creatureLevel + 1 << " at " << hero->cell.x << ',' << hero->cell.y << " hp "
                  << hero->stats.hp << '/' << hero->stats.hpMax << " energy " << hero->energy << " hunger "
                  << hero->hunger << " tired " << hero->tiredness;
        // With a bow in hand the arrows are counted, otherwise whatever is in the missile slot;
        // with neither, the count is left out.
        const Item* missile = hero->isBowEquipped() ? hero->getArrow() : hero->equipment[EquipmentSlot::Missile];
        if (missile) std::cout << " missiles " << hero->haveItemNum(missile->type);
        std::cout << ": ";
    }
    if (const PopupWindow* top = game_.topWindow()) std::cout << pictureNameOf(*top) << ": ";
    std::cout << what << std::endl;
}

void Hands::settle() {
    game_.settle();
    // No picture is taken during a lesson.
    if (!isLessonRunning()) photographTopWindow();
}

}  // namespace vorthane::bot
