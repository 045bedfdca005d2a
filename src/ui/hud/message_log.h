#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/text/label.h"
#include "runtime/display/hud_types.h"

namespace vorthane {

/// The last few things that happened, the newest at the bottom.
class MessageLog : public engine::Node {
public:
    static constexpr std::size_t mostLines = 4;

    /// The older lines take `seconds` to make room.
    void addLine(std::string_view text, LogColor color, float seconds);
    void clear();

    /// Newest first.
    std::vector<std::string> lines() const;

private:
    std::deque<engine::Label*> lines_;
};

}  // namespace vorthane
