/*
 * Checks the properties, animation tracks and timelines of a layout and turns them into their
 * compiled form. Tables of rules give each property its form and the node kinds that may carry it.
 * Values are first checked for shape, then file names are checked against what is made, and texts
 * are replaced by their wording. `compileTimeline` takes tracks that `compileTrack` has already
 * checked and ordered. Anything that does not fit throws a `std::runtime_error` with the reason.
 */
#include "assets/layout/properties.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace vorthane::assets::layout {
namespace {

/// A `Picture` or an `Effect` names a file that the compiler makes; an empty picture is none.
enum class Form {
    Number,
    // From 0 to 255, both included; fractions are accepted.
    Byte,
    Flag,
    Name,
    Picture,
    Effect,
    // Literal text, or "@" and the name of a text to look up.
    Text,
    // Written as "#rrggbb" or "#rrggbbaa", compiled to four numbers.
    Color,
    Pair,
    NumberOrPair,
    FlagOrPair,
    // One number, or a list of four.
    Insets,
    Word
};

/// The lists are words with a space between them.
struct PropertyRule {
    // The views point to string literals, so the tables own nothing.
    std::string_view key;
    Form form;
    std::string_view kinds{};  ///< The kinds of node that may have it; empty for all.
    std::string_view words{};  ///< What a `Word` may be.
};

/// A node is of the kind whose key it has. With none of them it is a plain group.
constexpr std::string_view kindKeys = "sprite text button bar scroll pages field fill particles";
// The kinds that show text and so share the font, outline and shadow properties.
constexpr std::string_view lettered = "text button field";

constexpr PropertyRule nodeRules[] = {
    {"sprite", Form::Picture},
    {"text", Form::Text},
    {"button", Form::Picture},
    {"bar", Form::Picture},
    {"scroll", Form::FlagOrPair},
    {"pages", Form::Flag},
    {"field", Form::Text},
    {"fill", Form::Color},
    {"particles", Form::Effect},

    {"name", Form::Name},
    {"tag", Form::Number},
    {"z", Form::Number},
    {"at", Form::Pair},
    {"anchor", Form::NumberOrPair},
    {"size", Form::NumberOrPair},
    {"scale", Form::NumberOrPair},
    {"rotation", Form::Number},
    {"visible", Form::Flag},
    {"color", Form::Color},
    {"opacity", Form::Byte},
    {"cascade", Form::Flag},
    {"clip", Form::Flag},
    {"touch", Form::Flag},

    {"insets", Form::Insets, "sprite bar button"},
    {"flipX", Form::Flag, "sprite bar"},
    {"flipY", Form::Flag, "sprite bar"},
    {"blend", Form::Word, "sprite bar", "normal add multiply"},
    {"percent", Form::Number, "bar"},

    {"font", Form::Name, lettered},
    {"fontSize", Form::Number, lettered},
    {"outline", Form::Number, lettered},
    {"outlineColor", Form::Color, lettered},
    {"shadow", Form::Pair, lettered},
    {"shadowColor", Form::Color, lettered},
    {"align", Form::Word, "text", "left centre right"},
    {"valign", Form::Word, "text", "top centre bottom"},
    {"shrink", Form::Flag, "text"},

    {"pressed", Form::Picture, "button"},
    {"disabled", Form::Picture, "button"},
    {"title", Form::Text, "button"},
    {"titleColor", Form::Color, "button"},
    {"disabledTitleColor", Form::Color, "button"},
};

// The properties that can be animated. They have rules of their own, because some, such as "x" and
// "emit", do not exist on a node, and no kind is checked for them.
constexpr PropertyRule trackRules[] = {
    {"at", Form::Pair},         {"x", Form::Number},     {"y", Form::Number},    {"scale", Form::NumberOrPair},
    {"rotation", Form::Number}, {"opacity", Form::Byte}, {"color", Form::Color}, {"visible", Form::Flag},
    {"sprite", Form::Picture},  {"emit", Form::Flag},
};

// Not part of a table: it checks the optional third item of a track's key.
constexpr PropertyRule easingRule{"easing", Form::Word, {}, "linear in out inOut back step"};

/// Throws the reason, put together from its parts.
template <typename... Parts>
[[noreturn]] void fail(const Parts&... parts) {
    std::string reason;
    ((reason += parts), ...);
    throw std::runtime_error(reason);
}

bool isListed(std::string_view word, std::string_view list) {
    // The spaces around both sides make only whole words match. Without them "in" would be found
    // inside "linear".
    return (' ' + std::string(list) + ' ').find(' ' + std::string(word) + ' ') != std::string::npos;
}

bool isNumbers(const Value& value, std::size_t count) {
    return value.is_array() && value.size() == count &&
           std::all_of(value.begin(), value.end(), [](const Value& element) { return element.is_number(); });
}

bool isColor(const std::string& text) {
    return (text.size() == 7 || text.size() == 9) && text.starts_with('#') &&
           text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
}

// Looks at type and shape alone. Whether a named file is made is left to `checkMade`, and whether
// a text exists to `toWording`.
bool fits(const Value& value, const PropertyRule& rule) {
    switch (rule.form) {
        case Form::Number: return value.is_number();
        case Form::Byte: return value.is_number() && value >= 0 && value <= 255;
        case Form::Flag: return value.is_boolean();
        case Form::Name:
        case Form::Picture:
        case Form::Effect:
        case Form::Text: return value.is_string();
        case Form::Color: return value.is_string() && isColor(value);
        case Form::Pair: return isNumbers(value, 2);
        case Form::NumberOrPair: return value.is_number() || isNumbers(value, 2);
        case Form::FlagOrPair: return value.is_boolean() || isNumbers(value, 2);
        case Form::Insets: return value.is_number() || isNumbers(value, 4);
        case Form::Word: return value.is_string() && isListed(value.get<std::string>(), rule.words);
    }
    return false;
}

Value compileValue(const Value& value, const PropertyRule& rule) {
    if (!fits(value, rule)) fail(value.dump() + " does not suit \"" + std::string(rule.key) + '"');
    if (rule.form != Form::Color) return value;

    // The added "ff" makes a colour without alpha opaque: "#ff8000" gives [255, 128, 0, 255]. If
    // alpha was given, the loop stops before reaching it, so "#ff800040" ends in 64.
    const std::string digits = value.get<std::string>().substr(1) + "ff";
    Value channels;
    for (std::size_t channel = 0; channel < 4; ++channel) {
        channels.push_back(std::stoi(digits.substr(2 * channel, 2), nullptr, 16));
    }
    return channels;
}

template <std::size_t count>
const PropertyRule& ruleFor(const std::string& key, const PropertyRule (&rules)[count]) {
    const PropertyRule* rule = std::ranges::find(rules, key, &PropertyRule::key);
    if (rule == std::end(rules)) fail("unknown property \"" + key + '"');
    return *rule;
}

// A second kind key is an error, which is why a button has "title" for its label instead of
// "text".
std::string kindOf(const Value& node) {
    std::string kind = "group";
    for (const auto& [key, value] : node.items()) {
        if (!isListed(key, kindKeys)) continue;
        if (kind != "group") fail("a node cannot be both \"", kind, "\" and \"", key, '"');
        kind = key;
    }
    return kind;
}

// Reads the value as a string without testing it, so `compileValue` has to accept it first. An
// empty `isMade` turns the check off.
void checkMade(const Value& value, const PropertyRule& rule, const AssetCheck& isMade) {
    if (!isMade || (rule.form != Form::Picture && rule.form != Form::Effect)) return;
    const std::string& file = value.get_ref<const std::string&>();
    // Only a picture may be left empty; an empty effect name goes on to the check below.
    if (file.empty() && rule.form == Form::Picture) return;
    if (!isMade(file))
        fail(std::string(rule.form == Form::Picture ? "there is no picture " : "there is no effect ") + value.dump());
}

std::string toWording(const std::string& text, const TextLookup& wordingOf) {
    // "@play" is looked up as "play"; anything else is taken literally. A wording found this way
    // is not looked up again, even if it begins with "@".
    if (!text.starts_with('@')) return text;
    const std::optional<std::string> wording = wordingOf(text.substr(1));
    if (!wording) fail("unknown text " + text);
    return *wording;
}

double lastFrameOf(const Value& tracks, const Value& animations) {
    double last = 0;
    // The last key holds the highest frame, and exists, because `compileTrack` refuses empty
    // tracks and keys out of order.
    for (const Value& track : tracks) last = std::max(last, track["keys"].back()[0].get<double>());
    for (const Value& range : animations) last = std::max(last, range[1].get<double>());
    return last;
}

}  // namespace

