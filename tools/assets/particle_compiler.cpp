/*
 * Compiles particle effects from a line-based text format into one JSON text per effect, stored
 * under a ".plist" name. Reading checks each statement and collects the effects of all files, and
 * only afterwards are effects merged with the ones they derive from. An effect can therefore build
 * on one that is defined later or in another file.
 */
#include "assets/particle_compiler.h"

#include <algorithm>
#include <span>

#include <nlohmann/json.hpp>

#include "assets/art/art_sources.h"

namespace vorthane::assets {
namespace {

using nlohmann::json;
using Words = std::span<const std::string>;

// Decides how many words a property takes and what each is checked against.
enum class Form {
    Flag,     ///< No value, or "off".
    Number,   ///< One number.
    Pair,     ///< Two numbers; one stands for both.
    Numbers,  ///< One or more.
    Colours,
    Pictures,
};

struct Property {
    std::string_view name;
    Form form;
};

// The only names that `setProperty()` accepts, so a new property needs an entry here.
constexpr Property properties[] = {
    {"picture", Form::Pictures}, {"additive", Form::Flag}, {"rate", Form::Number},    {"burst", Form::Number},
    {"duration", Form::Number},  {"prewarm", Form::Flag},  {"life", Form::Pair},      {"area", Form::Pair},
    {"ring", Form::Flag},        {"angle", Form::Pair},    {"speed", Form::Pair},     {"outward", Form::Pair},
    {"flatten", Form::Number},   {"gravity", Form::Pair},  {"drag", Form::Number},    {"orbit", Form::Pair},
    {"sway", Form::Pair},        {"rotation", Form::Pair}, {"spin", Form::Pair},      {"align", Form::Flag},
    {"size", Form::Pair},        {"grow", Form::Numbers},  {"colour", Form::Colours}, {"alpha", Form::Numbers},
    {"trail", Form::Number},
};

// Read all files before calling `declare()`. The set of frames is held by reference and has to
// outlive the parser.
class ParticleParser {
public:
    ParticleParser(const std::set<std::string>& frames, Palette palette)
        : frames_(frames), palette_(std::move(palette)) {}

    void read(const std::filesystem::path& file) {
        where_ = {file.string(), 0};
        // Keeps properties at the top of a file from landing in the last effect of the file
        // before.
        open_ = nullptr;
        for (const std::string& line : split(readFile(file), "\n")) {
            ++where_.line;
            // A comment starts at "# ", so a word like "#ffcc00" survives. The added space lets a
            // lone "#" at the line's end count as well. Cutting comes before splitting, so a ";"
            // within a comment has no effect.
            for (const std::string& statement : split(line.substr(0, (line + " ").find("# ")), ";")) {
                const std::vector<std::string> words = splitWords(statement);
                if (words.empty()) continue;
                words[0] == "effect" ? openEffect(words) : setProperty(words[0], Words(words).subspan(1));
            }
        }
    }

    std::set<std::string> declare(Build& build) const {
        std::set<std::string> files;
        for (const auto& [name, effect] : effects_) {
            const json properties = resolve(effect, 0);
            // Checked after merging, because the picture may come from the base. An effect that
            // only serves as a base needs one too.
            if (!properties.contains("picture")) throw SourceError(effect.where, "'" + name + "' has no picture");
            build.addFile(name + ".plist", properties.dump());
            files.insert(name + ".plist");
        }
        return files;
    }

private:
    struct Effect {
        // Empty for an effect that derives from no other.
        std::string base;
        json properties = json::object();
        // Where the effect was opened, for faults that show only after reading.
        Location where;
    };

    void openEffect(Words words) {
        if (words.size() != 2 && (words.size() != 4 || words[2] != "from")) fail("expected: effect NAME [from OTHER]");
        if (effects_.contains(words[1])) fail("the effect '" + words[1] + "' exists already");
        // Entries of a `std::map` stay in place when others are added, so the pointer remains
        // valid.
        open_ = &effects_[words[1]];
        open_->where = where_;
        // The base is looked up in `resolve()`, since it may not have been read yet.
        if (words.size() == 4) open_->base = words[3];
    }

    void setProperty(const std::string& name, Words values) {
        const auto* property = std::ranges::find(properties, name, &Property::name);
        if (property == std::end(properties)) fail("an effect has no property '" + name + "'");
        if (!open_) fail("no effect is open");
        // A later statement for the same property replaces the earlier one.
        open_->properties[name] = readValue(property->form, values);
    }

    json readValue(Form form, Words words) const {
        // A bare name switches the flag on, and "off" lets a derived effect cancel what its base
        // switched on.
        if (form == Form::Flag) return words.empty() || words[0] != "off";
        const std::size_t most = form == Form::Number ? 1 : form == Form::Pair ? 2 : words.size();
        if (words.empty() || words.size() > most) fail("wrong number of values");

        // Starts as null and turns into an array with the first `push_back()`.
        json values;
        for (const std::string& word : words) {
            if (form == Form::Colours) {
                values.push_back(palette_.colour(word, where_));
            } else if (form == Form::Pictures) {
                if (!frames_.contains(word)) fail("there is no picture '" + word + "'");
                values.push_back(word);
            } else {
                values.push_back(parseNumber(word, where_));
            }
        }
        // One word is both front and back, so "life 2" gives [2, 2] and "life 1 3" gives [1, 3].
        if (form == Form::Pair) return {values.front(), values.back()};
        // A list stays an array even with one element, while a single number is stored bare.
        return form == Form::Number ? values.front() : values;
    }

    json resolve(const Effect& effect, std::size_t depth) const {
        if (effect.base.empty()) return effect.properties;
        if (!effects_.contains(effect.base))
            throw SourceError(effect.where, "there is no effect '" + effect.base + "'");
        // A chain without a loop has no more links than there are effects, so going deeper proves
        // a loop.
        if (depth > effects_.size()) throw SourceError(effect.where, "the effect is made from itself");
        json merged = resolve(effects_.at(effect.base), depth + 1);
        // The effect's own values replace those of the base whole, so lists are not joined.
        merged.update(effect.properties);
        return merged;
    }

    [[noreturn]] void fail(const std::string& reason) const { throw SourceError(where_, reason); }

    const std::set<std::string>& frames_;
    Palette palette_;
    std::map<std::string, Effect> effects_;
    Effect* open_ = nullptr;
    Location where_;
};

}  // namespace

std::set<std::string> compileParticles(const std::set<std::string>& frames, Build& build) {
    ParticleParser parser(frames, readPalette(build.folders().content));
    for (const auto& file : findFiles(build.folders().content, ".particles")) parser.read(file);
    return parser.declare(build);
}

}  // namespace vorthane::assets
