#pragma once

namespace vorthane {

class Actor;
class Item;

/// What the eater's view shows of a meal.
struct MealOutcome {
    /// A healing draught glows about the drinker.
    bool heals = false;
    /// A stunning draught that is not blessed spills round the drinker.
    bool stuns = false;
};

/// Has `eater` swallow `food` at the cue of its animation. Only the hero eats; the food stays with the caller.
MealOutcome resolveMeal(Actor& eater, Item& food);

}  // namespace vorthane
