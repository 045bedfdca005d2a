/*
 * Shows log lines as labels that rise as newer ones come in below them. The labels are children of
 * the node, and lines_ holds pointers to the current ones, newest first.
 */
#include "ui/hud/message_log.h"

#include "engine/action/actions.h"
#include "ui/popup/ui_common.h"

namespace vorthane {
namespace {

namespace act = engine::act;

constexpr engine::Vec2 newestLinePosition{20, 150};
constexpr float fontSize = 20;
constexpr float lineWidth = 620;
constexpr float lineGap = 10;
constexpr float fadeInShare = 0.2F;

engine::Color toColor(LogColor color) {
    switch (color) {
        case LogColor::Red: return {255, 0, 0};
        case LogColor::Green: return {0, 255, 0};
        case LogColor::Yellow: return {255, 255, 0};
        case LogColor::Magenta: return {255, 0, 255};
        case LogColor::White: break;
    }
    return engine::white;
}

}  // namespace

void MessageLog::addLine(std::string_view text, LogColor color, float seconds) {
    engine::Label& line = addChild(makeLabel(text, fontSize));
    // The box has to be set before the height is read below, since a wrapped line pushes the older
    // ones up further.
    line.setBox({lineWidth, 0});
    line.setAnchor(0, 0).setPosition(newestLinePosition).setColor(toColor(color)).setOpacity(0);
    line.run(act::delay(seconds), act::fadeIn(fadeInShare * seconds));

    for (engine::Label* older : lines_) older->run(act::moveBy(seconds, {0, line.size().height + lineGap}));
    if (lines_.size() == mostLines) {
        // The oldest line leaves lines_ at once but stays on screen until it has faded, so lines()
        // no longer reports it.
        lines_.back()->run(act::fadeOut(seconds), act::removeSelf());
        lines_.pop_back();
    }
    lines_.push_front(&line);
}

void MessageLog::clear() {
    lines_.clear();
    // This also takes away lines that are still fading and that lines_ has already dropped.
    removeAllChildren();
}

std::vector<std::string> MessageLog::lines() const {
    std::vector<std::string> texts;
    texts.reserve(lines_.size());
    for (const engine::Label* line : lines_) texts.push_back(line->text());
    return texts;
}

}  // namespace vorthane
