/*
 * Offers buttons near the finger after a long press on the map and carries out the one it lifts
 * from. open starts a delay, after which show records the cell, decides which buttons apply and
 * places them. highlight follows the finger, and choose acts on the recorded cell but leaves the
 * buttons up until close.
 */
#include "ui/hud/tile_buttons.h"

#include "rules/structure/structure.h"
#include "runtime/game_runtime.h"
#include "text/hud.h"
#include "ui/hud/ui_layer.h"
#include "ui/popup/ui_common.h"
#include "view/map/dungeon_view.h"

namespace vorthane {
namespace {

using engine::Sprite;
using engine::Vec2;

constexpr float longPressSeconds = 0.5F;
constexpr float fontSize = 20;
/// Clear of the finger, above it or beside it.
constexpr float rise = 120;
constexpr float sideStep = 100;
constexpr const char* plainFrame = "pop_up_button_01.png";
constexpr const char* litFrame = "pop_up_button_02.png";

Sprite& addButton(engine::Node& parent, std::string name, TextId title) {
    Sprite& button = parent.add<Sprite>(plainFrame);
    button.setName(std::move(name)).setScale(displayContext().scale).setVisible(false);
    button.addChild(makeLabel(title, fontSize)).setPosition(button.centre());
    return button;
}

bool isUnder(const Sprite& button, Vec2 point) {
    return button.isVisible() && button.containsWorldPoint(point);
}

}  // namespace

TileButtons::TileButtons()
    : look_(addButton(*this, "buttonLook", Text::HudLookAtCell)),
      shutDoor_(addButton(*this, "buttonShutDoor", Text::HudShutDoor)) {}

void TileButtons::open(Vec2 point) {
    // Cancels the delay of an earlier press too, which would otherwise still end in show.
    close();
    after(longPressSeconds, [this, point] { show(point); });
}

bool TileButtons::highlight(Vec2 point, bool pressed) {
    for (Sprite* button : {&look_, &shutDoor_})
        button->setFrame(pressed && isUnder(*button, point) ? litFrame : plainFrame);
    return look_.isVisible();
}

void TileButtons::choose(Vec2 point) {
    // A hidden button is never under a point, so a finger lifted before show chooses nothing.
    if (isUnder(look_, point)) {
        uiLayer().openInfoPopup(cell_);
    } else if (isUnder(shutDoor_, point)) {
        GameRuntime::getInstance().letPlayerActivateObject(cell_);
    }
}

void TileButtons::close() {
    stopAllActions();
    look_.setVisible(false);
    shutDoor_.setVisible(false);
}

void TileButtons::show(Vec2 point) {
    const GameRuntime* runtime = GameRuntime::findInstance();
    if (!runtime) return;
    cell_ = dungeonView().cellAt(point);
    const Structure* structure = runtime->getStructure(cell_);
    look_.setVisible(true);
    // Must be settled before placeBy, which lays out one button or two by this visibility.
    shutDoor_.setVisible(structure && structure->isOpenedDoor());
    placeBy(point);
    highlight(point, false);
}

void TileButtons::placeBy(Vec2 point) {
    const DisplayContext display = displayContext();
    const engine::Size size = look_.size();
    if (point.y <= display.height - (size.height + rise) * display.scale) {
        // Half the row's width, kept clear of both screen edges. With both buttons 200 wide at
        // scale 1, a press at x 50 moves the centre to 200: look_ covers 0 to 200 and shutDoor_
        // 200 to 400.
        const float halfRow = size.width * display.scale * (shutDoor_.isVisible() ? 1 : 0.5F);
        const Vec2 above{std::clamp(point.x, halfRow, display.width - halfRow), point.y + rise * display.scale};
        look_.setAnchor(shutDoor_.isVisible() ? 1 : 0.5F, 0.5F).setPosition(above);
        shutDoor_.setAnchor(0, 0.5F).setPosition(above);
        return;
    }
    // Too near the top for a row above the finger, so the buttons go towards the wider side, with
    // look_ nearest the finger.
    const bool toTheLeft = point.x >= display.width / 2;
    const Vec2 anchor{toTheLeft ? 1.F : 0.F, 0.5F};
    const Vec2 outward{toTheLeft ? -display.scale : display.scale, 0};
    look_.setAnchor(anchor).setPosition(point + outward * sideStep);
    shutDoor_.setAnchor(anchor).setPosition(point + outward * (sideStep + size.width));
}

}  // namespace vorthane
