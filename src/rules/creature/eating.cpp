/*
 * Lets the hero digest the food and reports which drink effect to show; for other eaters nothing
 * is digested and both flags stay false.
 */
#include "rules/creature/eating.h"

#include "rules/hero/meal.h"
#include "rules/hero/player.h"
#include "rules/item/item.h"

namespace vorthane {

MealOutcome resolveMeal(Actor& eater, Item& food) {
    if (!eater.isHero()) return {};
    // The hero check above is what makes this cast valid.
    digest(static_cast<Player&>(eater), food);

    const ItemType drunk = food.getMagicType();
    return {.heals = drunk == ItemType::HealingPotion, .stuns = drunk == ItemType::StunPotion && !food.isBlessed()};
}

}  // namespace vorthane
