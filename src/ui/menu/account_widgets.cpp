/*
 * Helpers for the account's screens that write into nodes of layouts already built and keep no
 * state of their own. Account figures are read from ProgressInfo at the moment of the call, so a
 * screen has to call again after a change. A collectible's picture is made afresh each time: the
 * holder is emptied, then gets the grade's frame, if there is one, and then the item.
 */
#include "ui/menu/account_widgets.h"

#include "engine/render/shader.h"
#include "rules/item/item.h"
#include "rules/tables/item_table.h"
#include "rules/tables/recipe_table.h"
#include "state/progress_info.h"
#include "ui/hud/ui_layer.h"
#include "ui/popup/ui_common.h"
#include "ui/tutorial/ui_tutorial.h"
#include "view/ktr_spine_animation.h"
#include "view/timed_actions.h"

namespace vorthane {
namespace {

constexpr float gradeFrameScale = 1.2F;
/// The width of the square that an item's icon is drawn for.
constexpr float itemIconSize = 88;

void addFittedSprite(engine::Node& holder, std::string_view image, float scale, bool greyed) {
    auto& sprite = holder.add<engine::Sprite>(std::string(image) + ".png");
    sprite.stretchTo(holder.size()).setPosition(holder.centre()).setScale(scale);
    if (!greyed) return;
    sprite.setShader("gray.vsh", "gray.fsh").setUniform(interpolateUniform, 1.F);
    sprite.setColor(unavailableTint);
}

}  // namespace

void showPurse(engine::Node& layout) {
    findTextAndSetText(layout, "purse/Text_1", std::to_string(ProgressInfo::getInstance().medals));
}

void setTabChosen(engine::Button& tab, bool chosen) {
    tab.setEnabled(!chosen);
    // Both colours are written, so that a tab chosen after being dimmed turns white again.
    for (const auto& child : tab.children()) child->setColor(chosen ? engine::white : unavailableTint);
}

void progressTutorialSoon() {
    uiLayer().getTutorial().progressTutorial(tutorialSettleSeconds);
}

void showCollectiblePicture(engine::Node& holder, ItemType item, bool greyed) {
    holder.removeAllChildren();
    if (const std::string_view frame = Item::getItemBackFilename(item); !frame.empty()) {
        addFittedSprite(holder, frame, gradeFrameScale, greyed);
    }

    const ItemRow& row = itemRow(item);
    // Past this line the item is taken for a recipe, and its recipe row is read.
    if (row.isRune()) return addFittedSprite(holder, Item::getIconFilenameByItemType(item), 1, greyed);

    // A holder 44 wide gives a scale of 44 / 88 = 0.5.
    holder.addChild(createSpineIcon(recipeRow(row.recipe).product))
        .setPosition(holder.centre())
        .setScale(holder.size().width / itemIconSize);
}

}  // namespace vorthane
