/*
 * Keeps one detached button as the pattern and clones it for each row; reset() must come before
 * addRow(), whose positions are measured down from the inner height set there.
 */
#include "ui/menu/row_list.h"

namespace vorthane {
namespace {

constexpr float rowGap = 8;

}  // namespace

RowList::RowList(engine::ScrollView& view, std::string_view pattern)
    : view_(view), pattern_(engine::detach(view.get<engine::Button>(pattern))) {}

void RowList::reset(int count) {
    view_.removeAllChildren();
    placed_ = 0;

    // Three rows of height 50 need 3 * 58 + 8 = 182, which leaves a gap of 8 above the first and
    // below the last.
    const float height = static_cast<float>(count) * (pattern_->size().height + rowGap) + rowGap;
    view_.setInnerSize({view_.size().width, height});
    view_.setTouchEnabled(height > view_.size().height);
}

engine::Button& RowList::addRow() {
    const float height = pattern_->size().height;
    const float top = view_.innerSize().height - rowGap - static_cast<float>(placed_++) * (height + rowGap);

    engine::Button& row = view_.addChild(engine::cloneOf(*pattern_));
    row.setPosition(pattern_->position().x, top - height / 2);
    return row;
}

}  // namespace vorthane
