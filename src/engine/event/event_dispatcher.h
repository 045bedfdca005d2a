#pragma once

#include <any>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/event/touch.h"
#include "engine/scene/handle.h"

namespace vorthane::engine {

class Node;

/// Carries input and named events to the scene. The window feeds it, and so do tests. Locations are screen points.
class EventDispatcher {
public:
    explicit EventDispatcher(Node& root) : root_(root) {}

    void touchBegan(Vec2 location, int id = 0);
    void touchMoved(Vec2 location, int id = 0);
    void touchEnded(Vec2 location, int id = 0);
    void cancelTouches();
    /// A finger down and up again with no time between.
    void tap(Vec2 location);
    /// Cancels a touch for the nodes below `owner`, which has decided that it is a drag of its own.
    void takeTouchFromChildren(int id, const Node& owner);

    void wheel(Vec2 location, float notches);
    void backKey();
    void textInput(std::string_view utf8);
    void backspace();

    /// Calls, at once and in the order in which they began to listen, the event's listeners that are in the scene.
    void post(std::string_view event, const std::any& data = {});
    void addListener(Node& owner, std::string event, std::function<void(const std::any&)> listener);

private:
    struct ActiveTouch {
        Touch touch;
        std::vector<Handle<Node>> claimants;
    };
    struct Listener {
        Handle<Node> owner;
        std::string event;
        std::function<void(const std::any&)> call;
    };

    std::vector<Node*> frontToBack() const;
    void offer(const std::function<bool(Node&)>& takes) const;
    void finishTouch(int id, void (Node::*tell)(const Touch&));

    Node& root_;
    std::map<int, ActiveTouch> touches_;
    std::vector<Listener> listeners_;
};

}  // namespace vorthane::engine
