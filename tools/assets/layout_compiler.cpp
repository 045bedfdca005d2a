/*
 * Expands JSON layout sources into one JSON text per layout. All sources are gathered before the
 * first layout is built, so a layout can use templates and constants from any of them. Each node
 * then takes two steps: its templates are merged into a draft, and the draft is built into a
 * finished node, whose children go through the same steps. Sizes travel down through the scope as
 * `W` and `H`, while animation tracks travel up to the nearest node with a timeline, or to the
 * root.
 */
#include "assets/layout_compiler.h"

#include <set>
#include <stdexcept>
#include <vector>

#include "assets/layout/properties.h"
#include "assets/source.h"

namespace vorthane::assets {
namespace {

using layout::Scope;
using layout::Value;

/// Deeper than any real layout, so a template that uses itself is caught here.
constexpr int deepestNesting = 48;

// Templates and layouts share this type and one set of names, so a layout can also be used as a
// template. `file` serves the fault messages.
struct Definition {
    std::string file;
    Value source;
    bool isLayout = false;
};

/// A node's source, with the names that it may use.
struct Pending {
    // Points into the compiler's definitions, which stay unchanged while layouts are built.
    const Value* source;
    Scope scope;
    // Null where no "step" is given, and then the copy stays where its "at" puts it.
    Value offset{};  ///< How far a repeat shifts this copy.
};

/// A node with its templates applied, whose children are still sources.
struct Draft {
    Value properties = Value::object();
    std::vector<Pending> children;
};

/// The tracks that a timeline has gathered so far, and the way from its node to the present one.
struct TrackCollector {
    // Belongs to the `buildNode()` call of the node that owns the timeline, so it lives while that
    // node's descendants are built.
    Value& tracks;
    // Empty at the timeline's own node, and names joined by "/" below it, such as "panel/#0".
    std::string path;
};

[[noreturn]] void fail(const std::string& reason) {
    throw std::runtime_error(reason);
}

/// Runs `work`, and says where in front of any fault that it finds.
template <class Work>
auto within(const std::string& place, Work work) {
    // Nested calls each put their place in front, so the outermost comes first, as in "menu.json:
    // main: panel: fault". Faults of the JSON library get a place in the same way.
    try {
        return work();
    } catch (const std::exception& error) {
        fail(place + ": " + error.what());
    }
}

// These keys steer the expansion and are not copied into a node's properties.
bool isDirective(const std::string& key) {
    static const std::set<std::string> directives{"use", "params", "children", "repeat", "step", "columns", "if"};
    return directives.contains(key);
}

/// In a measure, a string is an expression even without braces.
Value evaluateMeasure(const Value& source, const Scope& scope) {
    Value measure = layout::substitute(source, scope);
    if (measure.is_string()) return layout::evaluate(measure.get<std::string>(), scope);
    if (measure.is_array()) {
        // Elements are treated one by one, so in ["W / 2", 10] only the first is evaluated as an
        // expression.
        for (Value& element : measure) element = evaluateMeasure(element, scope);
    }
    return measure;
}

Value evaluateProperty(const std::string& key, const Value& source, const Scope& scope) {
    const bool isMeasure = key == "at" || key == "size" || key == "scroll";
    return isMeasure ? evaluateMeasure(source, scope) : layout::substitute(source, scope);
}

/// Removes a key and answers its value, or null.
Value take(Value& object, const std::string& key) {
    // A key that is present with the value null counts as missing.
    Value value = object.value(key, Value());
    object.erase(key);
    return value;
}

/// Moves what the users of a template gave for its parameters out of the properties and into the scope.
void bindParameters(const Value& parameters, Value& properties, Scope& scope) {
    for (const auto& [name, fallback] : parameters.items()) {
        // Taking the value out keeps a parameter from ending up as a property of the node. It was
        // already evaluated in its giver's scope.
        Value given = take(properties, name);
        // A null fallback marks a parameter as required.
        if (given.is_null() && fallback.is_null()) fail("\"" + name + "\" has to be given");
        // The fallback sees the parameters bound before it, and one named "at", "size" or "scroll"
        // is evaluated as a measure.
        scope[name] = given.is_null() ? evaluateProperty(name, fallback, scope) : std::move(given);
    }
}

bool isWanted(const Value& source, const Scope& scope) {
    // A child without "if" is wanted. The scope is that of the single copy, so the condition can
    // depend on "i" or "item".
    const Value condition = layout::substitute(source.value("if", Value(true)), scope);
    // NOLINTNEXTLINE(readability-container-size-empty): a value's empty() would not say whether it is an empty text.
    return condition != false && condition != 0 && condition != "";
}

/// One entry for each time that a child is repeated.
std::vector<Pending> copiesOf(const Pending& child) {
    const Value& source = *child.source;
    if (!source.contains("repeat")) return {child};

    const Value repeat = layout::substitute(source["repeat"], child.scope);
    // An array gives one copy for each element, anything else has to be a number. A count of zero
    // or less gives no copies.
    const int count = repeat.is_array() ? static_cast<int>(repeat.size()) : repeat.get<int>();
    // Evaluated before "i" exists, so all copies share the same step and columns.
    const Value step = evaluateMeasure(source.value("step", Value()), child.scope);
    const int columns = evaluateMeasure(source.value("columns", Value(0)), child.scope);

    std::vector<Pending> copies;
    for (int i = 0; i < count; ++i) {
        Pending& copy = copies.emplace_back(child);
        copy.scope["i"] = i;
        if (repeat.is_array()) {
            const Value& item = copy.scope["item"] = repeat[static_cast<std::size_t>(i)];
            if (item.is_object()) {
                // The fields of an object become names of their own, so {"icon": "a"} can be
                // reached as "icon" too.
                for (const auto& [name, value] : item.items()) copy.scope[name] = value;
            }
        }
        if (step.is_null()) continue;
        // With step [10, 20] and 3 columns, copy 4 is in column 1 of row 1 and moves by [10, 20].
        // Without columns it moves by [40, 80].
        copy.offset = {step.at(0).get<double>() * (columns > 0 ? i % columns : i),
                       step.at(1).get<double>() * (columns > 0 ? i / columns : i)};
    }
    return copies;
}

// Works on a finished node, since "at" has to hold numbers by then rather than expressions.
void shift(Value& node, const Value& offset) {
    if (!node.contains("at")) fail("\"step\" needs an \"at\" to start from");
    for (std::size_t axis = 0; axis < 2; ++axis) {
        node["at"][axis] = node["at"][axis].get<double>() + offset[axis].get<double>();
    }
}

/// Makes `W` and `H` the size of the area that a node's children are placed in.
void enter(const Value& parent, Scope& scope) {
    const Value scroll = parent.value("scroll", Value());
    // Children of a scrolling node are placed in its scroll area, which may differ from its
    // visible size.
    const Value size = scroll.is_array() ? scroll : parent.value("size", Value());
    // Without this, children of a node that has no size would measure against an area further out.
    scope.erase("W");
    scope.erase("H");
    if (size.is_null()) return;
    // A single number stands for both sides.
    scope["W"] = size.is_array() ? size[0] : size;
    scope["H"] = size.is_array() ? size[1] : size;
}

// Needs every `addSource()` call before `compileAll()`. It keeps references to the two callbacks,
// which therefore have to outlive it.
class Compiler {
public:
    Compiler(const TextLookup& wordingOf, const AssetCheck& isMade) : wordingOf_(wordingOf), isMade_(isMade) {}

