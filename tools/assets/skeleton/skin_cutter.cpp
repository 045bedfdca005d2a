/*
 * Turns a skeleton's drawing and its skins into separate pictures, one for each slot and
 * attachment. Each skin starts from a copy of the outfit it is based on, replaces the layers that
 * it draws itself, and is then painted layer by layer. Finished outfits are kept by name while the
 * skins are worked through in order, so a skin can build only on an earlier one. Mistakes in the
 * source end the work with a SourceError that says where they are.
 */
#include "assets/skeleton/skin_cutter.h"

#include <cmath>
#include <map>

namespace vorthane::assets {
namespace {

/// How far a drawing may reach from the rig's origin.
constexpr double reachSideways = 400;
constexpr double reachUp = 500;
constexpr double canvasHeight = 800;

/// The shapes of one attachment.
struct Layer {
    std::vector<Element> shapes;
    std::shared_ptr<const Supplies> supplies;
};

/// A slot's index and the attachment's name.
using Layers = std::map<std::pair<int, std::string>, Layer>;

/// What a skin hands on to those that are based on it.
struct Outfit {
    // Being a sorted map, it yields the pictures by slot index and, within a slot, the unnamed
    // attachment first.
    Layers layers;
    // Keyed by bone index. Bones that are missing here follow their parent, see placeBones.
    std::map<int, Point> movedBones;
    double size = 1;
};

class SkinCutter {
public:
    SkinCutter(const Element& skeleton, const Rig& rig, GlyphSet& glyphs)
        : skeleton_(skeleton), rig_(rig), glyphs_(glyphs) {}

    /// `outfit` with the drawing's own layers in place of the inherited ones.
    Outfit dress(Outfit outfit, const Drawing& drawing) const {
        const Element& skin = drawing.element;
        // Replaces the inherited size rather than multiplying it: 1.1 on a base of 1.2 gives 1.1.
        outfit.size = skin.number("grow", outfit.size);
        // Comes before gather, so that a shape's pivot overrides a place given in `bones`.
        moveBones(skin, outfit);

        // Gathered apart from the inherited layers, so that drawing a slot replaces its old
        // picture whole. Shapes that share a slot and name within this drawing still add up, in
        // document order.
        Layers own;
        for (const Element& child : skin.children) {
            if (child.tag != "skin" && child.tag != "rig") gather(child, {}, own, outfit);
        }
        // Each layer keeps the supplies of the drawing that it came from, because a later skin may
        // have to paint it.
        for (auto& [target, layer] : own) outfit.layers[target] = {std::move(layer.shapes), drawing.supplies};
        // Removes only a slot's unnamed attachment; its named ones stay.
        for (const std::string& slot : splitWords(skin.get("without")))
            outfit.layers.erase({slotIndex(slot, skin), ""});

        if (skin.has("recolour")) {
            // Covers inherited layers too. One that a base has recoloured already ends up in two
            // nested groups, the base's inside.
            for (auto& [target, layer] : outfit.layers) {
                layer.shapes = {Element{"g", {{"recolour", skin.get("recolour")}}, {}, layer.shapes, skin.where}};
            }
        }
        return outfit;
    }

    CutSkin cut(const std::string& name, const Outfit& outfit) const {
        CutSkin skin{name, rig_.scale * outfit.size, placeBones(outfit), {}};
        for (const auto& [target, layer] : outfit.layers) {
            const auto& [slot, attachment] = target;
            Picture picture = canvas(skin.scale);
            picture.name = skeleton_.get("name") + "/" + name + "/" + rig_.slots[slot].name +
                           (attachment.empty() ? "" : "/" + attachment) + ".png";
            // A layer has at least one shape, since gather creates it by adding one.
            picture.where = layer.shapes.front().where;
            picture.markup = paint(inked(layer.shapes, skeleton_.get("ink", "3")), *layer.supplies, glyphs_);
            skin.attachments.push_back({slot, attachment, std::move(picture)});
        }
        return skin;
    }

private:
    /// Finds the elements that name a slot. Each keeps the groups round it, for their transforms and paints.
    void gather(const Element& element, std::vector<Element> groups, Layers& layers, Outfit& outfit) const {
        // Only groups may lack a slot. The search stops at the first element with one, so slots
        // nested deeper are not looked for.
        if (!element.has("slot")) {
            if (element.tag != "g") throw SourceError(element.where, "this <" + element.tag + "> is in no slot");
            groups.push_back({element.tag, element.attributes, {}, {}, element.where});
            for (const Element& child : element.children) gather(child, groups, layers, outfit);
            return;
        }

        Element shape = element;
        const int slot = slotIndex(element.require("slot"), element);
        shape.attributes.erase("slot");
        const std::string name = shape.take("as").value_or("");
        if (const auto pivot = shape.take("pivot")) {
            const std::vector<double> point = parseNumbers(*pivot, element.where);
            if (point.size() != 2) throw SourceError(element.where, "expected pivot=\"x y\"");
            // The pivot is taken as written, without the transforms of the groups round it. The
            // last one for a bone wins.
            outfit.movedBones[rig_.slots[slot].bone] = {point[0], point[1]};
        }
        // Wraps from the inside out: groups A, B round shape S become B(S), then A(B(S)).
        for (; !groups.empty(); groups.pop_back()) {
            groups.back().children = {std::move(shape)};
            shape = std::move(groups.back());
        }
        layers[{slot, name}].shapes.push_back(std::move(shape));
    }