void compileProperties(Value& node, const TextLookup& wordingOf, const AssetCheck& isMade) {
    // The kind is settled before the loop, as each rule may depend on it wherever the kind key
    // stands in the node.
    const std::string kind = kindOf(node);
    for (const auto& [key, value] : node.items()) {
        const PropertyRule& rule = ruleFor(key, nodeRules);
        if (!rule.kinds.empty() && !isListed(kind, rule.kinds)) fail("a ", kind, " has no \"", key, '"');
        // `value` refers into the node, so the assignment replaces the property in place.
        value = compileValue(value, rule);
        checkMade(value, rule, isMade);
        if (rule.form == Form::Text) value = toWording(value, wordingOf);
    }
    // A panel's own tint is meant for its picture, not for what lies on it.
    const bool isTinted = node.contains("color") || node.contains("opacity") || kind == "fill";
    // `emplace` leaves a "cascade" that the layout sets itself as it is. It comes after the loop
    // because adding a key during the iteration could invalidate it.
    if (isTinted && isListed(kind, "sprite text bar fill")) node.emplace("cascade", false);
}

Value compileTrack(const std::string& path, const std::string& property, const Value& keys, const AssetCheck& isMade) {
    const PropertyRule& rule = ruleFor(property, trackRules);
    if (!keys.is_array() || keys.empty()) fail("\"" + property + "\" has no keys");

    Value compiled = Value::array();
    // Each key is copied, so the caller's list stays unchanged.
    for (Value key : keys) {
        if (!key.is_array() || key.size() < 2 || key.size() > 3 || !key[0].is_number()) {
            fail(key.dump() + " is not [frame, value] or [frame, value, easing]");
        }
        // Two keys may share a frame, which lets a value jump there; only going backwards is
        // refused.
        if (!compiled.empty() && key[0] < compiled.back()[0]) fail("the keys of \"" + property + "\" are out of order");
        key[1] = compileValue(key[1], rule);
        checkMade(key[1], rule, isMade);
        // Flags become numbers: [10, true] is stored as [10, 1].
        if (rule.form == Form::Flag) key[1] = key[1].get<bool>() ? 1 : 0;
        if (key.size() == 3) key[2] = compileValue(key[2], easingRule);
        compiled.push_back(std::move(key));
    }
    return {{"path", path}, {"property", property}, {"keys", std::move(compiled)}};
}

