/*
 * Keeps the shared director and carries each frame through it: `step` advances the scheduler, and
 * `draw` has the tree under the root fill a draw list. Pictures are made by handing such a list to
 * the renderer. Removed nodes wait in a list that `step` empties before and after the scheduler
 * runs.
 */
#include "engine/scene/director.h"

#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "support/settings.h"

namespace vorthane::engine {
namespace {

std::unique_ptr<Director> instance;

}  // namespace

Director& Director::getInstance() {
    if (!instance) instance = std::make_unique<Director>();
    return *instance;
}

void Director::destroyInstance() {
    if (!instance) return;
    // Nodes call on the director as they go, so they have to go while it can still be reached.
    instance->root_.removeAllChildren();
    instance->destroyRemovedNodes();
    instance.reset();
}

Director::Director() {
    assets_.setFolder(settings().assetFolder);
    root_.setSize(defaultWindowSize);
    // The root has no parent to bring it in, and an added child enters only when its parent is in
    // the scene.
    root_.enterScene();
}

Director::~Director() = default;

void Director::step(float seconds) {
    destroyRemovedNodes();
    // Stopping animation holds back the scheduler alone; removed nodes are still destroyed.
    if (animating_) scheduler_.advance(seconds);
    destroyRemovedNodes();
}

void Director::advance(float seconds) {
    constexpr float roundingSlack = 0.001f;
    // Rounds up to whole frames, less a little slack so that a quotient such as 30.00001 gives 30
    // and not 31. At 30 frames a second, 0.05 seconds takes two.
    const int frames = static_cast<int>(std::ceil(seconds / frameInterval - roundingSlack));
    for (int i = 0; i < frames; ++i) step();
}

void Director::destroyLater(std::unique_ptr<Node> node) {
    removedNodes_.push_back(std::move(node));
}

void Director::destroyRemovedNodes() {
    // A destructor may remove further nodes.
    while (!removedNodes_.empty()) std::exchange(removedNodes_, {}).clear();
}

void Director::draw(DrawList& list, float pixelsPerPoint) {
    list.reset(windowSize(), pixelsPerPoint);
    root_.visit(list, {});
}

void Director::setRenderer(std::unique_ptr<Renderer> renderer) {
    renderer_ = std::move(renderer);
}

Bitmap Director::capture(float pixelsPerPoint) {
    if (!renderer_) return {};
    DrawList list;
    draw(list, pixelsPerPoint);
    return renderer_->capture(list);
}

bool Director::captureScreen(const std::string& path, float pixelsPerPoint) {
    const Bitmap picture = capture(pixelsPerPoint);
    return !picture.pixels.empty() && picture.savePng(path);
}

FramePtr Director::snapshot(Node& node) {
    Bitmap picture = Bitmap::filled(1, 1, Rgba::of(black));
    if (renderer_) {
        DrawList list;
        list.reset(windowSize());
        // Starting from the parent's transform puts the node where it stands in the window.
        node.visit(list, {node.parent() ? node.parent()->childrenToWorldTransform() : Transform{}, {}});
        picture = renderer_->capture(list);
    }
    return std::make_shared<SpriteFrame>(
        SpriteFrame::whole(std::make_shared<Texture>(std::move(picture)), windowSize()));
}

void Director::openUrl(const std::string& url) const {
    if (urlOpener) urlOpener(url);
}

float Director::random() {
    // A 64-bit linear congruential generator, of which the top 24 bits fill a float exactly.
    randomState_ = randomState_ * 6364136223846793005u + 1442695040888963407u;
    // The 24 bits divided by 2^24 stay below 1.
    return static_cast<float>(randomState_ >> 40) / (1 << 24);
}

}  // namespace vorthane::engine
