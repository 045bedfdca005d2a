// The tree and the properties of a node. Its drawing is in node_drawing.cpp, its actions in node_actions.cpp.

#include "engine/scene/node.h"

#include "engine/render/shader.h"
#include "engine/scene/director.h"

namespace vorthane::engine {

Node::Node() = default;

// Copies properties, not circumstances: the parent, scene membership, lifetime token and scheduler
// slot are left behind. The copy owns a shader of its own, and children are cloned rather than
// shared.
Node::Node(const Node& other)
    : position_(other.position_),
      anchor_(other.anchor_),
      scale_(other.scale_),
      size_(other.size_),
      rotation_(other.rotation_),
      childOffset_(other.childOffset_),
      tint_(other.tint_),
      z_(other.z_),
      tag_(other.tag_),
      visible_(other.visible_),
      cascading_(other.cascading_),
      clipping_(other.clipping_),
      placedByCorner_(other.placedByCorner_),
      isBackdrop_(other.isBackdrop_),
      touchEnabled_(other.touchEnabled_),
      swallowsTouches_(other.swallowsTouches_),
      updating_(other.updating_),
      shader_(other.shader_ ? std::make_unique<Shader>(*other.shader_) : nullptr),
      name_(other.name_) {
    for (const auto& child : other.children_) adopt(child->clone());
}

Node::~Node() {
    // Handles turn null before any child goes, and `retired_` keeps `lifetime` from making a new
    // token for a dying node.
    lifetime_.reset();
    retired_ = true;
    // The destructor of one child may still remove another, so the list has to stay sound throughout.
    while (!children_.empty()) {
        // The child leaves the list and loses its parent before it is destroyed at the end of this
        // round. `drawOrder_` holds plain pointers, so it is cleared first.
        const std::unique_ptr<Node> last = std::move(children_.back());
        children_.pop_back();
        drawOrder_.clear();
        last->parent_ = nullptr;
    }
}

std::unique_ptr<Node> Node::clone() const {
    return std::make_unique<Node>(*this);
}

std::weak_ptr<const void> Node::lifetime() const {
    // The token is made on first demand, and only its existence counts. A retired node answers an
    // expired pointer, which a `Handle` turns into null.
    if (!lifetime_ && !retired_) lifetime_ = std::make_shared<bool>();
    return lifetime_;
}

void Node::adopt(std::unique_ptr<Node> child) {
    Node& added = *child;
    added.parent_ = this;
    added.arrival_ = ++arrivals_;
    children_.push_back(std::move(child));
    drawOrder_.push_back(&added);
    ++misplacedChildren_;
    // Comes last, so that `onEnter` finds the child fully linked.
    if (inScene_) added.enterScene();
}

// Hands ownership to the caller, or null when there is no parent. The node leaves the scene first,
// while the parent is still linked; its `onExit` may itself remove the node, so `parent_` is
// checked again afterwards.
std::unique_ptr<Node> Node::detach() {
    if (inScene_ && parent_) exitScene();
    if (!parent_) return nullptr;

    const auto place = std::ranges::find(parent_->children_, this, &std::unique_ptr<Node>::get);
    std::unique_ptr<Node> self = std::move(*place);
    parent_->children_.erase(place);
    std::erase(parent_->drawOrder_, this);
    parent_ = nullptr;
    return self;
}

// Handles and actions end now, but the memory stays until the director destroys removed nodes, so
// a node can remove itself from its own call-back. A second call does nothing.
void Node::removeFromParent() {
    std::unique_ptr<Node> self = detach();
    if (!self) return;
    retire();
    director().destroyLater(std::move(self));
}

void Node::removeChild(std::string_view name) {
    if (Node* child = findPath(name)) child->removeFromParent();
}

// All children are unlinked before any `onExit` runs. A hook that removes a sibling then finds no
// parent and does nothing, so no node is handed over twice. A child that a hook adds goes into the
// new list and stays.
void Node::removeAllChildren() {
    std::vector<std::unique_ptr<Node>> removed = std::exchange(children_, {});
    drawOrder_.clear();
    for (const auto& child : removed) child->parent_ = nullptr;
    for (auto& child : removed) {
        if (child->inScene_) child->exitScene();
        child->retire();
        director().destroyLater(std::move(child));
    }
}

void Node::enterScene() {
    inScene_ = true;
    requestTime();
    onEnter();
    // `onEnter` may change the children, so the loop goes by index and rereads the size, and it
    // stops if this node has left the scene. A child added meanwhile has already entered through
    // `adopt`.
    for (std::size_t i = 0; i < children_.size() && inScene_; ++i) {
        if (!children_[i]->inScene_) children_[i]->enterScene();
    }
}

void Node::exitScene() {
    inScene_ = false;
    if (schedulerSlot_ != unscheduled) director().scheduler().remove(*this);
    // Children leave last to first, before this node's own `onExit`. The index is checked again
    // because a hook may have shortened the list.
    for (std::size_t i = children_.size(); i-- > 0;) {
        if (i < children_.size() && children_[i]->inScene_) children_[i]->exitScene();
    }
    onExit();
}

void Node::retire() {
    retired_ = true;
    lifetime_.reset();
    stopAllActions();
    for (const auto& child : children_) child->retire();
}

bool Node::isBelow(const Node& ancestor) const {
    return parent_ && (parent_ == &ancestor || parent_->isBelow(ancestor));
}

// For "a/b" this takes the first child named "a" and looks for "b" below it. A second child named
// "a" is not tried.
Node* Node::findPath(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (const auto& child : children_) {
        if (child->name_ != first) continue;
        return slash == std::string_view::npos ? child.get() : child->findPath(path.substr(slash + 1));
    }
    return nullptr;
}

// Goes level by level, so a match nearer to this node wins; the node itself is not compared.
Node* Node::searchName(std::string_view name) const {
    std::vector<const Node*> queue{this};
    for (std::size_t next = 0; next < queue.size(); ++next) {
        for (const auto& child : queue[next]->children_) {
            if (child->name_ == name) return child.get();
            queue.push_back(child.get());
        }
    }
    return nullptr;
}

Node* Node::findByTag(int tag) const {
    const auto found = std::ranges::find(children_, tag, &Node::tag_);
    return found == children_.end() ? nullptr : found->get();
}

// Reports the failed lookup, then adds the blank as a hidden child so that the caller still gets a
// node to work with.
Node& Node::standIn(std::string_view path, std::unique_ptr<Node> blank) {
    reportMissing(findPath(path) ? "node of the right type" : "node", name_ + '/' + std::string(path));
    return addChild(std::move(blank)).setVisible(false);
}

Node& Node::setName(std::string name) {
    name_ = std::move(name);
    return *this;
}

Node& Node::setTag(int tag) {
    tag_ = tag;
    return *this;
}

Node& Node::setZOrder(int z) {
    if (parent_ && z != z_) ++parent_->misplacedChildren_;
    z_ = z;
    return *this;
}

Node& Node::setPosition(Vec2 position) {
    position_ = position;
    return *this;
}

Node& Node::setAnchor(Vec2 anchor) {
    anchor_ = anchor;
    return *this;
}

Node& Node::setSize(Size size) {
    // The new size is stored before `onSizeChanged` runs, and setting an equal size calls nothing.
    if (std::exchange(size_, size) != size) onSizeChanged();
    return *this;
}

Node& Node::setScale(float x, float y) {
    scale_ = {x, y};
    return *this;
}

Node& Node::setRotation(float degrees) {
    rotation_ = degrees;
    return *this;
}

Node& Node::setVisible(bool visible) {
    visible_ = visible;
    return *this;
}

bool Node::isShown() const {
    return visible_ && (!parent_ || parent_->isShown());
}

Node& Node::setColor(Color color) {
    tint_ = Rgba::of(color, tint_.a);
    return *this;
}

Node& Node::setOpacity(std::uint8_t opacity) {
    tint_.a = opacity;
    return *this;
}

Node& Node::setCascading(bool cascading) {
    cascading_ = cascading;
    return *this;
}

Node& Node::setClipping(bool clipping) {
    clipping_ = clipping;
    return *this;
}

// Replaces any former shader, so a reference that an earlier call answered is no longer valid.
Shader& Node::setShader(std::string_view vertexFile, std::string_view fragmentFile) {
    shader_ = std::make_unique<Shader>(vertexFile, fragmentFile);
    return *shader_;
}

void Node::listen(std::string event, std::function<void(const std::any&)> listener) {
    director().events().addListener(*this, std::move(event), std::move(listener));
}

void Node::listen(std::string event, std::function<void()> listener) {
    // The lambda takes an argument, which selects the overload above; the event's value is
    // dropped.
    listen(std::move(event), [listener = std::move(listener)](const std::any&) { listener(); });
}

}  // namespace vorthane::engine
