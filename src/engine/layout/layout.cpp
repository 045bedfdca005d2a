/*
 * Hands out clones of one cached prototype per layout file, and puts timelines on nodes.
 * `attachTimeline` takes only the timeline from a prototype.
 */
#include "engine/layout/layout.h"

#include "engine/layout/layout_reader.h"
#include "engine/scene/director.h"

namespace vorthane::engine {
namespace {

/// Each file is read once; what the game gets are clones of this.
std::shared_ptr<const Node> prototypeOf(std::string_view file) {
    Assets& assets = director().assets();
    return assets.cached<const Node>(file, [&] {
        auto root = std::make_unique<Node>();
        try {
            // `root` is replaced only once `readLayout` has returned, so a failure leaves the
            // empty node, which still gets its name below.
            if (const std::optional<std::string> text = assets.read(file)) root = readLayout(*text);
        } catch (const std::exception& error) {
            reportMalformed(file, error.what());
        }
        root->setName(std::string(file));
        return root;
    });
}

}  // namespace

std::unique_ptr<Node> loadLayout(std::string_view file) {
    return prototypeOf(file)->clone();
}

Timeline& timelineOf(Node& node) {
    Timeline* timeline = node.find<Timeline>(Timeline::nodeName);
    return timeline ? *timeline : node.add<Timeline>();
}

Timeline& attachTimeline(Node& node, std::string_view file) {
    node.removeChild(Timeline::nodeName);
    if (const Timeline* source = prototypeOf(file)->find<Timeline>(Timeline::nodeName)) {
        // The clone must be a child before `bind`, which looks for its targets through the parent.
        node.addChild(cloneOf(*source)).bind();
    }
    return timelineOf(node);
}

}  // namespace vorthane::engine
