#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/action/action.h"
#include "engine/event/touch.h"
#include "engine/scene/color.h"
#include "engine/scene/geometry.h"
#include "engine/scene/handle.h"

namespace vorthane::engine {

class DrawList;
class Shader;

/// What a node is drawn with.
struct DrawState {
    Transform transform;             ///< From the node's own space to the screen.
    Rgba tint;                       ///< Its colour and opacity, with what cascades from above.
    const Shader* shader = nullptr;  ///< Null for the plain textured program.
};

/// An element of the scene graph. Its own space has the origin at the bottom-left corner of its size; its anchor, a
/// fraction of that size, sits at its position in the parent's space and is what it scales and turns about.
///
/// A parent owns its children. A removed node stops at once, but its memory lasts until the frame ends, so any
/// call-back may remove any node, its own included. Actions and `update` run only while the node is in the scene.
class Node {
public:
    Node();
    /// Copies the look and the children; not the parent, the actions or the event listeners.
    explicit Node(const Node& other);
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    /// Every class that can appear in a layout overrides this; `cloneOf` keeps the type.
    virtual std::unique_ptr<Node> clone() const;

    // The tree

    template <class T>
    T& addChild(std::unique_ptr<T> child) {
        T& added = *child;
        adopt(std::move(child));
        return added;
    }
    template <class T>
    T& addChild(std::unique_ptr<T> child, int z) {
        child->setZOrder(z);
        return addChild(std::move(child));
    }
    /// Makes a child in place: `add<Sprite>("coin.png")`.
    template <class T = Node, class... Args>
    T& add(Args&&... args) {
        return addChild(std::make_unique<T>(std::forward<Args>(args)...));
    }

    /// Ends this node and all below it: actions stop, handles turn null. Nothing happens without a parent.
    void removeFromParent();
    /// Removes the child of that name, if there is one.
    void removeChild(std::string_view name);
    void removeAllChildren();
    /// Takes the node out of its parent alive: handles stay valid and actions wait until it is added again.
    [[nodiscard]] std::unique_ptr<Node> detach();

    Node* parent() const { return parent_; }
    /// In the order in which they were added.
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
    bool isInScene() const { return inScene_; }
    bool isBelow(const Node& ancestor) const;

    /// The child of that name and type, or null. "panel/title" looks in a child's children.
    template <class T = Node>
    T* find(std::string_view path) const {
        return dynamic_cast<T*>(findPath(path));
    }
    /// As `find`, for a child that has to be there. A missing one is reported, and a hidden blank stands in for it.
    template <class T = Node>
    T& get(std::string_view path) {
        if (T* found = find<T>(path)) return *found;
        return static_cast<T&>(standIn(path, std::make_unique<T>()));
    }
    /// The node of that name and type at any depth, nearer ones first, or null.
    template <class T = Node>
    T* search(std::string_view name) const {
        return dynamic_cast<T*>(searchName(name));
    }
    Node* findByTag(int tag) const;

    // Properties. The setters chain.

    const std::string& name() const { return name_; }
    Node& setName(std::string name);
    int tag() const { return tag_; }
    Node& setTag(int tag);
    /// Higher is drawn later; equals in the order added. A child below zero is drawn behind its parent.
    int zOrder() const { return z_; }
    Node& setZOrder(int z);

    Vec2 position() const { return position_; }
    Node& setPosition(Vec2 position);
    Node& setPosition(float x, float y) { return setPosition({x, y}); }
    Vec2 anchor() const { return anchor_; }
    Node& setAnchor(Vec2 anchor);
    Node& setAnchor(float x, float y) { return setAnchor({x, y}); }
    Size size() const { return size_; }
    Node& setSize(Size size);
    /// The middle of the node, in its own space.
    Vec2 centre() const { return size_.centre(); }
    Vec2 scale() const { return scale_; }
    Node& setScale(float x, float y);
    Node& setScale(float scale) { return setScale(scale, scale); }
    Node& setScaleX(float x) { return setScale(x, scale_.y); }
    /// In degrees, clockwise.
    float rotation() const { return rotation_; }
    Node& setRotation(float degrees);

    bool isVisible() const { return visible_; }
    Node& setVisible(bool visible);
    /// Whether this node and all above it are visible.
    bool isShown() const;
    Color color() const { return tint_.rgb(); }
    Node& setColor(Color color);
    std::uint8_t opacity() const { return tint_.a; }
    Node& setOpacity(std::uint8_t opacity);
    /// Whether colour and opacity carry on to the children. On for what a layout holds, otherwise off.
    Node& setCascading(bool cascading);
    /// Whether drawing and touches of the children are cut off at the node's edges.
    Node& setClipping(bool clipping);

    /// Draws this node (not its children) with the program made of two asset files; answers it to set uniforms on.
    Shader& setShader(std::string_view vertexFile, std::string_view fragmentFile);
    Shader* shader() const { return shader_.get(); }

    // Spaces

    Transform toParentTransform() const;
    Transform toWorldTransform() const;
    Vec2 toWorld(Vec2 local) const { return toWorldTransform().apply(local); }
    Vec2 toLocal(Vec2 world) const { return toWorldTransform().inverse().apply(world); }
    /// In the parent's space.
    Rect boundingBox() const { return toParentTransform().bounds(Rect::of(size_)); }
    /// Whether a screen point is within the node's size and not clipped away by a node above.
    bool containsWorldPoint(Vec2 world) const;

    // Time

