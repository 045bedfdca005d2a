// vorthane-bestiary OUT.png: draws every creature at its size on the map, a line to each depth.

#include <algorithm>
#include <array>
#include <cmath>
#include <iostream>
#include <span>
#include <vector>

#include "engine/desktop/offscreen.h"
#include "engine/scene/director.h"
#include "engine/scene/layer.h"
#include "engine/scene/sprite.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/text/label.h"
#include "rules/tables/actor_kind_table.h"
#include "state/text_data_manager.h"
#include "support/log.h"
#include "support/settings.h"
#include "text/sprites.h"

namespace {

using namespace vorthane;
using namespace vorthane::engine;

using Line = std::vector<const ActorKindRow*>;

constexpr const char* sheets = "all_sheets.plist";
// Monsters are split by counting, not by a depth read from the row, so this must agree with the
// table behind actorKindRowsByDepth.
constexpr std::size_t kindsToADepth = 7;
constexpr float mapScale = 0.5F;
constexpr float pageWidth = 1600;
constexpr float headroom = 14;
// The space under the creatures' feet. The caption hangs `captionDrop` below the feet and has to
// fit in it.
constexpr float captionRoom = 60;
constexpr float captionDrop = 34;
constexpr float captionSize = 20;
constexpr std::array bandColours{Color{74, 68, 78}, Color{64, 58, 69}};
/// By `BossRank`.
constexpr std::array captionColours{Color{243, 232, 208}, Color{255, 214, 110}, Color{255, 150, 110}};

/// The mirror image is left out: it is the hero over again.
std::vector<Line> gatherLines() {
    // Everyone who is not a monster is gathered apart and put in front only after the loop, so
    // that `lines.back()` is a line of monsters throughout.
    Line heroSide;
    std::vector<Line> lines;
    for (const ActorKindRow& row : actorKindRowsByDepth()) {
        if (isMonster(row.kind)) {
            // A new line opens when the last one is full: 15 monsters would make lines of 7, 7 and
            // 1.
            if (lines.empty() || lines.back().size() == kindsToADepth) lines.emplace_back();
            // The pointer is used long after this loop, so the rows have to stay where they are.
            lines.back().push_back(&row);
        } else if (row.kind != ActorKind::MirrorImage) {
            heroSide.push_back(&row);
        }
    }
    lines.insert(lines.begin(), heroSide);
    return lines;
}

/// Stands a creature and its name on the node's origin, and answers the box round the creature.
Rect addPortrait(Node& place, const ActorKindRow& row) {
    const float scale = mapScale * row.skeletonScale;
    place.add<Sprite>("creature_shadow.png").setScale(scale);

    auto& figure = place.add<SkeletonAnimation>(std::string(row.skeleton) + ".json", sheets, scale);
    // The hero's skin is named in the text data instead of the row, so the texts must be loaded
    // before this.
    figure.setSkin(row.kind == ActorKind::Hero ? getText(Text::HeroPlainSkin) : std::string(row.skin));

    Label& caption = place.add<Label>(getText(row.name), captionSize);
    caption.setColor(captionColours[toIndex(row.rank)]).setPosition(0, -captionDrop);
    // Only the figure is measured. A caption wider than its creature gets no extra room.
    return figure.figureBounds();
}

/// Spreads a line's creatures over the band with equal gaps between them, and makes it as high as they need.
void fillBand(Node& band, const Line& line) {
    std::vector<std::pair<Node*, Rect>> portraits;
    float spare = pageWidth;
    float tallest = 0;
    for (const ActorKindRow* row : line) {
        Node& place = band.add();
        const Rect box = portraits.emplace_back(&place, addPortrait(place, *row)).second;
        spare -= box.width;
        tallest = std::max(tallest, box.top());
    }

    // There is a gap at both ends too. Widths of 200, 300 and 100 leave 1,000, so four gaps of 250
    // put the boxes at 250, 700 and 1,250. Creatures wider than the page in total would make the
    // gap negative and overlap.
    const float gap = spare / static_cast<float>(line.size() + 1);
    float left = gap;
    for (const auto& [place, box] : portraits) {
        // A box may begin left of its creature's origin: with box.x = -80 and left = 250 the
        // origin goes to 330.
        place->setPosition(std::round(left - box.x), captionRoom);
        left += box.width + gap;
    }
    band.setSize({pageWidth, std::ceil(captionRoom + tallest + headroom)});
}

void stageBestiary() {
    Node& page = director().runScene(std::make_unique<Node>()).add();
    const std::vector<Line> lines = gatherLines();
    float height = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        Node& band = page.add<ColorLayer>(bandColours[i % bandColours.size()]);
        fillBand(band, lines[i]);
        height += band.size().height;
        // Bands are stacked downwards from 0, and the page is then raised by the total. Heights of
        // 200 and 300 put the bands at -200 and -500, which a page at 500 brings to 300 and 0. A
        // band's height is known only once fillBand has run.
        band.setPosition(0, -height);
    }
    page.setPosition(0, height);
    director().setWindowSize({pageWidth, height});
}

/// Draws the page into `output`; answers the problems met on the way.
std::vector<std::string> drawBestiary(const std::string& output) {
    // The recorder comes first, to be there for every later step. Texts, asset folder and sheet
    // must be ready before the staging, which uses all three and also sets the window size for the
    // capture.
    ProblemRecorder recorder;
    TextDataManager::loadTextData("textdata_en.dat", "");
    director().assets().setFolder(settings().assetFolder);
    director().frames().addSheet(sheets);
    installOffscreenRenderer();
    stageBestiary();
    if (!director().captureScreen(output, 1)) reportProblem("cannot write " + output);
    Director::destroyInstance();
    return recorder.take();
}

}  // namespace

int main(int argc, char** argv) {
    const std::span arguments(argv, argc);
    // The program's own name counts as one, so exactly one path is accepted.
    if (arguments.size() != 2) {
        std::cerr << "usage: vorthane-bestiary OUT.png\n";
        return 2;
    }
    try {
        const std::vector<std::string> problems = drawBestiary(arguments[1]);
        for (const std::string& problem : problems) std::cerr << problem << '\n';
        // Any problem makes the exit code 1, even if the picture was written; 2 is kept for wrong
        // usage.
        return problems.empty() ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << "vorthane-bestiary: " << error.what() << '\n';
        return 1;
    }
}
