#pragma once

#include <string>

#include "assets/layout/expression.h"
#include "assets/layout_compiler.h"

// Everything here throws `std::runtime_error` for a faulty source.

namespace vorthane::assets::layout {

/// Checks one node's properties against its kind and the pictures and effects that it names, and turns colours into
/// numbers and text names into wordings.
void compileProperties(Value& node, const TextLookup& wordingOf, const AssetCheck& isMade);

/// The track for one entry of a node's "keys".
Value compileTrack(const std::string& path, const std::string& property, const Value& keys, const AssetCheck& isMade);

/// Completes a node's "timeline" with the tracks of the nodes that it governs.
Value compileTimeline(Value timeline, Value tracks);

}  // namespace vorthane::assets::layout
