#pragma once

// What every screen uses to fill in its layout. A name may be a path, as in "panel/title". Where a function answers a
// reference the child has to be there: a missing one is reported, and a hidden blank stands in for it.

#include <functional>
#include <memory>
#include <string_view>

#include "engine/layout/layout.h"
#include "engine/scene/sprite.h"
#include "engine/text/label.h"
#include "engine/widget/button.h"
#include "ui/popup/display_context.h"
#include "ui/popup/wording.h"

namespace vorthane {

class Item;
class KTRSpineAnimation;
enum class ItemType : std::int32_t;

namespace colors {
inline constexpr engine::Color parchment{243, 232, 208};
inline constexpr engine::Color gold{255, 217, 128};
inline constexpr engine::Color red{255, 0, 0};
inline constexpr engine::Color dimmed{91, 91, 91};
inline constexpr engine::Color ink{23, 18, 26};
}  // namespace colors

// Text

/// A label in the game's font, outlined so that it can stand over anything.
std::unique_ptr<engine::Label> makeLabel(const Wording& text, float fontSize);
engine::Label& findTextAndSetText(engine::Node& node, std::string_view name, const Wording& text);

/// Replaces what a rich text shows by tagged text (see `parseRichText`) that begins in this colour and size.
void setRichText(engine::RichText& richText, const Wording& text, engine::Color color, float fontSize);
/// Shows tagged text in place of a label, in the label's box, alignment, size and colour, and under its name. Call it
/// again with the same name to show another text. A box of height 0 grows with the text, as in a scrolling view.
engine::RichText& convert2RichTextAndSetText(engine::Node& node, std::string_view name, const Wording& text,
                                             bool shrinkToFit = true);

// Buttons

using TapHandler = std::function<void()>;

/// Makes a widget answer a tap: the tutorial moves on if it points there, the click sounds, then `handler` runs.
void onTap(engine::Widget& widget, TapHandler handler);

/// The named button; for a node that wraps one, its child "Button_1".
engine::Button& findButton(engine::Node& node, std::string_view name);
/// `findButton` and `onTap`. An empty title leaves the layout's.
engine::Button& bindButton(engine::Node& node, std::string_view name, TapHandler handler, const Wording& title = {});
/// `bindButton` for screens that treat their buttons in one place: `handler` is given the tag.
template <class Tag, std::invocable<Tag> Handler>
engine::Button& findButtonAndSetTag(engine::Node& node, std::string_view name, Tag tag, Handler handler,
                                    const Wording& title = {}) {
    engine::Button& button = bindButton(
        node, name, [handler, tag] { handler(tag); }, title);
    button.setTag(static_cast<int>(tag));
    return button;
}

/// Fills in a price button. The amount is red unless it is `affordable`.
void setCashButton(engine::Button& button, int amount, const Wording& text, bool affordable = true);
/// `bindButton` and `setCashButton`.
engine::Button& bindCashButton(engine::Node& node, std::string_view name, TapHandler handler, int amount,
                               const Wording& text, bool affordable = true);

/// Moves a child that stands at the right edge of a centred layout out to the right edge of a wider window.
void shiftToScreenEdge(engine::Node& child);

// Pictures. An `image` is a frame's name without ".png". These do nothing, or answer null, without the named holder.

engine::Sprite* findImageViewAndSetImage(engine::Node& node, std::string_view name, std::string_view image,
                                         float scale = 1);
/// Centres a sprite "iconback" in the holder, in place of the last one.
engine::Sprite* findImageViewAndAddImage(engine::Node& node, std::string_view name, std::string_view image,
                                         float scale = 1);
/// Centres a skeleton "icon" in the holder, with `replace` in place of the last one. Answers the holder.
engine::Node* findImageViewAndAddSpine(engine::Node& node, std::string_view name,
                                       std::unique_ptr<KTRSpineAnimation> skeleton, bool replace = true,
                                       engine::Vec2 offset = {});

/// An item's picture as a skeleton named "icon", centred on its position.
std::unique_ptr<KTRSpineAnimation> createSpineIcon(std::string_view attachment);
std::unique_ptr<KTRSpineAnimation> createSpineIcon(ItemType type);
std::unique_ptr<KTRSpineAnimation> createSpineIcon(const Item& item);

inline constexpr int noCount = -1;

/// Dresses an item slot: picture, grade, count, upgrade level, and the marks of an unknown item and a known spell.
void setButtonIcon(engine::Node& slot, const Item& item, int count = noCount, float scale = 1);
void resetButtonIcon(engine::Node& slot);

// Timelines and the class preview

/// Runs a layout's timeline on a node. With `play` it starts the named animation, or without a name the whole timeline.
engine::Timeline& initActionTimeline(engine::Node& node, std::string_view file, bool play = false, bool loop = false,
                                     std::string_view animation = {});

/// Adds a standing hero and its shadow to `parent`. A `silhouette` is all black.
KTRSpineAnimation& setJobClassActor(ItemType costume, ItemType weapon, engine::Vec2 position, engine::Node& parent,
                                    float scale, bool silhouette);

}  // namespace vorthane
