/*
 * Compares a base item with what a recipe would make of it: the constructor fills side 1 from the
 * base itself and side 2 from an item built for the preview. Confirming hands the base to the
 * crafting screen and closes the popup, while cancelling only closes it. The popup owns neither
 * the base nor the screen, so both must outlive it.
 */
#include "ui/craft/ui_craft_item_popup.h"

#include "rules/item/item.h"
#include "text/common.h"
#include "text/craft.h"
#include "ui/craft/ui_craft_item.h"
#include "ui/hud/ui_layer.h"
#include "ui/popup/ui_common.h"

namespace vorthane {

std::unique_ptr<UICraftItemPopup> UICraftItemPopup::create(Item& base, RecipeId recipe, UICraftItem& screen) {
    return std::make_unique<UICraftItemPopup>(base, recipe, screen);
}

UICraftItemPopup::UICraftItemPopup(Item& base, RecipeId recipe, UICraftItem& screen)
    : layout_(addDialog("craft_item_popup.csb")) {
    const auto cancel = [this] { onSystemBackKey(); };
    // The captures bind to the caller's objects and stay usable after the constructor returns.
    const auto confirm = [&base, &screen] {
        screen.onItemSelected(base);
        uiLayer().closePopup();
    };
    bindButton(layout_, "buttonCancel", cancel, Text::Cancel);
    bindButton(layout_, "buttonCraft", confirm, Text::CraftUseBase);
    initActionTimeline(layout_.get("animation"), "ani_arrow.csb", true, true);

    showSide('1', base);
    // The preview lives only until this statement ends, so showSide must keep no reference to it.
    showSide('2', *Item::makeWeaponAndArmor(recipe, base));
}

void UICraftItemPopup::showSide(char side, const Item& item) {
    // With side '2', the stem buttonIcon gives buttonIcon2.
    const auto named = [side](std::string stem) { return stem += side; };
    setButtonIcon(findButton(layout_, named("buttonIcon")), item);
    convert2RichTextAndSetText(layout_, named("labelName"), item.getNameText());
    convert2RichTextAndSetText(layout_, named("labelDescriptions"),
                               item.getShortDescriptions("<N>", "<N>", "<B15>", true));

    const std::string detail = item.getEnchantOptionDetail();
    layout_.get(named("labelHint")).setVisible(!detail.empty());
    if (detail.empty()) return;

    engine::Node& panel = layout_.get(named("imageEnchantDetail"));
    convert2RichTextAndSetText(panel, "Text_1", detail);
    // The panel shows while the finger is down, and the other phases hide it.
    findButton(layout_, named("buttonDescriptions"))
        .setTouchHandler([&panel](engine::Widget&, engine::TouchPhase phase) {
            panel.setVisible(phase == engine::TouchPhase::Began || phase == engine::TouchPhase::Moved);
        });
}

void UICraftItemPopup::onSystemBackKey() {
    uiLayer().closePopup();
}

}  // namespace vorthane
