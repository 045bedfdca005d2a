#pragma once

#include <memory>
#include <string_view>

#include "engine/layout/timeline.h"
#include "engine/scene/node.h"

namespace vorthane::engine {

/// The nodes of a layout file, showing frame 0 of its timeline. The root is named for the file and anchored at (0, 0).
/// A missing or malformed file is reported and gives an empty node.
std::unique_ptr<Node> loadLayout(std::string_view file);

/// The timeline that runs on a node: its layout's own, or the one last attached. A node with neither gets an empty one.
Timeline& timelineOf(Node& node);

/// Runs the timeline of a layout file on a node whose children have the names that it animates, in place of any
/// timeline that the node had. Names that the node lacks are reported.
Timeline& attachTimeline(Node& node, std::string_view file);

}  // namespace vorthane::engine
