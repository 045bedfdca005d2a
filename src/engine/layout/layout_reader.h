#pragma once

#include <memory>
#include <string_view>

namespace vorthane::engine {

class Node;

/// Builds the nodes that the text of a compiled layout describes. Throws a `std::exception` when it is malformed.
std::unique_ptr<Node> readLayout(std::string_view text);

}  // namespace vorthane::engine
