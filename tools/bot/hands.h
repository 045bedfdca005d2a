#pragma once

#include <functional>
#include <initializer_list>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "bot/headless_game.h"
#include "bot/orders.h"
#include "ui/dungeon/item_actions.h"

namespace vorthane::engine {
class Widget;
}

namespace vorthane::bot {

/// The bot's only way to act: touches on what is showing.
///
/// A lesson or a notice can come between any two touches, so a step that cannot be taken answers false and leaves the
/// screen as it is, for the next decision to deal with.
class Hands {
public:
    Hands(HeadlessGame& game, const Orders& orders) : game_(game), orders_(orders) {}

    HeadlessGame& game() const { return game_; }

    /// Waits out the opening of windows. Null unless the top one is then of that class and free to be touched.
    template <class Screen>
    Screen* await() {
        settle();
        return isLessonRunning() ? nullptr : game_.topWindow<Screen>();
    }
    static bool isLessonRunning();
    /// The enabled widgets of the top window, or else of the heads-up layer.
    static std::vector<engine::Widget*> widgets();

    bool canPress(std::string_view path) const;
    bool press(std::string_view path) { return press(game_.find(path)); }
    bool press(engine::Node* node);
    bool pressTag(int tag);
    /// Presses the slot or row that stands for the item.
    bool pressItem(const Item& item);
    void tapAnywhere();
    /// Presses the back key until `count` windows are left.
    void backOutTo(int count);

    /// Finds the item in the inventory, and presses the first of these buttons that its detail offers.
    bool handle(const Item& item, std::initializer_list<ItemAction> actions);
    /// Casts a learned spell from its quick slot, or else from the spell book.
    bool cast(const Item& spell);

    /// Saves the screen under that name, when pictures are wanted and there is none of it yet.
    void photograph(const std::string& name);
    void photographTopWindow();
    /// Says what the bot is doing, when that is wanted.
    void tell(std::string_view what) const;

private:
    void settle();
    bool showBagOf(const Item& item);

    HeadlessGame& game_;
    const Orders& orders_;
    std::set<std::string> photographed_;
};

}  // namespace vorthane::bot
