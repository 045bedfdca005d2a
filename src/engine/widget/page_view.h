#pragma once

#include <functional>

#include "engine/widget/scroll_view.h"

namespace vorthane::engine {

/// Pages side by side, one showing at a time. Its children are the pages.
class PageView : public ScrollView {
public:
    std::unique_ptr<Node> clone() const override;

    /// Puts the page after the others, with its bottom-left corner at the view's.
    Node& addPage(std::unique_ptr<Node> page);
    int pageCount() const { return static_cast<int>(children().size()); }
    int currentPage() const { return page_; }
    /// Shows a page at once, without calling `onPageTurned`.
    void setCurrentPage(int page);
    /// Slides to a page, as a drag does.
    void scrollToPage(int page);

    bool onWheel(Vec2 location, float notches) override;
    void update(float seconds) override;

    /// How far a drag must go to turn the page.
    float scrollThreshold = 100;
    /// Called as soon as the view sets off for another page.
    std::function<void(int page)> onPageTurned;

protected:
    void onDragEnded(Vec2 distance) override;
    void drawOverChildren(DrawList&, const DrawState&) override {}

private:
    int nearestValid(int page) const { return std::clamp(page, 0, std::max(0, pageCount() - 1)); }
    Vec2 scrollOfPage() const { return {size().width * static_cast<float>(page_), 0}; }

    int page_ = 0;
};

}  // namespace vorthane::engine