    void moveBones(const Element& skin, Outfit& outfit) const {
        // Entries look like "head 0 -40, tail 30 5". Blank ones are skipped, so a trailing comma
        // does no harm.
        for (const std::string& entry : split(skin.get("bones"), ",")) {
            const std::vector<std::string> words = splitWords(entry);
            if (words.empty()) continue;
            if (words.size() != 3 || rig_.findBone(words[0]) < 0) {
                throw SourceError(skin.where, "expected a bone of the rig and its x and y, not '" + entry + "'");
            }
            outfit.movedBones[rig_.findBone(words[0])] = {parseNumber(words[1], skin.where),
                                                          parseNumber(words[2], skin.where)};
        }
    }

    /// A bone that the skin does not place keeps its distance from its parent.
    std::vector<Point> placeBones(const Outfit& outfit) const {
        std::vector<Point> places;
        // Parents must precede their children in the rig, because their finished places are read
        // here. With a parent moved from y -100 to -120, a child at -150 lands at -170.
        for (const RigBone& bone : rig_.bones) {
            const auto moved = outfit.movedBones.find(static_cast<int>(places.size()));
            Point place = bone.position;
            if (moved != outfit.movedBones.end()) {
                place = moved->second;
            } else if (bone.parent >= 0) {
                place.x += places[bone.parent].x - rig_.bones[bone.parent].position.x;
                place.y += places[bone.parent].y - rig_.bones[bone.parent].position.y;
            }
            places.push_back(place);
        }
        return places;
    }

    Picture canvas(double scale) const {
        Picture picture;
        picture.sheet = skeleton_.require("sheet");
        // Measured from the rig's own first bone, not from where a skin moves it, so that the
        // pictures of all skins line up. A scale of 0.5 gives a width and height of 400.
        picture.left = rig_.bones[0].position.x - reachSideways;
        picture.top = rig_.bones[0].position.y - reachUp;
        picture.scale = scale;
        picture.width = static_cast<int>(std::lround(2 * reachSideways * scale));
        picture.height = static_cast<int>(std::lround(canvasHeight * scale));
        return picture;
    }

    int slotIndex(const std::string& name, const Element& user) const {
        // Throwing here lets callers use the result as an index unchecked.
        if (rig_.findSlot(name) < 0) throw SourceError(user.where, "the rig has no slot '" + name + "'");
        return rig_.findSlot(name);
    }

    const Element& skeleton_;
    const Rig& rig_;
    GlyphSet& glyphs_;
};

}  // namespace

std::vector<CutSkin> cutSkins(const Drawing& skeleton, const std::vector<Drawing>& skins, const Rig& rig,
                              GlyphSet& glyphs) {
    const SkinCutter cutter(skeleton.element, rig, glyphs);
    const Outfit common = cutter.dress({}, skeleton);
    if (skins.empty()) return {cutter.cut("default", common)};

    std::map<std::string, Outfit> outfits;
    std::vector<CutSkin> cut;
    for (const Drawing& skin : skins) {
        const std::string& name = skin.element.require("name");
        const std::string base = skin.element.get("base");
        if (outfits.contains(name)) throw SourceError(skin.element.where, "the skin '" + name + "' is repeated");
        // Demanding an earlier skin also rules out circles, and a skin based on itself.
        if (!base.empty() && !outfits.contains(base)) {
            throw SourceError(skin.element.where, "there is no earlier skin '" + base + "'");
        }
        outfits[name] = cutter.dress(base.empty() ? common : outfits.at(base), skin);
        cut.push_back(cutter.cut(name, outfits.at(name)));
    }
    return cut;
}

}  // namespace vorthane::assets
