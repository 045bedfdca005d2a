#pragma once

#include "engine/widget/button.h"
#include "play/game_driver.h"
#include "rules/item/bag.h"
#include "state/game_data.h"
#include "ui/dungeon/ui_inventory.h"
#include "ui/dungeon/ui_item_detail.h"

namespace vorthane {

/// A warrior at (5, 5) of an empty room, and the steps that the dungeon screens' scenarios share.
class DungeonScenario : public testing::Test {
protected:
    static constexpr Cell beside{6, 5};

    void SetUp() override { game.startRunOn(); }

    static Player& hero() { return TestFloor::hero(); }
    static GameRuntime& runtime() { return TestFloor::runtime(); }
    static int carried(ItemType type) { return hero().haveItemNum(type); }

    /// Identified, unlike what `TestFloor::give` gives.
    static Item& give(ItemType type, int count = 1) {
        Item& item = TestFloor::give(type, count);
        item.setIdentified(true, false);
        return item;
    }

    static void giveGold(int amount) {
        ItemPtr gold = Item::createItem(ItemType::Gold);
        gold->upgradeLevel = amount;
        hero().insertToBag(gold);
    }

    static void fillBags() {
        while (!hero().bags[0]->isFull()) give(ItemType::Cudgel);
    }

    static Item& learn(ItemType elderScroll, int level = 0) {
        ItemPtr spell = Item::createItem(elderScroll);
        spell->upgradeLevel = level;
        spell->setIdentified(true, false);
        hero().learn(std::move(spell), false);
        return *hero().spellBag->isInBag(elderScroll);
    }

    /// Puts a structure next to the hero, and uses it.
    Structure& use(StructureKind kind) {
        Structure& structure = TestFloor::addStructure(beside, kind);
        game.tapCell(beside);
        return structure;
    }

    /// The showing slot or row of the top window that stands for the item, or null.
    engine::Widget* findWidget(const Item& item) const { return findWidgetBelow(*game.topWindow(), item); }

    void tapItem(const Item& item) {
        engine::Widget* widget = findWidget(item);
        if (!widget) throw std::runtime_error("not on show: " + item.getNameText());
        game.tap(*widget);
    }

    void openInventory() {
        if (!game.topWindow()) game.tap("buttonInventory");
        game.waitFor<UIInventory>();
    }

    void openDetail(const Item& item) {
        openInventory();
        tapItem(item);
        game.waitFor<UIItemDetail>();
    }

    void act(const Item& item, std::string_view button) {
        openDetail(item);
        game.tap(button);
    }

    bool isEnabled(std::string_view button) const { return game.get<engine::Button>(button).isEnabled(); }

    /// Closes whatever is open with the back key.
    void backOut() {
        for (game.settle(); game.topWindow(); game.settle()) game.backKey();
    }

    /// The turn loop is running: the hero takes a step when told to.
    void expectPlayGoesOn() {
        game.waitForTurn();
        const Cell next{hero().cell.x, hero().cell.y == 5 ? 4 : 5};
        game.tapCell(next);
        EXPECT_TRUE(game.runUntil([&] { return hero().cell == next; }, 5));
        game.waitForTurn();
    }

    GameDriver game;

private:
    static engine::Widget* findWidgetBelow(engine::Node& node, const Item& item) {
        if (!node.isVisible()) return nullptr;
        auto* widget = dynamic_cast<engine::Widget*>(&node);
        if (widget && widget->userDataAs<Item*>() == &item) return widget;
        for (const auto& child : node.children()) {
            if (engine::Widget* found = findWidgetBelow(*child, item)) return found;
        }
        return nullptr;
    }
};

}  // namespace vorthane