    void addSource(const std::string& file, const std::string& text) {
        // The last two arguments make a syntax error throw and allow comments in the sources.
        const Value document = Value::parse(text, nullptr, true, true);
        for (const auto& [section, entries] : document.items()) {
            if (section != "constants" && section != "templates" && section != "layouts") {
                fail("unknown section \"" + section + '"');
            }
            for (const auto& [name, source] : entries.items()) {
                // `emplace` keeps an existing entry and reports it, even when that came from
                // another source. Constants have a map of their own, so a constant may share its
                // name with a template.
                const bool isNew =
                    section == "constants"
                        ? constants_.emplace(name, source).second
                        : definitions_.emplace(name, Definition{file, source, section == "layouts"}).second;
                if (!isNew) fail("\"" + name + "\" is defined twice");
            }
        }
    }

    FileMap compileAll() const {
        FileMap files;
        for (const auto& [name, definition] : definitions_) {
            if (!definition.isLayout) continue;
            // A root knows only the constants, as there is no area around it to give `W` and `H`.
            const Pending root{&definition.source, constants_};
            files[name + ".csb"] =
                within(definition.file + ": " + name, [&] { return buildNode(draftOf(root), nullptr, 0).dump(); });
        }
        return files;
    }

private:
    Draft draftOf(const Pending& node) const {
        Draft draft;
        apply(*node.source, node.scope, draft, 0);
        return draft;
    }

