/*
 * Stages exhibits as a captioned sheet in a running scene and fits the window to it. All exhibits
 * are first created and aged on one board, then measured, scaled and placed strip by strip. Layout
 * runs downwards from y = 0 into negative coordinates, and the board is finally lifted by the used
 * height to bring it into view.
 */
#include "assets/preview/contact_sheet.h"

#include <algorithm>
#include <map>

#include "engine/render/draw_list.h"
#include "engine/scene/director.h"
#include "engine/scene/layer.h"
#include "engine/text/label.h"

namespace vorthane::assets {
namespace {

using namespace engine;

constexpr float sheetWidth = 1600;
constexpr float padding = 8;
constexpr float captionSize = 14;
constexpr float longestStep = 1.f / 60;
constexpr Color backdrop{84, 80, 78};

/// The extent of what has been drawn, the origin included.
struct Extent {
    Vec2 least;
    Vec2 most;

    void include(Vec2 point) {
        least = {std::min(least.x, point.x), std::min(least.y, point.y)};
        most = {std::max(most.x, point.x), std::max(most.y, point.y)};
    }
};

void passTime(float seconds) {
    // Splits long spans, so 0.04 seconds become two full steps and a shorter rest. Zero passes no
    // time.
    for (; seconds > 0; seconds -= longestStep) director().step(std::min(seconds, longestStep));
}

/// Makes the oldest first, so that all come of age at the same moment.
std::map<const Exhibit*, Node*> bringToLife(const std::vector<Strip>& strips, Node& board) {
    // A multimap, because several exhibits may have the same age.
    std::multimap<float, const Exhibit*, std::greater<>> byAge;
    for (const Strip& strip : strips) {
        for (const Exhibit& exhibit : strip) byAge.emplace(exhibit.age, &exhibit);
    }
    std::map<const Exhibit*, Node*> stages;
    float countdown = byAge.empty() ? 0 : byAge.begin()->first;
    for (const auto& [age, exhibit] : byAge) {
        // For ages 3, 1 and 1, the first is made, 2 seconds pass, the other two are made, and the
        // final second passes after the loop.
        passTime(countdown - age);
        countdown = age;
        // Stages are found by the exhibit's address, so the strips must not be moved or changed
        // until the sheet is laid out.
        exhibit->make(*(stages[exhibit] = &board.add()));
    }
    passTime(countdown);
    return stages;
}

void measure(Node& stage, Extent& extent) {
    constexpr Size room{8192, 8192};
    DrawList list;
    list.reset(room);
    // Drawing from the middle leaves room on all sides of the origin. Taking the centre off again
    // gives positions relative to the stage.
    stage.visit(list, {Transform::translation(room.centre())});
    for (const Quad& quad : list.quads()) {
        for (const Vertex& corner : quad) extent.include(corner.position - room.centre());
    }
}

/// Places boxes left to right in lines that run down from y = 0.
class Flow {
public:
    /// Answers the box's top left corner.
    Vec2 place(Size box) {
        // A box wider than the sheet gets a line of its own and widens the used area.
        if (x_ + box.width > sheetWidth) breakLine();
        const Vec2 corner{x_, -top_};
        x_ += box.width;
        used_ = {std::max(used_.width, x_), std::max(used_.height, top_ + box.height)};
        return corner;
    }

    void breakLine() {
        x_ = 0;
        // The next line starts below the tallest box so far. Breaking twice in a row changes
        // nothing.
        top_ = used_.height;
    }

    Size used() const { return {std::ceil(used_.width), std::ceil(used_.height)}; }

private:
    float x_ = 0;
    float top_ = 0;
    Size used_;
};

void layOut(const Strip& strip, const std::map<const Exhibit*, Node*>& stages, Node& board, Flow& flow) {
    // Shared by the whole strip, so its pictures get equal boxes and keep their positions relative
    // to each other.
    Extent extent;
    std::vector<Label*> captions;
    Size captionRoom;
    for (const Exhibit& exhibit : strip) {
        measure(*stages.at(&exhibit), extent);
        captions.push_back(&board.add<Label>(exhibit.caption, captionSize));
        const Size size = captions.back()->size();
        captionRoom = {std::max(captionRoom.width, size.width), std::max(captionRoom.height, size.height)};
    }

    // A strip reads best on one line, so one that is too long shrinks, down to half its size.
    const float room = std::floor(sheetWidth / static_cast<float>(strip.size())) - 2 * padding - 1;
    // Four exhibits have 383 units each, so a width of 600 shrinks to about 0.64. A width of 1000
    // stops at 0.5, and the strip wraps. The inner `max` avoids dividing by zero.
    const float fit = std::clamp(room / std::max(extent.most.x - extent.least.x, 1.f), 0.5f, 1.f);
    extent = {extent.least * fit, extent.most * fit};
    // Multiplies the zoom that is already set instead of replacing it.
    for (const Exhibit& exhibit : strip) stages.at(&exhibit)->setScale(stages.at(&exhibit)->scale().x * fit);

    const Vec2 span = extent.most - extent.least;
    const Size box{std::max(span.x, captionRoom.width) + 2 * padding, span.y + captionRoom.height + 2 * padding};
    // A strip of several starts and ends its own line, while single exhibits share lines.
    if (strip.size() > 1) flow.breakLine();
    for (std::size_t i = 0; i < strip.size(); ++i) {
        const Vec2 top = flow.place(box) + Vec2{box.width / 2, -padding};
        // Centres the drawn area rather than the origin. With `top.x` 200, a span of 100 and a
        // least x of -30, the stage goes to 180 and its drawing covers 150 to 250.
        stages.at(&strip[i])->setPosition(std::round(top.x - span.x / 2 - extent.least.x),
                                          std::round(top.y - extent.most.y));
        captions[i]->setAlignment(Align::Centre);
        captions[i]->setAnchor(0.5f, 1).setPosition(top.x, top.y - span.y);
    }
    if (strip.size() > 1) flow.breakLine();
}

}  // namespace

void stageContactSheet(const std::vector<Strip>& strips, float zoom) {
    Node& scene = director().runScene(std::make_unique<Node>());
    Node& board = scene.add();
    const std::map<const Exhibit*, Node*> stages = bringToLife(strips, board);
    // The zoom has to be set before `layOut()`, which measures the scaled stages.
    for (const auto& [exhibit, stage] : stages) stage->setScale(zoom);

    Flow flow;
    for (const Strip& strip : strips) layOut(strip, stages, board, flow);
    director().setWindowSize(flow.used());
    board.setPosition(0, flow.used().height);
    scene.add<ColorLayer>(backdrop).setZOrder(-1);
}

}  // namespace vorthane::assets
