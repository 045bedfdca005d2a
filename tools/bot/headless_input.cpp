// How the headless game is touched and read.

#include <stdexcept>

#include "bot/headless_game.h"
#include "engine/text/label.h"
#include "engine/widget/scroll_view.h"
#include "view/map/dungeon_view.h"

namespace vorthane {
namespace {

using engine::director;
using engine::Node;
using engine::Vec2;

/// The visible nodes from `root` down, nearer ones first.
std::vector<Node*> showingNodes(Node& root) {
    // The list is its own queue: children are added at the end while the loop walks on, which
    // gives breadth-first order. An index is used because adding may move the storage. Children of
    // a hidden node are never reached, even if they are marked visible themselves.
    std::vector<Node*> nodes;
    if (root.isVisible()) nodes.push_back(&root);
    for (std::size_t next = 0; next < nodes.size(); ++next) {
        for (const auto& child : nodes[next]->children()) {
            if (child->isVisible()) nodes.push_back(child.get());
        }
    }
    return nodes;
}

Node* findShowing(Node& root, std::string_view path) {
    // For "row3/button" the slash is at 4: "row3" is matched here and "button" is sought from that
    // node. If one "row3" has no such button the loop goes on to the next.
    const std::size_t slash = path.find('/');
    for (Node* node : showingNodes(root)) {
        if (node->name() != path.substr(0, slash)) continue;
        if (Node* found = slash == path.npos ? node : findShowing(*node, path.substr(slash + 1))) return found;
    }
    return nullptr;
}

Node& frontmost() {
    if (PopupWindow* top = uiLayer().topPopup()) return *top;
    return uiLayer();
}

/// Whether a point is far enough from the screen's edges to be clear of the heads-up buttons.
bool isNearMiddle(Vec2 point) {
    // In a window of 800 by 500 a point passes when it is less than 200 from the centre sideways
    // and less than 100 up or down.
    const engine::Size window = director().windowSize();
    const Vec2 away = point - window.centre();
    return std::abs(away.x) < window.width / 4 && std::abs(away.y) < window.height / 5;
}

}  // namespace

void HeadlessGame::tapPoint(Vec2 screenPoint) {
    director().events().tap(screenPoint);
    step();
}

void HeadlessGame::tap(Node& node) {
    // Lists can lie within lists, so every ancestor is looked at, from the innermost out. The
    // node's place is worked out afresh each time, since an earlier scroll may have moved it.
    for (Node* above = node.parent(); above; above = above->parent()) {
        auto* list = dynamic_cast<engine::ScrollView*>(above);
        if (list && !list->containsWorldPoint(node.toWorld(node.centre()))) list->reveal(node);
    }
    tapPoint(node.toWorld(node.centre()));
}

void HeadlessGame::tapTag(int tag) {
    for (Node* node : showingNodes(frontmost())) {
        // Other nodes may carry the same tag, so anything that is not a widget is passed over.
        if (node->tag() == tag && dynamic_cast<engine::Widget*>(node)) return tap(*node);
    }
    throw std::runtime_error("no widget with the tag " + std::to_string(tag) + " is showing");
}

void HeadlessGame::tapCell(Cell cell) {
    DungeonView& view = dungeonView();
    if (!isNearMiddle(screenPointOf(cell)))
        view.setPositionWithLimit(view.getTargetPositionWithCenter(cellCentre(cell)));
    // Asked for again rather than kept from above, as the camera may just have moved.
    tapPoint(screenPointOf(cell));
}

void HeadlessGame::drag(Vec2 from, Vec2 to) {
    constexpr int moves = 6;
    director().events().touchBegan(from);
    for (int move = 1; move <= moves; ++move) {
        // The cast keeps the division from being a whole-number one, which would give 0 until the
        // last move. The third move is halfway, and the sixth lands on `to`.
        director().events().touchMoved(engine::mix(from, to, static_cast<float>(move) / moves));
        step();
    }
    director().events().touchEnded(to);
    step();
}

void HeadlessGame::backKey() {
    director().events().backKey();
    step();
}

void HeadlessGame::type(std::string_view text) {
    director().events().textInput(text);
    step();
}

Node* HeadlessGame::find(std::string_view path) const {
    Node* found = findShowing(frontmost(), path);
    // With a window open this second search also finds what lies behind it, where a tap may not
    // reach.
    return found ? found : findShowing(uiLayer(), path);
}

Node& HeadlessGame::get(std::string_view path) const {
    if (Node* found = find(path)) return *found;
    throw std::runtime_error("nothing named " + std::string(path) + " is showing; the screen says:\n" + visibleText());
}

std::string HeadlessGame::visibleText() const {
    std::string lines;
    // The lines come in order of depth in the tree, not of their place on the screen.
    for (const Node* node : showingNodes(frontmost())) {
        if (const auto* label = dynamic_cast<const engine::Label*>(node)) lines += label->text() + '\n';
        if (const auto* text = dynamic_cast<const engine::RichText*>(node)) lines += text->plainText() + '\n';
    }
    return lines;
}

Vec2 HeadlessGame::screenPointOf(Cell cell) const {
    return dungeonView().toWorld(cellCentre(cell));
}

}  // namespace vorthane
