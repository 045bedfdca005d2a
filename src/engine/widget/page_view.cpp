/*
 * Turns a scroll view into one that rests on whole pages. Drags and the wheel only choose `page_`;
 * update() then glides towards that page's scroll on each call. A drag too short to turn the page
 * therefore slides back by itself.
 */
#include "engine/widget/page_view.h"

namespace vorthane::engine {
namespace {

constexpr float settlingPerSecond = 14;
constexpr float settledDistance = 0.5f;
/// The wheel turns no further page while the view is still this share of a page from the last one.
constexpr float turningShare = 0.1f;

}  // namespace

std::unique_ptr<Node> PageView::clone() const {
    return std::make_unique<PageView>(*this);
}

Node& PageView::addPage(std::unique_ptr<Node> page) {
    const float left = size().width * static_cast<float>(pageCount());
    // A height of 0 is raised to the view's by innerSize(), so pages scroll sideways only.
    setInnerSize({left + size().width, 0});
    return addChild(std::move(page)).setAnchor(0, 0).setPosition(left, 0);
}

void PageView::setCurrentPage(int page) {
    page_ = nearestValid(page);
    scrollTo(scrollOfPage());
}

void PageView::scrollToPage(int page) {
    page = nearestValid(page);
    if (std::exchange(page_, page) == page) return;
    // Calls a copy, so a listener may replace `onPageTurned` while it runs.
    if (const auto listener = onPageTurned) listener(page);
}

void PageView::onDragEnded(Vec2 distance) {
    if (std::abs(distance.x) >= scrollThreshold) scrollToPage(page_ + (distance.x > 0 ? 1 : -1));
}

bool PageView::onWheel(Vec2 location, float notches) {
    if (!respondsAt(location)) return false;
    const bool isTurning = (scrollOfPage() - scroll()).length() > size().width * turningShare;
    if (!isTurning && notches != 0) scrollToPage(page_ + (notches < 0 ? 1 : -1));
    return true;
}

void PageView::update(float seconds) {
    if (isDragging()) return;
    // The distance decays with time, not with frames: after 1/60 s, about 79% of it is left.
    const Vec2 left = (scrollOfPage() - scroll()) * std::exp(-settlingPerSecond * seconds);
    scrollTo(left.length() < settledDistance ? scrollOfPage() : scrollOfPage() - left);
}

}  // namespace vorthane::engine
