/*
 * Fills in screen layouts by child name and dresses the texts, buttons and pictures found there.
 * Text and button helpers take a child with `get`, which expects it to be there, while picture
 * helpers use `find` and leave a missing child alone. Pictures hang on the shared child names
 * "iconback" and "icon": what one helper adds, another finds under that name and removes. Tagged
 * text goes through `parseRichText` and a colour correction before it is shown. Taps go through
 * `onTap`, which checks that the widget can still be reached before anything else happens.
 */
#include "ui/popup/ui_common.h"

#include "engine/scene/director.h"
#include "rules/item/item.h"
#include "rules/tables/item_table.h"
#include "state/text_format.h"
#include "text/common.h"
#include "text/sounds.h"
#include "ui/hud/ui_layer.h"
#include "ui/popup/rich_text_markup.h"
#include "ui/tutorial/ui_tutorial.h"
#include "view/ktr_spine_animation.h"

namespace vorthane {
namespace {

using engine::Button;
using engine::Label;
using engine::Node;
using engine::RichText;
using engine::Sprite;

constexpr float outlineWidth = 2;
// Multiplied by the caller's scale for the grade picture alone: at a slot scale of 0.5 the icon is
// drawn at 0.5 and its grade at 0.3.
constexpr float gradeScale = 0.6F;
/// The skeleton is drawn at twice its size on the map, which would burst the class cards.
constexpr float previewFigureScale = 0.6F;
constexpr float previewShadowScale = 1.5F;

std::string frameOf(std::string_view image) {
    return std::string(image) + ".png";
}

/// The deep blues and violets of rare things vanish on the dark panels, so they are shown paler.
std::vector<engine::TextRun> legibleRuns(std::string_view text, const engine::TextRun& style) {
    constexpr int faint = 110;
    constexpr int strong = 200;
    constexpr float paling = 0.45F;

    std::vector<engine::TextRun> runs = parseRichText(text, style);
    for (engine::TextRun& run : runs) {
        const engine::Color color = run.color.rgb();
        // Only a strong blue with little red and green is paled, limits included: (90, 60, 230) is
        // changed, (120, 60, 230) stays because its red is over 110, and white stays for the same
        // reason.
        if (color.b < strong || color.r > faint || color.g > faint) continue;
        // The run's own alpha is put back, since `rgb()` and `mix` deal with the colour alone.
        run.color = engine::Rgba::of(engine::mix(color, engine::white, paling), run.color.a);
    }
    return runs;
}

/// A rich text that remembers the style of the label whose place it took.
class ConvertedLabel : public RichText {
public:
    // Takes over name, tag, order, visibility, anchor and position, so that code which looks the
    // label up by name or relies on its place still works with the replacement.
    explicit ConvertedLabel(const Label& label)
        : RichText(label.format()),
          style_{.fontSize = label.fontSize(), .color = engine::Rgba::of(label.color()), .font = label.font()} {
        setName(label.name()).setTag(label.tag()).setZOrder(label.zOrder()).setVisible(label.isVisible());
        setAnchor(label.anchor()).setPosition(label.position());
    }
    // A copied slot or row must hold a `ConvertedLabel` again, or `convertLabel` would not find it
    // by type and the remembered style would be lost.
    std::unique_ptr<Node> clone() const override { return std::make_unique<ConvertedLabel>(*this); }

