/*
 * Carries touches, wheel, keys and text to the scene's nodes, and named events to listeners. A
 * touch is offered front to back once, when it begins; the nodes that claim it are kept under its
 * id, and its moves and its end go to them without another search. Wheel, keys and text keep no
 * state and stop at the first node that takes them.
 */
#include "engine/event/event_dispatcher.h"

#include "engine/scene/node.h"

// Any handler may change the scene or feed more input, so handlers are always called from a copy of a list, and each
// node is checked again when its turn comes. Plain pointers last that long: removed nodes are destroyed between frames.

namespace vorthane::engine {
namespace {

bool isPresent(const Node* node) {
    return node && node->isInScene();
}

}  // namespace

std::vector<Node*> EventDispatcher::frontToBack() const {
    std::vector<Node*> nodes;
    root_.collectVisible(nodes);
    std::ranges::reverse(nodes);
    return nodes;
}

void EventDispatcher::offer(const std::function<bool(Node&)>& takes) const {
    for (Node* node : frontToBack()) {
        if (isPresent(node) && takes(*node)) return;
    }
}

// A touch still active under the same id is cancelled first, so its claimants hear an end before
// the new one begins.
void EventDispatcher::touchBegan(Vec2 location, int id) {
    finishTouch(id, &Node::onTouchCancelled);
    ActiveTouch active{.touch = {id, location, location, location}, .claimants = {}};
    const auto claims = [&active](Node& node) {
        if (!node.touchEnabled_ || !node.onTouchBegan(active.touch)) return false;
        active.claimants.emplace_back(node);
        return true;
    };
    // Returning false lets the offer go on, so nodes that do not swallow can share a touch with
    // those behind them. A claimant that swallows ends it, but its ancestors that watch their
    // children's touches may still claim, nearest first.
    offer([&](Node& node) {
        if (!claims(node) || !node.swallowsTouches_) return false;
        for (Node* above = node.parent(); isPresent(above); above = above->parent()) {
            if (above->watchesChildTouches()) claims(*above);
        }
        return true;
    });
    touches_[id] = std::move(active);
}

void EventDispatcher::touchMoved(Vec2 location, int id) {
    const auto active = touches_.find(id);
    if (active == touches_.end()) return;
    Touch& touch = active->second.touch;
    // After a move from 10 to 14, `previous` is 10 and `location` is 14, while `start` stays as it
    // was.
    touch.previous = std::exchange(touch.location, location);

    // The copy stays valid when a handler ends this very touch and so erases its entry.
    const ActiveTouch moved = active->second;
    for (const Handle<Node>& claimant : moved.claimants) {
        if (isPresent(claimant)) claimant->onTouchMoved(moved.touch);
    }
}

void EventDispatcher::touchEnded(Vec2 location, int id) {
    const auto active = touches_.find(id);
    if (active == touches_.end()) return;
    Touch& touch = active->second.touch;
    touch.previous = std::exchange(touch.location, location);
    finishTouch(id, &Node::onTouchEnded);
}

void EventDispatcher::finishTouch(int id, void (Node::*tell)(const Touch&)) {
    // The entry leaves the map before anyone is told, so a handler that ends or cancels the same
    // id finds nothing and no second call follows.
    const auto finished = touches_.extract(id);
    if (!finished) return;
    for (const Handle<Node>& claimant : finished.mapped().claimants) {
        if (isPresent(claimant)) (claimant.get()->*tell)(finished.mapped().touch);
    }
}

void EventDispatcher::cancelTouches() {
    while (!touches_.empty()) finishTouch(touches_.begin()->first, &Node::onTouchCancelled);
}

void EventDispatcher::tap(Vec2 location) {
    touchBegan(location);
    touchEnded(location);
}

void EventDispatcher::takeTouchFromChildren(int id, const Node& owner) {
    const auto active = touches_.find(id);
    if (active == touches_.end()) return;
    const auto loses = [&owner](const Handle<Node>& claimant) { return claimant && claimant->isBelow(owner); };

    const ActiveTouch taken = active->second;
    // The children are struck off before they are told; the touch stays active for the claimants
    // that remain.
    std::erase_if(active->second.claimants, loses);
    for (const Handle<Node>& claimant : taken.claimants) {
        if (loses(claimant)) claimant->onTouchCancelled(taken.touch);
    }
}

void EventDispatcher::wheel(Vec2 location, float notches) {
    offer([=](Node& node) { return node.onWheel(location, notches); });
}

void EventDispatcher::backKey() {
    offer([](Node& node) { return node.onBackKey(); });
}

void EventDispatcher::textInput(std::string_view utf8) {
    offer([utf8](Node& node) { return node.onTextInput(utf8); });
}

void EventDispatcher::backspace() {
    offer([](Node& node) { return node.onBackspace(); });
}

void EventDispatcher::post(std::string_view event, const std::any& data) {
    std::vector<Listener> hearers;
    std::ranges::copy_if(listeners_, std::back_inserter(hearers),
                         [event](const Listener& listener) { return listener.event == event; });
    for (const Listener& listener : hearers) {
        if (isPresent(listener.owner)) listener.call(data);
    }
}

void EventDispatcher::addListener(Node& owner, std::string event, std::function<void(const std::any&)> listener) {
    // Listeners whose owner is gone are dropped only here; until then `post` passes over them.
    std::erase_if(listeners_, [](const Listener& old) { return !old.owner; });
    listeners_.push_back({owner, std::move(event), std::move(listener)});
}

}  // namespace vorthane::engine
