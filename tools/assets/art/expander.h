#pragma once

#include <map>
#include <string>
#include <vector>

#include "assets/art/xml.h"

namespace vorthane::assets {

/// Reusable drawings by name. A part's attributes are its parameters, with their defaults.
using Parts = std::map<std::string, Element>;

/// Resolves part calls, <each>, <repeat>, <let>, conditions, variables and arithmetic among the children of `root`.
std::vector<Element> expandChildren(const Element& root, const Parts& parts);

}  // namespace vorthane::assets
