/*
 * Gives a recipe its name and picture. Three kinds of work have no single product and get fixed
 * ones; other recipes borrow both from the product in their table row.
 */
#include "ui/craft/recipe_look.h"

#include "engine/render/shader.h"
#include "rules/item/item.h"
#include "rules/tables/recipe_table.h"
#include "text/craft.h"
#include "ui/popup/ui_common.h"
#include "view/ktr_spine_animation.h"
#include "view/timed_actions.h"

namespace vorthane {
namespace {

constexpr engine::Color greyed{91, 91, 91};
constexpr float gradeFrameScale = 0.6F;

// A new recipe without a product needs a case here and in `recipeName`, or the default looks up
// `ItemType::None`.
std::unique_ptr<KTRSpineAnimation> createRecipeIcon(RecipeId recipe) {
    switch (recipe) {
        case RecipeId::PlainWeapon: return createSpineIcon("icon_craft_weapon");
        case RecipeId::PlainArmor: return createSpineIcon("icon_craft_armor");
        case RecipeId::Decompose: return createSpineIcon("icon_craft_break");
        default: return createSpineIcon(recipeRow(recipe).product);
    }
}

}  // namespace

std::string recipeName(RecipeId recipe) {
    switch (recipe) {
        case RecipeId::PlainWeapon: return getText(Text::CraftPlainWeapon);
        case RecipeId::PlainArmor: return getText(Text::CraftPlainArmor);
        case RecipeId::Decompose: return getText(Text::CraftBreaking);
        default: return Item::getNameTextByItemType(recipeRow(recipe).product, 0);
    }
}

// Each call adds another icon and removes none. The holder owns the icon, so the reference is good
// only while the icon stays there.
KTRSpineAnimation& showRecipeIcon(engine::Node& node, std::string_view holder, RecipeId recipe) {
    if (const ItemType product = recipeRow(recipe).product; product != ItemType::None) {
        const std::string_view frame = Item::getItemBackFilename(product);
        if (!frame.empty()) findImageViewAndAddImage(node, holder, frame, gradeFrameScale);
    }
    engine::Node& place = node.get(holder);
    KTRSpineAnimation& icon = place.addChild(createRecipeIcon(recipe), 1);
    icon.setPosition(place.centre());
    return icon;
}

// The picture gets the grey shader and the tint, the name only the tint. Nothing here restores the
// old look.
void greyOut(KTRSpineAnimation& icon, engine::Node& name) {
    icon.setShader("gray.vsh", "gray.fsh").setUniform(interpolateUniform, 1.F);
    icon.setColor(greyed);
    name.setColor(greyed);
}

}  // namespace vorthane