    // The old runs are emptied before the format changes, so the new format is not applied to the
    // outgoing text. Each text starts again from `style_`, so colours set by tags in the last one
    // do not carry over.
    void show(std::string_view text, bool shrinkToFit) {
        engine::TextFormat fitting = format();
        fitting.shrinks = shrinkToFit;
        setRuns({}).setFormat(fitting);
        setRuns(legibleRuns(text, style_));
    }

private:
    engine::TextRun style_;
};

// The first call swaps the label for a converted one; later calls find that one by type and name
// and return it. The label is read in full before it is removed from its parent, and must not be
// used afterwards.
ConvertedLabel& convertLabel(Node& node, std::string_view name) {
    if (auto* converted = node.find<ConvertedLabel>(name)) return *converted;
    Label& label = node.get<Label>(name);
    auto& converted = label.parent()->add<ConvertedLabel>(label);
    label.removeFromParent();
    return converted;
}

// The skeleton has one slot for items and one for scrolls, and `isScroll` decides which of them
// gets the picture. The name "icon" is what `removePictures` and `findImageViewAndAddSpine` look
// for when they replace it.
std::unique_ptr<KTRSpineAnimation> makeItemIcon(std::string_view picture, bool isScroll) {
    auto icon = KTRSpineAnimation::createWithFile("icon_item.json", "icon_item.atlas");
    icon->setAttachment("icon_item", isScroll ? "" : picture);
    icon->setAttachment("icon_scroll", isScroll ? picture : "");
    icon->clearAttachment("slot_grade");
    icon->setName("icon");
    return icon;
}

// Slot layouts may lack some of the marks, so a missing child is passed over.
void showIf(Node& slot, std::string_view name, bool shown) {
    if (Node* child = slot.find(name)) child->setVisible(shown);
}

void showText(Node& slot, std::string_view name, bool shown, const std::string& text) {
    if (auto* label = slot.find<Label>(name)) label->setText(text).setVisible(shown);
}

void showSpellMark(Node& slot, const Item& item) {
    auto* mark = slot.find<Sprite>("Image_2");
    if (!mark) return;
    // An unidentified scroll or potion must not give its spell away, so the mark needs both an
    // identified item and one of these three kinds. The frame is looked up only once the mark is
    // to be seen.
    mark->setVisible(item.isIdentified() && (item.isScroll() || item.isElderScroll() || item.isPotion()));
    if (mark->isVisible()) mark->setFrame(frameOf(item.getMagicIconFilename()));
}

void removePictures(Node& holder) {
    holder.removeChild("iconback");
    holder.removeChild("icon");
}

void armHero(KTRSpineAnimation& hero, ItemType weapon) {
    // All the weapon slots are emptied first, so that whatever the skeleton held before does not
    // stay beside the new weapon. With `ItemType::None` the hero is left unarmed.
    for (const char* slot : {"weapon_L", "weapon_R", "shield", "knuckle_L", "knuckle_R"}) hero.clearAttachment(slot);
    if (weapon == ItemType::None) return;

    const std::string picture = "cos_weapon/" + Item::getImageFilenameByItemType(weapon);
    switch (itemRow(weapon).animationSlot) {
        case AnimationSlotType::Knuckles:
            hero.setAttachment("knuckle_L", picture + "_L");
            hero.setAttachment("knuckle_R", picture + "_R");
            break;
        case AnimationSlotType::OneHanded: hero.setAttachment("weapon_R", picture); break;
        case AnimationSlotType::Paired: hero.setAttachment("weapon_R", picture + "_R"); break;
        case AnimationSlotType::Shield: hero.setAttachment("shield", picture); break;
        default: break;
    }
}

/// While one finger rested on a widget, another may have closed or covered its window, or brought the curtain down.
bool isStillInReach(const engine::Widget& widget) {
    // A modal popup on top takes the tap only for widgets inside it. With a top popup that is not
    // modal the loop below does not run, and the tap counts.
    if (uiLayer().isBlocked() || !widget.isShown()) return false;
    const PopupWindow* top = uiLayer().topPopup();
    if (top && top->isModal()) return widget.isBelow(*top);
    // Runs only while no popup is open. A widget that still has a `PopupWindow` above it then
    // belongs to one that is no longer open, so its tap is refused.
    for (const engine::Node* above = widget.parent(); above && !top; above = above->parent()) {
        if (dynamic_cast<const PopupWindow*>(above)) return false;
    }
    return true;
}

}  // namespace

std::unique_ptr<Label> makeLabel(const Wording& text, float fontSize) {
    auto label = std::make_unique<Label>(text.text, fontSize, getText(Text::FontFile));
    label->setOutline(outlineWidth, engine::Rgba::of(colors::ink));
    return label;
}

Label& findTextAndSetText(Node& node, std::string_view name, const Wording& text) {
    return node.get<Label>(name).setText(text.text);
}

// Unlike a converted label, the rich text brings no remembered style, so the caller gives colour
// and size on each call. Its format is left as it is.
void setRichText(RichText& richText, const Wording& text, engine::Color color, float fontSize) {
    const engine::TextRun style{
        .fontSize = fontSize, .color = engine::Rgba::of(color), .font = getText(Text::FontFile)};
    richText.setRuns(legibleRuns(text.text, style));
}

RichText& convert2RichTextAndSetText(Node& node, std::string_view name, const Wording& text, bool shrinkToFit) {
    ConvertedLabel& richText = convertLabel(node, name);
    richText.show(text.text, shrinkToFit);
    return richText;
}

void onTap(engine::Widget& widget, TapHandler handler) {
    widget.setTouchHandler([handler = std::move(handler)](engine::Widget& sender, engine::TouchPhase phase) {
        // Only the lifting of the finger counts as a tap, and reach is tested at that moment
        // rather than when the touch began.
        if (phase != engine::TouchPhase::Ended || !isStillInReach(sender)) return;
        UITutorial* tutorial = uiLayer().findTutorial();
        if (tutorial && tutorial->targetButton() == &sender) tutorial->progressTutorial(0);
        uiLayer().playSound(Text::ClickSound);
        // The handler comes last because it may close the window that holds the widget; nothing
        // after it uses `sender`.
        handler();
    });
}

// A plain button has no child "Button_1", so the search falls through to `get` with the name
// itself.
Button& findButton(Node& node, std::string_view name) {
    const Node* wrapper = node.find(name);
    Button* wrapped = wrapper ? wrapper->find<Button>("Button_1") : nullptr;
    return wrapped ? *wrapped : node.get<Button>(name);
}

Button& bindButton(Node& node, std::string_view name, TapHandler handler, const Wording& title) {
    Button& button = findButton(node, name);
    onTap(button, std::move(handler));
    if (!title.text.empty()) button.setTitle(title.text);
    return button;
}

void setCashButton(Button& button, int amount, const Wording& text, bool affordable) {
    findTextAndSetText(button, "Text_1", text);
    // The colour is set in both cases, so that a button filled in again turns back from red once
    // the amount can be paid. The button is not disabled here; that is left to the caller.
    findTextAndSetText(button, "Text_2", std::to_string(amount)).setColor(affordable ? colors::parchment : colors::red);
}

Button& bindCashButton(Node& node, std::string_view name, TapHandler handler, int amount, const Wording& text,
                       bool affordable) {
    Button& button = bindButton(node, name, std::move(handler));
    setCashButton(button, amount, text, affordable);
    return button;
}

void shiftToScreenEdge(Node& child) {
    // The margin is added to the present position, so call this once for each child: a second call
    // moves it out again.
    child.setPosition(child.position() + engine::Vec2{displayContext().sideMargin(), 0});
}

// Changes a sprite that is already in the layout and makes it visible, so a picture hidden earlier
// comes back.
Sprite* findImageViewAndSetImage(Node& node, std::string_view name, std::string_view image, float scale) {
    auto* sprite = node.find<Sprite>(name);
    if (sprite) sprite->setFrame(frameOf(image)).setScale(scale).setVisible(true);
    return sprite;
}

Sprite* findImageViewAndAddImage(Node& node, std::string_view name, std::string_view image, float scale) {
    Node* holder = node.find(name);
    if (!holder) return nullptr;
    // The last picture goes first, so that the holder keeps a single "iconback" however often this
    // is called.
    holder->removeChild("iconback");
    Sprite& sprite = holder->add<Sprite>(frameOf(image));
    sprite.setName("iconback").setScale(scale).setPosition(holder->centre());
    return &sprite;
}

Node* findImageViewAndAddSpine(Node& node, std::string_view name, std::unique_ptr<KTRSpineAnimation> skeleton,
                               bool replace, engine::Vec2 offset) {
    Node* holder = node.find(name);
    // Without a skeleton the holder is answered unchanged and keeps its old icon. Without a holder
    // the skeleton is destroyed, as this function owns it.
    if (!holder || !skeleton) return holder;
    if (replace) holder->removeChild("icon");
    holder->addChild(std::move(skeleton), 1).setName("icon").setPosition(holder->centre() + offset);
    return holder;
}

std::unique_ptr<KTRSpineAnimation> createSpineIcon(std::string_view attachment) {
    return makeItemIcon(attachment, false);
}

// Picks the scroll slot for scrolls and elder scrolls. The overload that takes a picture's name
// always uses the item slot, so a scroll has to come through here.
std::unique_ptr<KTRSpineAnimation> createSpineIcon(ItemType type) {
    return makeItemIcon(Item::getIconFilenameByItemType(type),
                        Item::isScrollByItemType(type) || Item::isElderScrollByItemType(type));
}

std::unique_ptr<KTRSpineAnimation> createSpineIcon(const Item& item) {
    return createSpineIcon(item.type);
}

void setButtonIcon(Node& slot, const Item& item, int count, float scale) {
    // The slot may show another item from before, so its pictures are removed first; this makes it
    // fine to call again on the same slot.
    removePictures(slot);
    if (const std::string_view grade = Item::getItemBackFilename(item.type); !grade.empty()) {
        slot.add<Sprite>(frameOf(grade))
            .setName("iconback")
            .setScale(scale * gradeScale)
            .setPosition(slot.centre())
            .setZOrder(-2);
    }
    // At -1 the icon lies over the grade at -2, and both lie under children with an order of 0 or
    // more, such as a count.
    KTRSpineAnimation& icon = slot.addChild(createSpineIcon(item), -1);
    icon.setPosition(slot.centre()).setScale(scale);
    if (item.isBroken()) icon.setColor(colors::red);

    const int level = item.getUpgradeLevel();
    // `noCount` hides the number, while a count of 0 is shown as "0". Items that do not stack show
    // none, whatever the count.
    showText(slot, "Text_1", count >= 0 && item.row().stackLimit > 0, std::to_string(count));
    // Level 3 reads "+3" and level -2 reads "-2", because `%d` writes the minus sign itself. Level
    // 0, gold and unidentified items show nothing.
    showText(slot, "Text_2", level != 0 && item.isIdentified() && !item.isGold(),
             SPRINTF2(level > 0 ? "+%d" : "%d", level));
    showIf(slot, "info_idenify_1", !item.isIdentified());
    showSpellMark(slot, item);
}

void resetButtonIcon(Node& slot) {
    removePictures(slot);
    // Some slots keep their pictures in a child "Sprite_1" instead of the slot itself, so both
    // places are emptied.
    if (Node* holder = slot.find("Sprite_1")) removePictures(*holder);
    for (const char* mark : {"Text_1", "Text_2", "info_idenify_1", "Image_2"}) showIf(slot, mark, false);
}

engine::Timeline& initActionTimeline(Node& node, std::string_view file, bool play, bool loop,
                                     std::string_view animation) {
    engine::Timeline& timeline = engine::attachTimeline(node, file);
    // Without `play` the timeline is attached but left standing, and `loop` and `animation` have
    // no effect.
    if (play && animation.empty()) timeline.playAll(loop);
    if (play && !animation.empty()) timeline.play(animation, loop);
    return timeline;
}

// The hero is added at order 2 and the shadow at 1, so the shadow lies below although it comes
// later. Only the hero follows `scale`: 1 draws it at 0.6, while the shadow stays at 1.5. The idle
// animation has to be set before `update`, which moves it on by a random time.
KTRSpineAnimation& setJobClassActor(ItemType costume, ItemType weapon, engine::Vec2 position, Node& parent, float scale,
                                    bool silhouette) {
    KTRSpineAnimation& hero =
        parent.addChild(KTRSpineAnimation::createWithFile("player.json", "actor.atlas", scale * previewFigureScale), 2);
    hero.setPosition(position).setScaleX(-1);
    hero.setSkin(getText(itemRow(costume).image));
    armHero(hero, weapon);
    hero.setAnimation(0, "ani_idle", true);
    // So that heroes side by side do not breathe in step.
    hero.update(engine::director().random());
    if (silhouette) hero.setColor(engine::black);

    Node& shadow = parent.addChild(engine::loadLayout("effect_Shadow_ground.csb"), 1);
    shadow.setPosition(position).setScale(previewShadowScale);
    showIf(shadow, "bg_light_1", false);
    showIf(shadow, "bg_light_1_torch", false);
    return hero;
}

}  // namespace vorthane
