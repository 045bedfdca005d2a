#pragma once

#include <string>

#include "runtime/display/hud_types.h"
#include "state/text_id.h"

namespace vorthane {

class Item;

struct LogSentence {
    std::string text;
    LogColor color = LogColor::White;
};

/// Picks the form of a log line, fills in the names that `a` and `b` stand for, and gives it its colour.
LogSentence composeLogSentence(TextId line, int a, int b, const Item* item);

}  // namespace vorthane
