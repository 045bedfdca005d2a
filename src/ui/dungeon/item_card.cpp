/*
 * Fills a layout with the name, picture and scrolling description of one thing. Items and plain
 * texts share showWords and differ in the picture; an item then goes through showOptions, which
 * makes the description toggle the enchant panel. The card keeps only a reference, so the layout
 * must outlive it and contain the named nodes.
 */
#include "ui/dungeon/item_card.h"

#include "engine/widget/scroll_view.h"
#include "rules/item/item.h"
#include "text/sounds.h"
#include "ui/hud/ui_layer.h"
#include "ui/popup/ui_common.h"
#include "view/ktr_spine_animation.h"

namespace vorthane {
namespace {

constexpr float gradeScale = 0.6F;

}  // namespace

void ItemCard::showItem(const Item& item, const Wording& description) {
    showWords(item.getNameText(), description);
    showPicture(layout_.get("spriteTitle"), item);
    showOptions(item);
}

void ItemCard::showText(const Wording& name, const Wording& description, std::string_view glyph) {
    showWords(name, description);
    findImageViewAndAddImage(layout_, "spriteTitle", glyph);
}

// Adds to the holder and takes nothing out, so it expects an empty one.
void ItemCard::showPicture(engine::Node& holder, const Item& item) {
    if (const std::string_view grade = Item::getItemBackFilename(item.type); !grade.empty()) {
        holder.add<engine::Sprite>(std::string(grade) + ".png").setPosition(holder.centre()).setScale(gradeScale);
    }
    // The order of 1 keeps the icon above the grade sprite, which is added without one.
    engine::Node& picture = holder.addChild(createSpineIcon(item), 1).setPosition(holder.centre());
    if (item.isBroken()) picture.setColor(colors::red);
}

void ItemCard::showWords(const Wording& name, const Wording& description) {
    convert2RichTextAndSetText(layout_, "labelName", name);
    showScrollingText(layout_.get<engine::ScrollView>("scrollView"), "labelDescriptions", description);
}

void ItemCard::showOptions(const Item& item) {
    const std::string options = item.getEnchantOptionDetail();
    // An unidentified item must not give its options away, so neither the hint nor the touch
    // handler is set up for it.
    if (options.empty() || !item.isIdentified()) return;

    engine::Node& panel = layout_.get("labelEnchantDetail");
    convert2RichTextAndSetText(panel, "labelDetail", options);
    layout_.get("labelHint").setVisible(true);

    auto& view = layout_.get<engine::ScrollView>("scrollView");
    auto& button = view.get<engine::Button>("buttonDetail");
    // The button covers the whole inner area, so a tap anywhere on the text counts. That size
    // comes from showWords, which therefore has to run first.
    button.setSize(view.innerSize());
    // A finger that slips counts as a tap, unless it may have been scrolling the text.
    const bool scrolls = view.innerSize().height > view.size().height;
    button.setTouchHandler([&panel, scrolls](engine::Widget&, engine::TouchPhase phase) {
        const bool tapped = phase == engine::TouchPhase::Ended;
        if (tapped) uiLayer().playSound(Text::ClickSound);
        if (tapped || (phase == engine::TouchPhase::Cancelled && !scrolls)) panel.setVisible(!panel.isVisible());
    });
}

void showScrollingText(engine::ScrollView& view, std::string_view labelName, const Wording& text) {
    engine::RichText& words = convert2RichTextAndSetText(view, labelName, text, false);
    // The inner height must be set before the text is placed, since the position is read back from
    // it. With an inner height of 300 the top-left corner lands at y 300, the top of the area.
    view.setInnerSize({view.size().width, words.textSize().height});
    words.setAnchor(0, 1).setPosition(0, view.innerSize().height);
}

}  // namespace vorthane
