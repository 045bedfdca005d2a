/*
 * Shows the hero's bags, worn gear and figures in one popup. The constructor builds the fixed
 * parts once, and `appeared` refills the rest from the live hero, because the item detail opened
 * from a slot can change what is carried or worn. The `equipmentChanged` flag ties opening to
 * closing: it is cleared when the window is built and consumed after the close animation, where it
 * costs the hero a turn. The bag on show can also be switched from outside by posting
 * `bagOpenEvent`.
 */
#include "ui/dungeon/ui_inventory.h"

#include <array>
#include <utility>

#include "engine/widget/scroll_view.h"
#include "rules/hero/player.h"
#include "rules/item/bag.h"
#include "rules/item/item.h"
#include "runtime/game_runtime.h"
#include "state/text_format.h"
#include "text/inventory.h"
#include "ui/dungeon/hero_sheet.h"
#include "ui/dungeon/item_card.h"
#include "ui/hud/ui_layer.h"
#include "ui/popup/ui_common.h"
#include "view/creature/actor_sprite.h"
#include "view/ktr_spine_animation.h"

namespace vorthane {
namespace {

/// The number in the name of each bag's tab.
constexpr std::array<int, Actor::bagCount> tabNumbers{1, 4, 2, 5, 3};
constexpr float tabStep = 85;
constexpr int slotColumns = 4;

// A slot's integer value is also the number in its holder's name, `slots/equipButton` plus the
// number, so the enum values and the layout have to agree.
constexpr std::array gearSlots{EquipmentSlot::OffHand, EquipmentSlot::MainHand, EquipmentSlot::Missile,
                               EquipmentSlot::Armour,  EquipmentSlot::Ring1,    EquipmentSlot::Ring2};
/// The quiver is shown like a seventh piece of gear.
constexpr int quiverNumber = 6;
constexpr float quiverIconScale = 0.7F;

constexpr float previewScale = 1.6F;
/// How far below the middle of the stat panel the hero stands, as a share of the panel's height.
constexpr float previewDrop = 0.3F;

Player& hero() {
    return *Player::getInstance();
}

/// Dresses a slot, which then opens the item's detail; or empties it.
void fillSlot(engine::Button& slot, Item* item, int count, bool equipped) {
    // Disabling matters for the gear slots, which are reused: the early return for an empty slot
    // leaves the handler bound for the previous item in place, together with its raw pointer. The
    // slot never owns the item.
    slot.setEnabled(item != nullptr);
    slot.userData = item;
    if (!item) return resetButtonIcon(slot);

    setButtonIcon(slot, *item, count);
    onTap(slot, [item, equipped] { uiLayer().openItemDetail(*item, equipped); });
}

}  // namespace

std::unique_ptr<UIInventory> UIInventory::create() {
    return std::make_unique<UIInventory>();
}

// `layout_` has to be initialised before `slotTemplate_`, which is detached from it. Being outside
// the scroll view, the template survives the clearing of the view and can be cloned again for each
// bag.
UIInventory::UIInventory()
    : layout_(addLayout("inven.csb")),
      slotTemplate_(engine::detach(layout_.get<engine::Button>("scrollView/itemButton/Button_1"))) {
    // Cleared before the player can act, so that only changes made while this window is open count
    // towards the turn charged on closing.
    hero().equipmentChanged = false;
    UILayer::setBackground(*this, true);
    buildBagTabs();
    buildPreview();
    // Comes after `buildPreview`, because it dereferences `preview_`.
    showStatPanel();

    shiftToScreenEdge(bindButton(layout_, "buttonClose", [this] { onSystemBackKey(); }));
    bindButton(layout_, "buttonStat", [this] { toggleStat(); });
    // The payload has to be exactly an `int`; `any_cast` throws for any other type, even another
    // integer type.
    listen(bagOpenEvent, [this](const std::any& bag) { onBagTabChanged(std::any_cast<int>(bag)); });
}

UIInventory::~UIInventory() = default;

void UIInventory::appeared() {
    // Everything below dereferences the hero, so without one the window closes itself.
    if (!Player::getInstance()) return uiLayer().closePopup(false);

    hero().firstPickupSeen = false;
    hero().setModified();
    uiLayer().setBadge(HudBadge::Inventory, false);
    refreshEquipItems();
    updateBasicStat();
    if (detailShown_) updateDetailStat();
    onBagTabChanged(currentTab_);
}

void UIInventory::afterCloseAnimation() {
    // The exchange reads the flag and resets it in one step, so a change is charged once. The null
    // test must stay first, since `hero()` dereferences the pointer.
    if (Player::getInstance() && std::exchange(hero().equipmentChanged, false)) {
        GameRuntime::getInstance().letPlayerSkip();
    }
}

void UIInventory::onSystemBackKey() {
    uiLayer().closePopupFade();
}

engine::Button& UIInventory::bagTab(int bag) {
    // Bag indices and tab numbers differ: bag 1 is reached through `bag4Button`, bag 2 through
    // `bag2Button`.
    return findButton(layout_, SPRINTF2("bag%dButton", tabNumbers[static_cast<std::size_t>(bag)]));
}

engine::Node& UIInventory::equipmentHolder(int number) {
    return layout_.get(SPRINTF2("slots/equipButton%d", number));
}

void UIInventory::buildBagTabs() {
    // Owned bags close ranks, because `place` moves down only after an owned one. With bags 0 and
    // 2 but not 1, the tab of bag 2 sits 85 below that of bag 0, where the hidden tab of bag 1
    // also lies.
    engine::Vec2 place = bagTab(0).position();
    for (int bag = 0; bag < Actor::bagCount; ++bag) {
        const bool owned = hero().bags[static_cast<std::size_t>(bag)] != nullptr;
        onTap(bagTab(bag), [this, bag] { onBagTabChanged(bag); });
        bagTab(bag).setVisible(owned).setPosition(place);
        if (owned) place.y -= tabStep;
    }
}

void UIInventory::buildPreview() {
    const engine::Node& panel = layout_.get("spriteStatBackground");
    preview_ = std::make_unique<ActorSprite>(hero());
    CreatureFigure& figure = preview_->addTo(layout_, panel.zOrder() + 1);
    figure.setShadow(ShadowType::None);
    // Subtracting moves the figure down, as y grows upwards: on a panel 400 high it stands 120
    // below the middle.
    figure.setPosition(panel.position().x, panel.position().y - previewDrop * panel.size().height);
    preview_->skeleton().setScale(-previewScale, previewScale);
    preview_->skeleton().setAnimation(0, "ani_idle", true);
}

void UIInventory::onBagTabChanged(int tab) {
    // An index out of range or a bag the hero does not own leaves the view as it was. The index
    // may come from an event, so it is not known to be valid here.
    if (tab < 0 || tab >= Actor::bagCount || !hero().bags[static_cast<std::size_t>(tab)]) return;
    auto& view = layout_.get<engine::ScrollView>("scrollView");
    // The list goes back to its start only when the tab really changes; a redraw of the same bag
    // from `appeared` does not ask for it.
    if (std::exchange(currentTab_, tab) != tab) view.scrollTo({});
    for (int other = 0; other < Actor::bagCount; ++other) bagTab(other).setEnabled(other != tab);

    const Bag& bag = *hero().bags[static_cast<std::size_t>(tab)];
    const engine::Size slotSize = slotTemplate_->size();
    // The width left over is split into five gaps, one on each side of the four columns: a view
    // 460 wide with slots 100 wide gives (460 - 400) / 5 = 12.
    const float gap = (view.size().width - slotColumns * slotSize.width) / (slotColumns + 1);
    const engine::Vec2 step{slotSize.width + gap, slotSize.height + gap};
    // Rounds up, so a partly filled last row still gets its height: 20 places give 23 / 4 = 5
    // rows, 21 give 24 / 4 = 6.
    const int rows = (bag.capacity() + slotColumns - 1) / slotColumns;
    view.removeAllChildren();
    view.setInnerSize({view.size().width, gap + step.y * static_cast<float>(rows)});

    // The centre of the top left slot. Later rows subtract from y, so index 0 is at the top.
    const engine::Vec2 first{gap + slotSize.width / 2, view.innerSize().height - gap - slotSize.height / 2};
    // The loop runs to the capacity, not to the number of stacks, so free places show as empty
    // slots. Indexing the stacks is allowed only below the item count.
    for (int index = 0; index < bag.capacity(); ++index) {
        engine::Button& slot = view.addChild(engine::cloneOf(*slotTemplate_));
        const int row = index / slotColumns;
        const int column = index % slotColumns;
        slot.setName(SPRINTF2("slot%d", index))
            .setPosition(first.x + static_cast<float>(column) * step.x, first.y - static_cast<float>(row) * step.y);
        const Bag::Stack* stack = index < bag.getItemCount() ? &bag.stacks()[static_cast<std::size_t>(index)] : nullptr;
        fillSlot(slot, stack ? stack->item.get() : nullptr, stack ? stack->count : 0, false);
    }
}

void UIInventory::refreshEquipItems() {
    for (const EquipmentSlot slot : gearSlots) {
        Item* item = hero().equipment[slot];
        engine::Node& holder = equipmentHolder(toInt(slot));
        fillSlot(holder.get<engine::Button>("Button_1"), item, noCount, true);
        holder.get("outline").setVisible(!item);
    }

    // The figure is stripped before it is dressed, because the loop below adds only what is worn
    // now and would leave a removed item showing.
    preview_->unequipItem(true, true, true);
    for (const EquipmentSlot slot : {EquipmentSlot::Armour, EquipmentSlot::MainHand, EquipmentSlot::OffHand}) {
        if (const Item* item = hero().equipment[slot]) preview_->equipItem(item, slot);
    }
    refreshQuiver();
}

void UIInventory::refreshQuiver() {
    engine::Node& holder = equipmentHolder(quiverNumber).setVisible(hero().isBowEquipped());
    if (!holder.isVisible()) return;

    auto& quiver = holder.get<engine::Button>("Button_1");
    const Item* arrow = hero().getArrow();
    quiver.setEnabled(arrow != nullptr);
    holder.get("outline").setVisible(!arrow);
    if (!arrow) return resetButtonIcon(quiver);

    // This redraw also writes to the hero: the type of the arrow that `getArrow` returned becomes
    // the quiver's type, and the hero is marked as modified to match.
    hero().quiverType = arrow->type;
    hero().setModified();
    setButtonIcon(quiver, *arrow, noCount, quiverIconScale);
}

void UIInventory::updateBasicStat() {
    engine::Node& panel = layout_.get("spriteBasicStat");
    findTextAndSetText(panel, "labelLV", SPRINTF2("LV:%d", hero().level));
    findTextAndSetText(panel, "label_STR", SPRINTF2("STR:%d", hero().getStrength()));
    findTextAndSetText(panel, "labelDamage", std::to_string(hero().getStatAttackDamage()));
    findTextAndSetText(panel, "labelDefense", std::to_string(hero().getStatDefense()));
}

void UIInventory::updateDetailStat() {
    showScrollingText(layout_.get<engine::ScrollView>("spriteStatBackground/scrollView"), "labelDetail",
                      describeHero(hero()));
}

void UIInventory::toggleStat() {
    detailShown_ = !detailShown_;
    // The long text is composed only when it is about to be seen; `appeared` makes the same test
    // to renew it while it is open.
    if (detailShown_) updateDetailStat();
    showStatPanel();
}

void UIInventory::showStatPanel() {
    // The figures and the gear take turns, with `detailShown_` deciding both halves. The preview
    // is switched separately, since it is not one of the nodes looked up by name.
    layout_.get("spriteStatBackground").setVisible(detailShown_);
    for (const char* name : {"spriteBasicStat", "slots", "plinth"}) layout_.get(name).setVisible(!detailShown_);
    preview_->setVisible(!detailShown_);

    engine::Button& toggle = findButton(layout_, "buttonStat");
    toggle.setFrame(detailShown_ ? "button_info_R.png" : "button_info_M.png");
    toggle.setTitle(getText(detailShown_ ? Text::ShowGear : Text::ShowFigures));
}

}  // namespace vorthane