    /// Adds what a source and its templates say, where the draft does not say otherwise already.
    void apply(const Value& source, Scope scope, Draft& draft, int depth) const {
        // The scope comes by value, so parameters bound here reach this source's children and
        // templates, but not its user.
        if (!source.is_object()) fail(source.dump() + " is no node");
        if (depth > deepestNesting) fail("a template uses itself");
        // Has to precede the loop below, whose expressions may use the parameters.
        if (source.contains("params")) bindParameters(source["params"], draft.properties, scope);
        for (const auto& [key, value] : source.items()) {
            // Users are applied before their templates, so the first value stays and a template
            // only fills gaps.
            if (isDirective(key) || draft.properties.contains(key)) continue;
            draft.properties[key] = evaluateProperty(key, value, scope);
        }

        if (source.contains("children")) {
            std::vector<Pending> own;
            for (const Value& child : source["children"]) own.push_back({&child, scope});
            // Templates are applied later and insert at the front too, so their children come
            // before those of their user.
            draft.children.insert(draft.children.begin(), own.begin(), own.end());
        }

        // Substitution lets a parameter choose the template.
        Value used = layout::substitute(source.value("use", Value::array()), scope);
        if (!used.is_array()) used = Value::array({used});
        // Going backwards lets the last template win. For ["A", "B"], B's properties beat A's, yet
        // the children end up as A's, B's, then the node's own.
        for (auto name = used.rbegin(); name != used.rend(); ++name) {
            const auto definition = definitions_.find(name->get<std::string>());
            if (definition == definitions_.end()) fail("unknown template " + name->dump());
            apply(definition->second.source, scope, draft, depth + 1);
        }
    }

    /// `outer` is null for a layout's root, which has a timeline whenever anything is animated.
    Value buildNode(Draft draft, const TrackCollector* outer, int depth) const {
        if (depth > deepestNesting) fail("a template contains itself");
        Value node = std::move(draft.properties);
        // Both are taken out before `compileProperties()` sees the node, as they are compiled
        // separately.
        const Value keys = take(node, "keys");
        Value timeline = take(node, "timeline");
        layout::compileProperties(node, wordingOf_, isMade_);

        Value ownTracks = Value::array();
        // A node with its own timeline starts a new collection with an empty path, which hides its
        // tracks from the timeline further out.
        const TrackCollector collector = outer && timeline.is_null() ? *outer : TrackCollector{ownTracks, ""};
        for (const auto& [property, track] : keys.items()) {
            collector.tracks.push_back(layout::compileTrack(collector.path, property, track, isMade_));
        }
        // Comes after the node's own properties are compiled, because those measure against the
        // parent's area and the children against this one.
        for (Pending& child : draft.children) enter(node, child.scope);
        if (!draft.children.empty()) node["children"] = buildChildren(draft.children, collector, depth + 1);

        // Only a root can get here with tracks but no timeline, since other nodes without one pass
        // their tracks outwards.
        if (timeline.is_null() && !ownTracks.empty()) timeline = Value::object();
        if (!timeline.is_null()) node["timeline"] = layout::compileTimeline(timeline, std::move(ownTracks));
        return node;
    }

    Value buildChildren(const std::vector<Pending>& sources, const TrackCollector& collector, int depth) const {
        Value children = Value::array();
        std::set<std::string> names;
        for (const Pending& source : sources) {
            for (const Pending& copy : copiesOf(source)) {
                // Unwanted copies are skipped before numbering, so they leave no gap in the "#"
                // names.
                if (!isWanted(*copy.source, copy.scope)) continue;
                // Timelines find nodes by name, so every node gets one.
                const std::string number = "#" + std::to_string(children.size());
                Draft draft = within(number, [&] { return draftOf(copy); });
                // `emplace` leaves a given name alone. Until the name is known, faults are
                // reported under the number.
                const std::string name = draft.properties.emplace("name", number).first->get<std::string>();
                // Paths in timelines would be ambiguous otherwise. Repeated children with a name
                // thus need "i" or "item" in it.
                if (!names.insert(name).second) fail("two children are named \"" + name + '"');

                // Applies to children only, and only where neither the node nor its templates set
                // an anchor.
                draft.properties.emplace("anchor", 0.5);
                const TrackCollector inner{collector.tracks,
                                           collector.path + (collector.path.empty() ? "" : "/") + name};
                within(name, [&] {
                    children.push_back(buildNode(std::move(draft), &inner, depth));
                    if (!copy.offset.is_null()) shift(children.back(), copy.offset);
                });
            }
        }
        return children;
    }

    const TextLookup& wordingOf_;
    const AssetCheck& isMade_;
    Scope constants_;
    std::map<std::string, Definition> definitions_;
};

}  // namespace

FileMap compileLayoutSources(const FileMap& sources, const TextLookup& wordingOf, const AssetCheck& isMade) {
    Compiler compiler(wordingOf, isMade);
    // Adding everything first makes the order of the sources irrelevant to which templates can be
    // found.
    for (const auto& source : sources) within(source.first, [&] { compiler.addSource(source.first, source.second); });
    return compiler.compileAll();
}

FileMap compileLayouts(const std::filesystem::path& folder, const TextLookup& wordingOf, const AssetCheck& isMade) {
    FileMap sources;
    for (const auto& file : findFiles(folder, ".json")) sources[file.string()] = readFile(file);
    return compileLayoutSources(sources, wordingOf, isMade);
}

}  // namespace vorthane::assets
