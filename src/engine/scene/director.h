#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/event/event_dispatcher.h"
#include "engine/scene/assets.h"
#include "engine/scene/node.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/sprite_frame.h"

namespace vorthane::engine {

class Renderer;
struct Bitmap;

/// Holds the scene and everything that it shares. Time passes only in `step`, and nothing is drawn unless someone asks,
/// so by itself it is headless: a window merely steps it, feeds it input and draws it.
class Director {
public:
    static constexpr Size defaultWindowSize{1280, 720};

    static Director& getInstance();
    /// Destroys the scene and forgets every asset.
    static void destroyInstance();

    Director();
    ~Director();

    /// Replaces the running scene.
    template <class T>
    T& runScene(std::unique_ptr<T> scene) {
        root_.removeAllChildren();
        return root_.addChild(std::move(scene));
    }
    /// The parent of the running scene.
    Node& root() { return root_; }

    /// In points. A window of another size scales the picture instead of changing this.
    Size windowSize() const { return root_.size(); }
    void setWindowSize(Size size) { root_.setSize(size); }

    /// Lets one frame pass, unless animation is stopped.
    void step(float seconds);
    void step() { step(frameInterval); }
    /// Steps whole frames until that much time has passed.
    void advance(float seconds);
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    /// Asks whoever drives the frames to stop.
    void end() { ending_ = true; }
    bool isEnding() const { return ending_; }

    /// Fills the list with the present frame.
    void draw(DrawList& list, float pixelsPerPoint = 1);
    void setRenderer(std::unique_ptr<Renderer> renderer);
    /// The present frame; empty without a renderer.
    Bitmap capture(float pixelsPerPoint = 1);
    /// Writes the present frame as a PNG file. False without a renderer, or when the file cannot be written.
    bool captureScreen(const std::string& path, float pixelsPerPoint = 1);
    /// An upright still of one node over black, the size of the window. Plain black without a renderer.
    FramePtr snapshot(Node& node);

    /// Passes the address to `urlOpener`, if there is one.
    void openUrl(const std::string& url) const;

    /// Uniform in [0, 1), for decoration only: drawing on it never changes the course of a game.
    float random();
    float random(float from, float to) { return mix(from, to, random()); }

    Assets& assets() { return assets_; }
    SpriteFrameCache& frames() { return frames_; }
    EventDispatcher& events() { return events_; }
    Scheduler& scheduler() { return scheduler_; }

    /// Keeps a removed node's memory until no call-back can still be running inside it.
    void destroyLater(std::unique_ptr<Node> node);

    float frameInterval = 1.f / 30;
    std::function<void(const std::string& url)> urlOpener;

private:
    void destroyRemovedNodes();

    std::unique_ptr<Renderer> renderer_;
    Assets assets_;
    SpriteFrameCache frames_{assets_};
    Scheduler scheduler_;
    std::vector<std::unique_ptr<Node>> removedNodes_;
    Node root_;
    EventDispatcher events_{root_};
    std::uint64_t randomState_ = 0;
    bool animating_ = true;
    bool ending_ = false;
};

inline Director& director() {
    return Director::getInstance();
}

}  // namespace vorthane::engine
