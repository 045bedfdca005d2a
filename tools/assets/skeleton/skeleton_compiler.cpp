/*
 * Compiles each skeleton drawing into a JSON file and hands the pictures cut for its skins to the
 * caller's list. For one skeleton, the rig is parsed, its frames are checked, the skins are cut
 * against it, and all of it is described as JSON. Skins refer to the bones and slots of the rig by
 * index, so the rig stays unchanged from cutting to describing. The describing functions also turn
 * the drawing's directions and units into the engine's.
 */
#include "assets/skeleton/skeleton_compiler.h"

#include <algorithm>
#include <cmath>
#include <set>

#include <nlohmann/json.hpp>

#include "assets/skeleton/skin_cutter.h"

namespace vorthane::assets {
namespace {

using nlohmann::json;

// Keeps five decimals, so a time of 1/3 is written as 0.33333.
double rounded(double value) {
    return std::round(value * 1e5) / 1e5;
}

/// From the drawing's terms (y down, clockwise, colours to 255) to the engine's (y up, counter-clockwise, to 1).
double engineFactor(const std::string& channel, const Rig& rig) {
    // With a rig scale of 0.5, a y key of 10 becomes -5; a turn of 30 becomes -30, and a red of
    // 255 becomes 1. Scales and alpha pass through unchanged.
    if (channel == "x") return rig.scale;
    if (channel == "y") return -rig.scale;
    if (channel == "rot") return -1;
    return channel == "red" || channel == "green" || channel == "blue" ? 1.0 / 255 : 1;
}

json describeAnimation(const RigAnimation& animation, const Rig& rig) {
    json curves = json::array();
    json shows = json::array();
    // The map is sorted by channel and then target, so the same rig gives the same order in the
    // file. Whether the animation holds is not written, as the parser has already settled the
    // closing keys.
    for (const auto& [target, keys] : animation.curves) {
        const auto& [channel, name] = target;
        json list;
        for (const RigKey& key : keys) {
            // A picture key is a pair of time and name, any other a triple of time, value and
            // ease; the two kinds go to separate lists.
            list.push_back(channel == "show" ? json{rounded(key.time), key.attachment}
                                             : json{rounded(key.time), rounded(key.value * engineFactor(channel, rig)),
                                                    std::string(1, key.ease)});
        }
        (channel == "show" ? shows : curves).push_back({{"channel", channel}, {"target", name}, {"keys", list}});
    }
    json events = json::array();
    for (const RigEvent& event : animation.events) events.push_back({rounded(event.time), event.name});
    return {{"duration", rounded(animation.duration)}, {"curves", curves}, {"shows", shows}, {"events", events}};
}

json describeSkin(const CutSkin& skin, const Rig& rig) {
    const auto offset = [&](Point from, Point to) {
        // Swapping the order for y turns the axis over. From (10, 40) to (16, 30) at scale 0.5
        // gives (3, 5): right and up.
        return json{rounded((to.x - from.x) * skin.scale), rounded((from.y - to.y) * skin.scale)};
    };
    json bones = json::array();
    for (std::size_t i = 0; i < rig.bones.size(); ++i) {
        // Bones are written relative to their parent. The root has parent -1, which is raised to
        // 0, so it is measured from itself and gets (0, 0). The list matches rig.bones index by
        // index.
        bones.push_back(offset(skin.bones[std::max(rig.bones[i].parent, 0)], skin.bones[i]));
    }
    json attachments = json::array();
    for (const auto& [slot, name, picture] : skin.attachments) {
        // The height is divided by the picture's scale before it is added to `top`: a height of 64
        // at scale 2 reaches 32 below it. Adding moves down, as y still points down here.
        const Point bottomLeft{picture.left, picture.top + picture.height / picture.scale};
        attachments.push_back({{"slot", rig.slots[slot].name},
                               {"name", name},
                               {"frame", picture.name},
                               {"corner", offset(skin.bones[rig.slots[slot].bone], bottomLeft)}});
    }
    return {{"name", skin.name}, {"bones", bones}, {"attachments", attachments}};
}

json describeSkeleton(const Rig& rig, const std::vector<CutSkin>& skins) {
    // Slots and animations start as empty containers, so they are written as such even when the
    // rig has none.
    json skeleton{{"mix", rig.mix}, {"slots", json::array()}, {"animations", json::object()}};
    for (const RigBone& bone : rig.bones) skeleton["bones"].push_back({{"name", bone.name}, {"parent", bone.parent}});
    for (const RigSlot& slot : rig.slots) {
        // Bones are listed in rig order because parents are given by index, while slots name their
        // bone. The rotation changes sign just as "rot" keys do.
        skeleton["slots"].push_back({{"name", slot.name},
                                     {"bone", rig.bones[slot.bone].name},
                                     {"picture", slot.picture},
                                     {"rotation", -slot.rotation},
                                     {"scale", slot.scale},
                                     {"alpha", slot.alpha},
                                     {"additive", slot.additive}});
    }
    for (const CutSkin& skin : skins) skeleton["skins"].push_back(describeSkin(skin, rig));
    for (const auto& [name, animation] : rig.animations)
        skeleton["animations"][name] = describeAnimation(animation, rig);
    return skeleton;
}

/// The rigs that the attribute names, then the statements of the skeleton's own <rig>.
Rig readRig(const Drawing& skeleton, const Build& build) {
    const Element& element = skeleton.element;
    const auto own = std::ranges::find(element.children, "rig", &Element::tag);
    const bool hasOwn = own != element.children.end();
    const std::string includes = element.has("rig") ? "include " + element.get("rig") + ";" : "";
    // The include goes in front without a line break, so the line numbers of the skeleton's own
    // statements stay right. Coming first, it also lets them use the included bones and slots.
    return parseRig(includes + (hasOwn ? own->text : ""), hasOwn ? own->where : element.where,
                    build.folders().content / "skeletons", skeleton.supplies->palette);
}

std::vector<Drawing> skinsOf(const Drawing& skeleton, const ArtSources& sources) {
    std::vector<Drawing> skins;
    for (const Element& child : skeleton.element.children) {
        // Skins drawn inside the skeleton come first and use its supplies; those drawn elsewhere
        // follow with their own. The file lists them in this order.
        if (child.tag == "skin") skins.push_back({child, skeleton.supplies});
    }
    for (const Drawing& skin : sources.skins) {
        if (skin.element.get("skeleton") == skeleton.element.get("name")) skins.push_back(skin);
    }
    return skins;
}

void checkFrames(const Rig& rig, const std::set<std::string>& frames, const Location& where) {
    const auto check = [&](const std::string& frame, const Location& user) {
        if (!frames.contains(frame)) throw SourceError(user, "there is no picture '" + frame + "'");
    };
    for (const RigSlot& slot : rig.slots) {
        if (!slot.picture.empty()) check(slot.picture, slot.where);
    }
    for (const auto& [name, animation] : rig.animations) {
        for (const auto& [target, keys] : animation.curves) {
            for (const RigKey& key : keys) {
                // Only names ending in ".png" are taken as frames; other attachment names are not
                // checked here. Keys don't know their place in the source, so the error points at
                // the skeleton.
                if (key.attachment.ends_with(".png")) check(key.attachment, where);
            }
        }
    }
}

void checkSkinsHaveSkeletons(const ArtSources& sources) {
    std::set<std::string> names;
    for (const Drawing& skeleton : sources.skeletons) {
        // The name becomes the file name, so two skeletons with one name would both claim the same
        // file.
        if (!names.insert(skeleton.element.require("name")).second) {
            throw SourceError(skeleton.element.where, "another skeleton has this name");
        }
    }
    // Runs after all names are gathered, so a skin may come from a source read before its
    // skeleton.
    for (const Drawing& skin : sources.skins) {
        const std::string& owner = skin.element.require("skeleton");
        if (!names.contains(owner)) throw SourceError(skin.element.where, "there is no skeleton '" + owner + "'");
    }
}

}  // namespace

void compileSkeletons(const ArtSources& sources, GlyphSet& glyphs, std::vector<Picture>& pictures, Build& build) {
    checkSkinsHaveSkeletons(sources);
    std::set<std::string> frames;
    // Taken before the loop, so rigs can refer to the pictures that were there at the start, but
    // not to those cut here from skins.
    for (const Picture& picture : pictures) frames.insert(picture.name);

    for (const Drawing& skeleton : sources.skeletons) {
        const Rig rig = readRig(skeleton, build);
        checkFrames(rig, frames, skeleton.element.where);
        std::vector<CutSkin> skins = cutSkins(skeleton, skinsOf(skeleton, sources), rig, glyphs);
        build.addFile(skeleton.element.get("name") + ".json", describeSkeleton(rig, skins).dump());
        for (CutSkin& skin : skins) {
            // Moving empties the pictures, so this has to follow describeSkeleton, which still
            // reads their names and measures.
            for (CutAttachment& attachment : skin.attachments) pictures.push_back(std::move(attachment.picture));
        }
    }
}

}  // namespace vorthane::assets
