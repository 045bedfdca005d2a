#pragma once

#include <memory>
#include <string_view>

#include "engine/widget/button.h"
#include "engine/widget/scroll_view.h"

namespace vorthane {

/// Fills a scrolling view from the top with rows of the size and at the x of the one that its layout holds.
class RowList {
public:
    /// Takes the button named `pattern` out of the view.
    RowList(engine::ScrollView& view, std::string_view pattern);

    /// Removes the rows and makes room for `count` new ones, staying scrolled where it was.
    void reset(int count);
    /// Adds a copy of the pattern.
    engine::Button& addRow();
    void scrollToTop() { view_.scrollTo({}); }

private:
    engine::ScrollView& view_;
    std::unique_ptr<engine::Button> pattern_;
    int placed_ = 0;
};

}  // namespace vorthane
