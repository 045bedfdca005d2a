#pragma once

#include <string>
#include <string_view>

#include "rules/item/recipe_id.h"

namespace vorthane::engine {
class Node;
}  // namespace vorthane::engine

namespace vorthane {

class KTRSpineAnimation;

/// The name of what a recipe makes, or of the work itself where it has no one product.
std::string recipeName(RecipeId recipe);

/// Puts a recipe's picture, over its grade's frame, into the named holder of `node`.
KTRSpineAnimation& showRecipeIcon(engine::Node& node, std::string_view holder, RecipeId recipe);

/// Dims a picture and its name, as of something that cannot be had yet.
void greyOut(KTRSpineAnimation& icon, engine::Node& name);

}  // namespace vorthane
