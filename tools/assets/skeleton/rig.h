#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "assets/art/palette.h"
#include "assets/source.h"

namespace vorthane::assets {

/// A point of a drawing: y down.
struct Point {
    double x = 0;
    double y = 0;
};

struct RigBone {
    std::string name;
    /// Index of an earlier bone; -1 for the root.
    int parent = -1;
    Point position;
};

struct RigSlot {
    std::string name;
    int bone = 0;
    /// The sheet frame shown when the skin draws nothing here.
    std::string picture;
    /// How a sheet frame is turned and scaled on the bone.
    double rotation = 0;
    double scale = 1;
    double alpha = 1;
    bool additive = false;
    Location where;
};

struct RigKey {
    double time = 0;
    double value = 0;
    /// How the value arrives at this key: one of the letters of docs/content.md, or 'e' to ease both ends.
    char ease = 'e';
    /// What the "show" channel shows.
    std::string attachment;
};

struct RigEvent {
    double time = 0;
    std::string name;
};

struct RigAnimation {
    double duration = 0;
    /// Values stay at their last key instead of returning to their first.
    bool holds = false;
    /// Keys by channel and by the name of the bone or slot.
    std::map<std::pair<std::string, std::string>, std::vector<RigKey>> curves;
    std::vector<RigEvent> events;
};

/// Bones, slots and animations, in the units of the drawing.
struct Rig {
    /// Skeleton units to a unit of the drawing.
    double scale = 1;
    /// Seconds over which one animation blends into the next.
    double mix = 0;
    std::vector<RigBone> bones{{"root", -1, {}}};
    /// Back to front.
    std::vector<RigSlot> slots;
    std::map<std::string, RigAnimation> animations;

    /// -1 when there is none.
    int findBone(std::string_view name) const;
    int findSlot(std::string_view name) const;
};

/// Reads rig statements. "include NAME" reads NAME.rig of `folder`.
Rig parseRig(std::string_view statements, const Location& where, const std::filesystem::path& folder,
             const Palette& palette);

}  // namespace vorthane::assets
