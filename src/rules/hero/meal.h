#pragma once

namespace vorthane {

class Item;
class Player;

/// Has the hero swallow food or a potion: its effect, what the runes add to a meal, and the bottle left over.
/// The item stays with the caller.
void digest(Player& hero, Item& item);

}  // namespace vorthane
