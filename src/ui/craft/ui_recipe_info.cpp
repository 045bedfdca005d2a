/*
 * Shows one recipe in a dialog: its icon and name, its description, an option panel and a button
 * that buys the next level. The constructor fills all this once from the account, and no other
 * method here fills it again. Buying only sends a request: prepareLevelUpRecipe must come before
 * sendPacket, and this class changes neither the recipe's level nor the medals itself.
 */
#include "ui/craft/ui_recipe_info.h"

#include "platform/net/game_net.h"
#include "rules/item/item.h"
#include "state/progress_info.h"
#include "text/common.h"
#include "text/craft.h"
#include "text/rune_screens.h"
#include "ui/craft/recipe_look.h"
#include "ui/hud/ui_layer.h"
#include "ui/popup/ui_common.h"
#include "ui/tutorial/ui_tutorial.h"
#include "view/ktr_spine_animation.h"

namespace vorthane {

std::unique_ptr<UIRecipeInfo> UIRecipeInfo::create(RecipeId recipe) {
    return std::make_unique<UIRecipeInfo>(recipe);
}

UIRecipeInfo* UIRecipeInfo::getInstance() {
    return uiLayer().findPopup<UIRecipeInfo>();
}

UIRecipeInfo::UIRecipeInfo(RecipeId recipe) : recipe_(recipe), layout_(addDialog("chaselect_runeinfo.csb")) {
    showTitle();
    convert2RichTextAndSetText(layout_, "runeInfo", Item::getRecipeDescriptionsByRecipeIndex(recipe, "<B15>", true));
    findTextAndSetText(layout_, "Text_11", Text::RecipeLevelUpHint);
    showOptionDetail();
    showLevelUpButton();

    const auto close = [this] { onSystemBackKey(); };
    bindButton(layout_, "cancelButton", close, Text::Ok);
}

void UIRecipeInfo::showTitle() {
    // From the name's first letter to the middle of the icon, whose grade frame is 86 wide.
    constexpr float iconGap = 52;
    constexpr float iconScale = 0.75F;

    engine::Label& name = findTextAndSetText(layout_, "runeLabel", recipeName(recipe_));
    engine::Node& holder = layout_.get("runeSprite");
    // The name must have its text by now, because the icon is placed from its width. A name
    // centred at 300 and 200 wide gives 300 - 100 - 52 = 148, while the height stays as the layout
    // has it.
    holder.setPosition(name.position().x - name.textSize().width / 2 - iconGap, holder.position().y);

    KTRSpineAnimation& icon = showRecipeIcon(layout_, "runeSprite", recipe_);
    icon.setScale(iconScale);
    if (!Item::isUnlockedRecipe(recipe_)) greyOut(icon, name);
}

void UIRecipeInfo::showOptionDetail() {
    engine::Node& panel = layout_.get("labelEnchantDetail").setVisible(false);
    const std::string detail = Item::getArtifactOptionDetail(recipe_);
    if (!detail.empty()) convert2RichTextAndSetText(panel, "labelDetail", detail);
    // Each tap flips the panel, which starts hidden. The button itself is hidden when the recipe
    // has no option detail to show.
    bindButton(layout_, "buttonDetail", [&panel] { panel.setVisible(!panel.isVisible()); }).setVisible(!detail.empty());
}

void UIRecipeInfo::showLevelUpButton() {
    ProgressInfo& account = ProgressInfo::getInstance();
    const RewardIndex collectible{.index = toInt(recipe_), .isRune = false};
    const LevelUpPrice price = account.levelUpPrice(collectible);

    layout_.get("equipButton").setVisible(false);
    const auto levelUp = [this] { requestLevelUp(); };
    levelUpButton_ =
        &bindCashButton(layout_, "FileNode_1", levelUp, price.medals, Text::LevelUp, account.medals >= price.medals);
    // Medals and copies are judged apart: bindCashButton is told whether the medals suffice, and
    // the copies decide here whether the button is enabled. At the last level the button is
    // hidden, but levelUpButton_ still points to it.
    levelUpButton_->setEnabled(account.copiesOf(collectible) >= price.copies);
    levelUpButton_->setVisible(price.copies != noFurtherLevel);
}

void UIRecipeInfo::requestLevelUp() {
    uiLayer().gameNet().prepareLevelUpRecipe(recipe_);
    uiLayer().sendPacket();
}

void UIRecipeInfo::appeared() {
    uiLayer().getTutorial().progressTutorial(tutorialSettleSeconds);
}

void UIRecipeInfo::onSystemBackKey() {
    uiLayer().closePopup();
}

}  // namespace vorthane
