/*
 * Throws bursts of random gestures at the running game. `interfere` decides by lot whether a burst
 * starts and `touch` draws each gesture, aimed at a button, at a point or near the hero.
 * `touchesLeft_` falls by one for each gesture, and once it is spent the monkey does nothing more.
 */
#include "bot/monkey.h"

#include "bot/hands.h"
#include "bot/sight.h"
#include "engine/widget/widget.h"

namespace vorthane::bot {
namespace {

using engine::director;
using engine::Vec2;

constexpr int interferesOnceIn = 25;
constexpr int longestBurst = 30;
constexpr int longestPause = 30;
constexpr int relaunchesOnceIn = 400;
constexpr float longPressSeconds = 1;

enum class Gesture { Button, Point, Map, Back, Drag, Hold, Wheel, TwoFingers };

/// Each as often as it is to come up.
constexpr std::array gestures = [] {
    using enum Gesture;
    // A gesture's share is its number of entries: Button has 8 of the 19, Drag only one.
    return std::array{Button, Button, Button, Button, Button, Button, Button, Button, Point,     Point,
                      Map,    Map,    Map,    Back,   Back,   Drag,   Hold,   Wheel,  TwoFingers};
}();

}  // namespace

bool Monkey::interfere() {
    if (isSpent() || below(interferesOnceIn) != 0) return false;
    // A burst is 1 to 30 gestures, cut short when the touches run out.
    for (int left = 1 + below(longestBurst); left > 0 && !isSpent(); --left, --touchesLeft_) {
        touch();
        // Half of the touches follow on the very next frame.
        for (int pause = below(2) * below(longestPause); pause > 0 && !director().isEnding(); --pause) game_.step();
        // A game that is ending has to be started again before the next touch; otherwise one
        // gesture in 400 does so.
        if (director().isEnding() || below(relaunchesOnceIn) == 0) game_.restart();
    }
    return true;
}

Vec2 Monkey::anyPoint() {
    const engine::Size window = director().windowSize();
    return {static_cast<float>(below(static_cast<int>(window.width))),
            static_cast<float>(below(static_cast<int>(window.height)))};
}

Vec2 Monkey::anyButton() {
    const std::vector<engine::Widget*> buttons = Hands::widgets();
    if (buttons.empty()) return anyPoint();
    const engine::Widget& button = *buttons[below(static_cast<int>(buttons.size()))];
    return button.toWorld(button.centre());
}

Vec2 Monkey::nearHero() {
    constexpr int reach = 3;
    // Without a player there is no cell to aim from.
    if (!Player::getInstance()) return anyPoint();
    // Each offset is drawn from 0 to 6 less 3, so it runs from -3 to 3.
    return game_.screenPointOf(hero().cell + Cell{below(2 * reach + 1) - reach, below(2 * reach + 1) - reach});
}

void Monkey::touch() {
    switch (gestures[below(gestures.size())]) {
        case Gesture::Button: return game_.tapPoint(anyButton());
        case Gesture::Point: return game_.tapPoint(anyPoint());
        case Gesture::Map: return game_.tapPoint(nearHero());
        case Gesture::Back: return game_.backKey();
        case Gesture::Hold: return hold(nearHero());
        case Gesture::TwoFingers: return pressTogether();
        case Gesture::Drag: {
            // Drawn in its own statement, because C++ leaves the order of a call's arguments open
            // and the two points could change places.
            const Vec2 from = anyPoint();
            return game_.drag(from, anyPoint());
        }
        case Gesture::Wheel: {
            const Vec2 point = anyPoint();
            return director().events().wheel(point, below(2) == 0 ? 1.0F : -1.0F);
        }
    }
}

void Monkey::pressTogether() {
    // Both fingers are down before either lifts, and both may be on the same button.
    const std::array points{anyButton(), anyButton()};
    for (int finger = 0; finger < std::ssize(points); ++finger) director().events().touchBegan(points[finger], finger);
    for (int finger = 0; finger < std::ssize(points); ++finger) {
        // Half of the time a frame passes before a finger lifts, so the two may end in the same
        // frame or apart.
        if (below(2) == 0) game_.step();
        director().events().touchEnded(points[finger], finger);
    }
}

void Monkey::hold(Vec2 point) {
    director().events().touchBegan(point);
    game_.advance(longPressSeconds);
    director().events().touchEnded(point);
}

}  // namespace vorthane::bot
