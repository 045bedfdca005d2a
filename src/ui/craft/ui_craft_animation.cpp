/*
 * Plays one timeline over the icons of the parts and the results, which the constructor places
 * before it starts the timeline. A press speeds the timeline up; lifting the finger restores the
 * speed and closes the popup, as the back key does. `closing_` lets the closing happen once, and
 * `endEvent` then tells the listeners.
 */
#include "ui/craft/ui_craft_animation.h"

#include <utility>

#include "engine/scene/director.h"
#include "rules/item/item.h"
#include "rules/tables/item_table.h"
#include "ui/hud/ui_layer.h"
#include "ui/popup/ui_common.h"
#include "view/ktr_spine_animation.h"

namespace vorthane {
namespace {

// Sideways places of the icons in one row. Entries past the row's icon count are 0 and go unread.
struct IconRow {
    std::array<float, 3> offsets;
    float resultScale;
};

/// For one, two and three icons.
constexpr std::array<IconRow, 3> iconRows{{{{0}, 1}, {{-35, 35}, 0.75F}, {{-40, 0, 40}, 0.6F}}};

/// The parts, and their white-hot doubles.
constexpr std::array inputHolders{"Sprite_1_0", "Sprite_1"};

constexpr float hurriedSpeed = 50;

// One skeleton serves all the icons here; the attachment put in its "item" slot decides which
// picture shows.
std::unique_ptr<KTRSpineAnimation> createIcon(std::string_view picture) {
    auto icon = KTRSpineAnimation::createWithFile("item.json", "item.atlas");
    icon->setName("icon");
    icon->setAttachment("item", picture);
    return icon;
}

}  // namespace

std::unique_ptr<UICraftAnimation> UICraftAnimation::create(std::span<const ItemType> inputs,
                                                           std::span<const ItemType> results) {
    return std::make_unique<UICraftAnimation>(inputs, results);
}

UICraftAnimation::UICraftAnimation(std::span<const ItemType> inputs, std::span<const ItemType> results)
    : layout_(addLayout("ani_craft.csb")) {
    UILayer::setBackground(*this, true);
    showResults(results);
    showInputs(inputs);
    timelineOf(layout_).playAll();
}

void UICraftAnimation::showInputs(std::span<const ItemType> inputs) {
    for (const char* holder : inputHolders) {
        if (inputs.empty()) findImageViewAndAddImage(layout_, holder, "icon_cash", 0.5F);
        // Two inputs take row 1 and stand at -35 and 35; a fourth would make `at` throw. Inputs
        // ignore `resultScale`.
        for (std::size_t k = 0; k < inputs.size(); ++k) {
            findImageViewAndAddSpine(layout_, holder, createIcon(getText(itemRow(inputs[k]).image)), false,
                                     {iconRows.at(inputs.size() - 1).offsets[k], 0});
        }
    }
}

void UICraftAnimation::showResults(std::span<const ItemType> results) {
    std::string names;
    for (std::size_t k = 0; k < results.size(); ++k) {
        // Looked up inside the loop, because without results `size() - 1` would wrap round. The
        // popup then shows no result icon and an empty name.
        const IconRow& row = iconRows.at(results.size() - 1);
        auto icon = createIcon(Item::getImageFilenameByItemType(results[k]));
        icon->setScale(row.resultScale);
        findImageViewAndAddSpine(layout_, "Sprite_1_1", std::move(icon), false, {row.offsets[k], 0});
        names.append(k > 0 ? ", " : "").append(Item::getNameTextByItemType(results[k]));
    }
    findTextAndSetText(layout_, "Text_1", names);
}

bool UICraftAnimation::onTouchBegan(const engine::Touch&) {
    timelineOf(layout_).setSpeed(hurriedSpeed);
    return true;
}

void UICraftAnimation::onTouchEnded(const engine::Touch&) {
    timelineOf(layout_).setSpeed(1);
    onSystemBackKey();
}

void UICraftAnimation::onSystemBackKey() {
    // A second finger that lifts behind the curtain must not close two more screens.
    if (std::exchange(closing_, true)) return;
    uiLayer().closePopupFade();
    // `UICraftItem` answers this event by closing too, so one lifted finger leads to two closing
    // calls.
    engine::director().events().post(endEvent);
}

}  // namespace vorthane
