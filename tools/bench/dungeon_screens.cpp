// Opening the screens that list the hero's items, with all five bags full of gear.

#include <benchmark/benchmark.h>

#include "bot/headless_game.h"
#include "rules/hero/player.h"
#include "rules/item/bag.h"
#include "rules/item/item.h"
#include "ui/dungeon/ui_inventory.h"
#include "ui/dungeon/ui_select_item.h"

namespace vorthane {
namespace {

// The bags are picked up before the second loop walks `hero.bags`, so that loop fills them too.
// Each pass makes a new sword, and the loop ends only once `isFull` holds, so it relies on the
// inserts taking up room.
void fillAllBags(Player& hero) {
    for (const ItemType type : {ItemType::Backpack, ItemType::ScrollCase, ItemType::LarderPouch}) {
        ItemPtr bag = Item::createItem(type);
        hero.onTurnPickupSub(bag);
    }
    for (const auto& bag : hero.bags) {
        while (!bag->isFull()) {
            ItemPtr sword = Item::createItem(ItemType::KnightsSword);
            bag->insertBag(sword);
        }
    }
}

template <typename Create>
void openScreen(benchmark::State& state, Create create) {
    HeadlessGame game;
    game.launch();
    game.startRun();
    fillAllBags(*Player::getInstance());
    for (auto _ : state) {
        // Google Benchmark times only the loop, so launching and filling stay out; opening, one
        // step and closing count together. Closing each time keeps screens from piling up.
        uiLayer().openPopup(create(), false);
        game.step();
        uiLayer().closePopup(false);
    }
}
BENCHMARK_CAPTURE(openScreen, inventory, UIInventory::create)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openScreen, shop, [] {
    return UISelectItem::create({SelectItemMode::Sell});
})->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vorthane
