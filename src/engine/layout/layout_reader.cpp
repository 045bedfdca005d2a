// docs/content.md describes the format.

#include "engine/layout/layout_reader.h"

#include <stdexcept>

#include "engine/layout/timeline.h"
#include "engine/particle/particle_system.h"
#include "engine/scene/asset_json.h"
#include "engine/scene/director.h"
#include "engine/scene/layer.h"
#include "engine/widget/button.h"
#include "engine/widget/loading_bar.h"
#include "engine/widget/page_view.h"
#include "engine/widget/text_field.h"

namespace vorthane::engine {
namespace {

using nlohmann::json;
using Property = Track::Property;

template <class T>
using Choices = std::initializer_list<std::pair<std::string_view, T>>;

// The type must be given, as in `choose<Align>`, because it cannot be deduced from a braced list.
// An unknown word throws, as does a value that is no string, and that fails the whole layout.
template <class T>
T choose(const json& word, Choices<T> choices) {
    for (const auto& [name, value] : choices) {
        if (name == word.get<std::string>()) return value;
    }
    throw std::runtime_error("unknown word " + word.dump());
}

/// A pair, or one number for both.
Vec2 toVec2(const json& value) {
    // 2 gives (2, 2) and [3, 4] gives (3, 4). An array of fewer than two entries throws; entries
    // past the second are ignored.
    return value.is_number() ? Vec2{value, value} : Vec2{value.at(0), value.at(1)};
}

Size toSize(const json& value) {
    return {toVec2(value).x, toVec2(value).y};
}

// All four values are needed, even where the caller keeps only `rgb()`: [255, 0, 0] throws at the
// fourth.
Rgba toRgba(const json& value) {
    return {value.at(0), value.at(1), value.at(2), value.at(3)};
}

Insets toInsets(const json& value) {
    if (value.is_number()) return {value, value, value, value};
    return {value.at(0), value.at(1), value.at(2), value.at(3)};
}

// One table serves both axes, so "left" and "top" give the same value and neither is refused on
// the other axis.
Align toAlign(const json& word) {
    return choose<Align>(word, {{"left", Align::Start},
                                {"top", Align::Start},
                                {"centre", Align::Centre},
                                {"right", Align::End},
                                {"bottom", Align::End}});
}

// An empty name means no picture and gives null without a lookup, which the optional looks of a
// button rely on.
FramePtr toFrame(const json& name) {
    const auto& text = name.get_ref<const std::string&>();
    return text.empty() ? nullptr : director().frames().get(text);
}

/// The value under a key, or null.
const json* given(const json& entry, const char* key) {
    // The result points into `entry`, so it is good only while that lives. A key that holds a JSON
    // null still counts as given.
    const auto found = entry.find(key);
    return found == entry.end() ? nullptr : &*found;
}

// What the entry leaves out keeps the label's own value. A colour counts only beside its effect:
// "outlineColor" without "outline" is not read.
void readFont(const json& entry, Label& label) {
    label.setFont(entry.value("font", label.font())).setFontSize(entry.value("fontSize", label.fontSize()));
    if (const json* width = given(entry, "outline")) {
        label.setOutline(*width, entry.contains("outlineColor") ? toRgba(entry["outlineColor"]) : Rgba::of(black));
    }
    if (const json* offset = given(entry, "shadow")) {
        label.setShadow(toVec2(*offset),
                        entry.contains("shadowColor") ? toRgba(entry["shadowColor"]) : Rgba::of(black));
    }
}

std::unique_ptr<Node> makeLabel(const json& entry) {
    auto label = std::make_unique<Label>();
    // An absent "size" becomes the number 0 and so a box of (0, 0). Here "size" is the box for the
    // text, which is why `readProperties` leaves it alone on such entries.
    label->setFormat({.box = toSize(entry.value("size", json(0))),
                      .align = toAlign(entry.value("align", "centre")),
                      .verticalAlign = toAlign(entry.value("valign", "centre")),
                      .shrinks = entry.value("shrink", false)});
    readFont(entry, *label);
    label->setText(entry.at("text").get<std::string>());
    return label;
}

template <class T>
std::unique_ptr<T> makePicture(const json& entry, const json& frameName) {
    auto sprite = std::make_unique<T>(toFrame(frameName));
    if (const json* size = given(entry, "size")) sprite->stretchTo(toSize(*size));
    if (const json* insets = given(entry, "insets")) sprite->setInsets(toInsets(*insets));
    sprite->setFlipped(entry.value("flipX", false), entry.value("flipY", false));
    sprite->setBlendMode(choose<BlendMode>(
        entry.value("blend", "normal"),
        {{"normal", BlendMode::Normal}, {"add", BlendMode::Additive}, {"multiply", BlendMode::Multiply}}));
    return sprite;
}

std::unique_ptr<Node> makeBar(const json& entry) {
    auto bar = makePicture<LoadingBar>(entry, entry.at("bar"));
    bar->setPercent(entry.value("percent", bar->percent()));
    return bar;
}

std::unique_ptr<Node> makeButton(const json& entry) {
    auto button = std::make_unique<Button>();
    Button::Look& look = button->look;
    look = {.normal = toFrame(entry.at("button")),
            .pressed = toFrame(entry.value("pressed", "")),
            .disabled = toFrame(entry.value("disabled", ""))};
    // The normal picture gives a first size; a "size" in the entry replaces it later, in
    // `readProperties`.
    if (look.normal) button->setSize(look.normal->size);
    if (const json* insets = given(entry, "insets")) look.insets = toInsets(*insets);
    if (const json* color = given(entry, "disabledTitleColor")) look.disabledTitleColor = toRgba(*color).rgb();
    if (const json* color = given(entry, "titleColor")) button->title().setColor(toRgba(*color).rgb());
    readFont(entry, button->title());
    button->setTitle(entry.value("title", ""));
    return button;
}

std::unique_ptr<Node> makeField(const json& entry) {
    auto field = std::make_unique<TextField>();
    readFont(entry, field->label());
    field->setPlaceholder(entry.at("field"));
    return field;
}

std::unique_ptr<Node> makeScrollView(const json& entry) {
    auto view = std::make_unique<ScrollView>();
    // An array gives the inner size; another value, such as true, only marks the node as a scroll
    // view.
    if (entry.at("scroll").is_array()) view->setInnerSize(toSize(entry["scroll"]));
    return view;
}

// The first key that matches decides the kind, so the order of the tests matters: an entry with
// both "sprite" and "text" becomes a sprite. One with none of the keys becomes a plain node, which
// can still hold children.
std::unique_ptr<Node> makeNode(const json& entry) {
    if (entry.contains("sprite")) return makePicture<Sprite>(entry, entry["sprite"]);
    if (entry.contains("text")) return makeLabel(entry);
    if (entry.contains("button")) return makeButton(entry);
    if (entry.contains("bar")) return makeBar(entry);
    if (entry.contains("field")) return makeField(entry);
    if (entry.contains("scroll")) return makeScrollView(entry);
    if (entry.contains("pages")) return std::make_unique<PageView>();
    if (const json* fill = given(entry, "fill"))
        return std::make_unique<ColorLayer>(toRgba(*fill).rgb(), toRgba(*fill).a);
    if (const json* file = given(entry, "particles")) return std::make_unique<ParticleSystem>(file->get<std::string>());
    return std::make_unique<Node>();
}

// Runs on nodes of every kind, after `makeNode`. Properties read with a default are set whether or
// not the entry has them; those read through `given` leave alone what was set before, such as a
// button's size or the position at the parent's centre.
void readProperties(const json& entry, Node& node) {
    node.setName(entry.value("name", "")).setTag(entry.value("tag", node.tag())).setZOrder(entry.value("z", 0));
    node.setRotation(entry.value("rotation", 0.f)).setVisible(entry.value("visible", true));
    node.setCascading(entry.value("cascade", true));
    if (const json* size = given(entry, "size"); size && !entry.contains("text")) node.setSize(toSize(*size));
    if (const json* position = given(entry, "at")) node.setPosition(toVec2(*position));
    if (const json* anchor = given(entry, "anchor")) node.setAnchor(toVec2(*anchor));
    if (const json* scale = given(entry, "scale")) node.setScale(toVec2(*scale).x, toVec2(*scale).y);
    if (const json* color = given(entry, "color")) node.setColor(toRgba(*color).rgb()).setOpacity(toRgba(*color).a);
    // Comes after "color", so that an explicit opacity wins over the colour's fourth value.
    if (const json* opacity = given(entry, "opacity")) node.setOpacity(*opacity);
    if (const json* clips = given(entry, "clip")) node.setClipping(*clips);
    if (const json* touchable = given(entry, "touch")) node.setTouchEnabled(*touchable);
}

// A key is [frame, value] or [frame, value, easing]. [30, 0.5, "out"] is frame 30 with 0.5 in each
// slot of `value`, easing out; a string as the value names a picture instead.
Keyframe readKey(const json& entry) {
    Keyframe key{.frame = entry.at(0)};
    const json& value = entry.at(1);
    if (value.is_string()) {
        key.picture = toFrame(value);
    } else if (value.is_array()) {
        // Stops at the shorter of the two: slots that the array does not reach keep their default,
        // and extra entries are ignored.
        for (std::size_t i = 0; i < std::min(value.size(), key.value.size()); ++i) key.value[i] = value[i];
    } else {
        key.value.fill(value);
    }
    key.easing = choose<Easing>(entry.size() > 2 ? entry[2] : "linear", {{"linear", Easing::Linear},
                                                                         {"in", Easing::In},
                                                                         {"out", Easing::Out},
                                                                         {"inOut", Easing::InOut},
                                                                         {"back", Easing::Back},
                                                                         {"step", Easing::Step}});
    return key;
}

Track readTrack(const json& entry) {
    Track track{.path = entry.at("path"),
                .property = choose<Property>(entry.at("property"), {{"at", Property::Position},
                                                                    {"x", Property::X},
                                                                    {"y", Property::Y},
                                                                    {"scale", Property::Scale},
                                                                    {"rotation", Property::Rotation},
                                                                    {"opacity", Property::Opacity},
                                                                    {"color", Property::Color},
                                                                    {"visible", Property::Visible},
                                                                    {"sprite", Property::Picture},
                                                                    {"emit", Property::Emitting}}),
                .keys = {}};
    for (const json& key : entry.at("keys")) track.keys.push_back(readKey(key));
    // Keys may share a frame, since only a step backwards counts as out of order: frames 0, 10, 10
    // pass, while 0, 10, 5 throw.
    if (track.keys.empty() || !std::ranges::is_sorted(track.keys, {}, &Keyframe::frame)) {
        throw std::runtime_error("a track with no keys, or with keys out of order");
    }
    return track;
}

void readTimeline(const json& entry, Node& owner) {
    auto data = std::make_shared<TimelineData>();
    data->length = entry.at("length");
    for (const auto& [name, range] : entry.at("animations").items())
        data->animations[name] = {range.at(0), range.at(1)};
    for (const json& track : entry.at("tracks")) data->tracks.push_back(readTrack(track));

    // The data must be complete by now, because the constructor makes one binding per track.
    // `bind` has to follow `add`, since targets are found through the parent; it shows frame 0
    // even if nothing is to play.
    Timeline& timeline = owner.add<Timeline>(std::move(data));
    timeline.bind();
    // A string names one animation and true plays the whole timeline; when "play" is absent or
    // false, the timeline rests at frame 0.
    const json play = entry.value("play", json(false));
    if (play.is_string()) timeline.play(play.get<std::string>(), entry.value("loop", false));
    if (play == true) timeline.playAll(entry.value("loop", false));
}

std::unique_ptr<Node> readNode(const json& entry, Vec2 parentCentre) {
    if (!entry.is_object()) throw std::runtime_error("not a tree of nodes");
    std::unique_ptr<Node> node = makeNode(entry);
    // The parent's centre is only the default position, which "at" replaces.
    readProperties(entry, node->setPosition(parentCentre));
    if (const json* children = given(entry, "children")) {
        auto* pageView = dynamic_cast<PageView*>(node.get());
        for (const json& child : *children) {
            // The centre is taken after `readProperties`, when a "size" in the entry has been set.
            std::unique_ptr<Node> built = readNode(child, node->centre());
            pageView ? pageView->addPage(std::move(built)) : node->addChild(std::move(built));
        }
    }
    // Comes after the children, because the timeline looks its targets up among them as soon as it
    // is bound.
    if (const json* timeline = given(entry, "timeline")) readTimeline(*timeline, *node);
    return node;
}

}  // namespace

// The root has no parent to be centred in, so it starts at (0, 0) unless the entry has "at".
std::unique_ptr<Node> readLayout(std::string_view text) {
    return readNode(parseAsset(text), {});
}

}  // namespace vorthane::engine