    /// Runs the steps one after another. They are started now and first advanced in the next frame.
    template <act::Step... Steps>
    Action& run(Steps... steps) {
        return runAction(act::sequence(std::move(steps)...));
    }
    /// As `run`, in place of whatever runs under that tag.
    template <act::Step... Steps>
    void runTagged(int tag, Steps... steps) {
        stopActions(tag);
        run(std::move(steps)...).tag = tag;
    }
    template <std::invocable Function>
    Action& after(float seconds, Function function) {
        return run(act::delay(seconds), std::move(function));
    }
    void stopActions(int tag);
    void stopAllActions();
    bool hasAction(int tag) const;
    bool hasActions() const;

    /// Whether `update` is called every frame. All actions of a frame advance before any node updates.
    void setUpdating(bool updating);
    virtual void update(float /*seconds*/) {}

    // Input and events. Input goes to the visible nodes, the one drawn last first.

    bool isTouchEnabled() const { return touchEnabled_; }
    void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
    /// Whether a touch that this node claims is kept from the nodes behind it, as it is at first.
    void setSwallowTouches(bool swallow) { swallowsTouches_ = swallow; }
    /// Answers whether the node claims the touch, and so hears the rest of it. A plain node claims every touch.
    virtual bool onTouchBegan(const Touch&) { return true; }
    virtual void onTouchMoved(const Touch&) {}
    virtual void onTouchEnded(const Touch&) {}
    virtual void onTouchCancelled(const Touch&) {}

    /// These four answer true to keep the input from the nodes behind. `notches` is positive away from the player.
    virtual bool onWheel(Vec2 /*location*/, float /*notches*/) { return false; }
    virtual bool onBackKey() { return false; }
    virtual bool onTextInput(std::string_view /*utf8*/) { return false; }
    virtual bool onBackspace() { return false; }

    /// Hears a named event (`EventDispatcher::post`) whenever this node is in the scene.
    void listen(std::string event, std::function<void(const std::any& data)> listener);
    void listen(std::string event, std::function<void()> listener);

    /// Draws the node and all below it. `above` is the parent's space and the tint that it passes on.
    void visit(DrawList& list, const DrawState& above);

    /// What a `Handle` watches.
    std::weak_ptr<const void> lifetime() const;

protected:
    virtual void draw(DrawList& /*list*/, const DrawState& /*state*/) {}
    virtual void drawOverChildren(DrawList& /*list*/, const DrawState& /*state*/) {}
    /// Called as the node comes into the scene, before its children do, and as it leaves, after them.
    virtual void onEnter() {}
    virtual void onExit() {}
    virtual void onSizeChanged() {}
    /// Whether this node is also offered the touches that its children swallow, as a scrolling list is.
    virtual bool watchesChildTouches() const { return false; }

    /// Makes the position that of the unscaled bottom-left corner, whatever the anchor.
    void placeByCorner() { placedByCorner_ = true; }
    /// Draws this node behind all its children, even those of negative z order.
    void drawAsBackdrop() { isBackdrop_ = true; }
    /// Shifts all the children together.
    void setChildOffset(Vec2 offset) { childOffset_ = offset; }
    Vec2 childOffset() const { return childOffset_; }

private:
    friend class Director;
    friend class EventDispatcher;
    friend class Scheduler;

    struct RunningAction {
        ActionPtr action;
        double elapsed = 0;
        std::uint64_t startFrame = 0;
    };
    static constexpr int unscheduled = -1;

    void adopt(std::unique_ptr<Node> child);
    void enterScene();
    void exitScene();
    void retire();
    Node* findPath(std::string_view path) const;
    Node* searchName(std::string_view name) const;
    Node& standIn(std::string_view path, std::unique_ptr<Node> blank);

    const std::vector<Node*>& drawOrder();
    Transform childrenToWorldTransform() const;
    /// Appends the visible nodes of this subtree in the order drawn.
    void collectVisible(std::vector<Node*>& nodes);

    Action& runAction(ActionPtr action);
    void advanceActions(float seconds, std::uint64_t frame);
    bool needsTime() const { return updating_ || !actions_.empty(); }
    void requestTime();

    Vec2 position_;
    Vec2 anchor_;
    Vec2 scale_{1, 1};
    Size size_;
    float rotation_ = 0;
    Vec2 childOffset_;
    Rgba tint_;
    int z_ = 0;
    int tag_ = -1;
    bool visible_ = true;
    bool cascading_ = false;
    bool clipping_ = false;
    bool placedByCorner_ = false;
    bool isBackdrop_ = false;
    bool touchEnabled_ = false;
    bool swallowsTouches_ = true;
    bool updating_ = false;
    std::unique_ptr<Shader> shader_;
    std::string name_;

    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<Node*> drawOrder_;
    int misplacedChildren_ = 0;
    std::uint64_t arrival_ = 0;
    std::uint64_t arrivals_ = 0;

    std::vector<RunningAction> actions_;
    int schedulerSlot_ = unscheduled;
    bool inScene_ = false;
    bool retired_ = false;
    mutable std::shared_ptr<const void> lifetime_;
};

template <class T>
std::unique_ptr<T> cloneOf(const T& node) {
    return std::unique_ptr<T>(static_cast<T*>(node.clone().release()));
}

/// `Node::detach` that keeps the type, as for a row that serves as a template.
template <class T>
[[nodiscard]] std::unique_ptr<T> detach(T& node) {
    return std::unique_ptr<T>(static_cast<T*>(node.detach().release()));
}

}  // namespace vorthane::engine