Value compileTimeline(Value timeline, Value tracks) {
    if (!timeline.is_object()) fail("a timeline is an object");
    for (const auto& [key, value] : timeline.items()) {
        // "tracks" is not among the allowed keys, since it is filled in below from the separate
        // argument.
        if (!isListed(key, "length animations play loop")) fail("a timeline has no \"" + key + '"');
    }
    const Value animations = timeline.value("animations", Value::object());
    for (const auto& [name, range] : animations.items()) {
        // First and last may be equal, for an animation of a single frame.
        if (!isNumbers(range, 2) || range[0] > range[1]) fail("animation \"" + name + "\" is not [first, last]");
    }
    const Value play = timeline.value("play", Value(false));
    // Only a string is taken as the name of an animation and has to exist. Left out, "play" counts
    // as false.
    if (play.is_string() && !animations.contains(play)) fail("there is no animation " + play.dump() + " to play");

    // A length given in the timeline wins. Otherwise it is the last frame of any track or
    // animation, rounded up: keys up to 12.5 and no animations give 13, and nothing at all gives
    // 0.
    timeline.emplace("length", static_cast<int>(std::ceil(lastFrameOf(tracks, animations))));
    // Stored even when the timeline has none, so the result always has an "animations" entry.
    timeline["animations"] = animations;
    timeline["tracks"] = std::move(tracks);
    return timeline;
}

}  // namespace vorthane::assets::layout
