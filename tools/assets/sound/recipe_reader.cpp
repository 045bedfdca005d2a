/*
 * Reads `.sound` files and works each sound and piece of music out into a flat list of layers,
 * timed in seconds. The text is first split into blocks of statements, and only when all files are
 * read does an arranger expand each output block, so a part may be used before it is defined or
 * from another file. Parts nest, and their placements add up on the way out. Small random
 * variations are drawn from a source seeded with the block's name, so they do not depend on which
 * other sounds exist.
 */
#include "assets/sound/recipe_reader.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "assets/build.h"
#include "assets/source.h"
#include "support/random.h"

namespace vorthane::assets {
namespace {

/// `kind [name] setting=value ... [| notes ...]`
struct Statement {
    // The line it began on. Errors in its continuation lines are reported there too.
    Location where;
    std::string kind;
    std::string name;
    std::map<std::string, std::string> settings;
    // Holds the bar lines as well as the notes, and begins with a bar line when not empty.
    std::vector<std::string> notes;
};

struct Block {
    Statement header;
    std::vector<Statement> body;
    // The lines as written, without blank and comment-only ones. It ends up in the key of the
    // compiled sound's job.
    std::string source;
};

using Blocks = std::map<std::string, Block>;

const std::map<std::string, Wave> waves{{"sine", Wave::Sine},     {"triangle", Wave::Triangle}, {"saw", Wave::Saw},
                                        {"square", Wave::Square}, {"noise", Wave::Noise},       {"ring", Wave::Ring},
                                        {"pluck", Wave::Pluck}};

// Each entry is ratio, gain and length: {2.09, .8, .7} sounds at 2.09 times the pitch, with a
// strength of .8, for .7 of the length.
const std::map<std::string, std::vector<Partial>> materials{
    {"steel", {{1, 1, 1}, {1.47, .7, .9}, {2.09, .8, .7}, {2.76, .5, .6}, {3.92, .4, .4}, {5.4, .3, .25}}},
    {"glass", {{1, 1, 1}, {2.32, .6, .6}, {4.25, .35, .35}, {6.63, .2, .2}}},
    {"wood", {{1, 1, 1}, {2.57, .5, .5}, {4.1, .3, .3}, {6.2, .15, .2}}},
    {"stone", {{1, 1, 1}, {1.31, .8, .8}, {1.83, .7, .6}, {2.49, .6, .5}, {3.37, .4, .3}}},
    {"skin", {{1, 1, 1}, {1.59, .5, .6}, {2.14, .35, .45}, {2.65, .2, .3}}},
    {"bell",
     {{.5, .5, 1}, {1, 1, .8}, {1.19, .4, .6}, {1.5, .25, .5}, {2, .55, .45}, {3.01, .2, .25}, {4.07, .15, .15}}},
    {"chime", {{1, 1, 1}, {2, .3, .6}, {3.01, .16, .35}, {4.02, .2, .2}, {6.27, .06, .1}}},
};

// The frequencies of the two formants, in hertz.
const std::map<std::string, std::pair<double, double>> vowels{
    {"a", {730, 1100}}, {"e", {530, 1840}}, {"i", {300, 2250}}, {"o", {480, 820}}, {"u", {320, 750}}};

// Returns a reference into the table, which must therefore outlive the result. `what` only words
// the error.
const auto& lookUp(const auto& table, const std::string& name, std::string_view what, const Location& where) {
    const auto found = table.find(name);
    if (found == table.end()) throw SourceError(where, "unknown " + std::string(what) + " '" + name + "'");
    return found->second;
}

/// Hertz, or a note such as "a4", "f#3" or "bb2".
double parsePitch(std::string_view word, const Location& where) {
    // A letter's index is its distance from c in semitones, the dots standing for the black keys:
    // c is 0, f is 5, a is 9.
    constexpr std::string_view scale = "c.d.ef.g.a.b";
    // The number of a4 in semitones counted from c0, 57.
    constexpr int concertA = 4 * 12 + 9;
    if (word.size() < 2 || word[0] < 'a' || word[0] > 'g') {
        const double hertz = parseNumber(word, where);
        if (hertz <= 0) throw SourceError(where, "a frequency must be above 0");
        return hertz;
    }
    // Only the second character is an accidental, so "bb2" is b flat in octave 2.
    const int accidental = word[1] == '#' ? 1 : word[1] == 'b' ? -1 : 0;
    const double octave = parseNumber(word.substr(accidental == 0 ? 1 : 2), where);
    // "f#3" gives 36 + 5 + 1 - 57 = -15 semitones, about 185 hertz. The octave is a double, which
    // keeps the division by 12 from being cut to whole octaves.
    return 440 * std::exp2((12 * octave + static_cast<int>(scale.find(word[0])) + accidental - concertA) / 12);
}

/// Hands out a statement's settings, and refuses any that nobody asked for.
class SettingReader {
public:
    explicit SettingReader(const Statement& statement) : where_(statement.where), unread_(statement.settings) {}

    std::optional<std::string> word(const std::string& key) {
        // Takes the setting out of the reader's own copy, so a second request for the same key
        // finds nothing.
        const auto node = unread_.extract(key);
        return node ? std::optional(node.mapped()) : std::nullopt;
    }

    std::optional<double> number(const std::string& key) {
        const auto text = word(key);
        return text ? std::optional(parseNumber(*text, where_)) : std::nullopt;
    }

    std::vector<std::string> list(const std::string& key, std::string_view separator) {
        const auto text = word(key);
        return text ? split(*text, separator) : std::vector<std::string>();
    }

    Glide glide(const std::string& key) {
        Glide glide;
        // "a4>220" becomes the points 440 and 220. A missing setting leaves the glide empty.
        for (const std::string& point : list(key, ">")) glide.points.push_back(parsePitch(point, where_));
        return glide;
    }

    Wobble wobble(const std::string& key) {
        const auto pair = list(key, ",");
        if (pair.empty()) return {};
        if (pair.size() != 2) throw SourceError(where_, key + " takes a depth and a rate");
        return {parseNumber(pair[0], where_), parseNumber(pair[1], where_)};
    }

    // Call it once every setting that may occur has been asked for, or valid ones are refused as
    // well.
    void finish() const {
        if (!unread_.empty()) throw SourceError(where_, "unknown setting '" + unread_.begin()->first + "'");
    }

private:
    Location where_;
    std::map<std::string, std::string> unread_;
};

// Leaves `at`, `tune`, `gain` and the settings for repeating unread; the arranger takes those from
// the same reader and then calls finish.
Layer readLayer(const Statement& statement, SettingReader& settings) {
    // A statement that is neither `play` nor `use` must be named after a wave, so a misspelt kind
    // fails here.
    Layer layer{.wave = lookUp(waves, statement.kind, "statement", statement.where),
                .length = settings.number("for"),
                .pitch = settings.glide("pitch"),
                .release = settings.number("release"),
                .low = settings.glide("low"),
                .high = settings.glide("high"),
                .band = settings.glide("band"),
                .chorus = settings.number("chorus").value_or(0),
                .vibrato = settings.wobble("vibrato"),
                .tremolo = settings.wobble("tremolo"),
                .drive = settings.number("drive").value_or(0)};
    layer.attack = settings.number("attack").value_or(layer.attack);
    layer.resonance = settings.number("q").value_or(layer.resonance);
    // A pitch of 1 is a neutral factor: when a note is played, its hertz are multiplied in. An
    // instrument layer with pitch=2 thus sounds an octave above the note.
    if (!layer.pitch) layer.pitch.points = {1};
    if (layer.wave == Wave::Ring) layer.partials = lookUp(materials, statement.name, "material", statement.where);
    // "a>o" makes the first formant glide from 730 to 480 and the second from 1100 to 820.
    for (const std::string& vowel : settings.list("vowel", ">")) {
        const auto [first, second] = lookUp(vowels, vowel, "vowel", statement.where);
        layer.formant1.points.push_back(first);
        layer.formant2.points.push_back(second);
    }
    return layer;
}

/// Where, how high and how loud some layers sound.
struct Placement {
    double start = 0;
    double tune = 1;
    double gain = 1;
    // Used only for layers that have no length of their own.
    std::optional<double> length;
};

// Appends moved copies. Starts add up while gains and tunes multiply, so a part at gain 0.5 used
// within another at 0.5 ends at 0.25.
void place(const std::vector<Layer>& layers, const Placement& placement, std::vector<Layer>& out) {
    for (Layer layer : layers) {
        layer.start += placement.start;
        layer.gain *= placement.gain;
        if (!layer.length) layer.length = placement.length;
        // Noise has no pitch but that of its band.
        for (double& point : (layer.wave == Wave::Noise ? layer.band : layer.pitch).points) point *= placement.tune;
        out.push_back(std::move(layer));
    }
}

/// Works one sound or piece out into its layers.
class Arranger {
public:
    Arranger(const Blocks& parts, const Block& block) : parts_(parts), random_(Key(block.header.name).value()) {
        SettingReader settings(block.header);
        recipe_ = {.name = block.header.name, .isMusic = block.header.kind == "music", .source = block.source};
        recipe_.level = settings.number("level").value_or(recipe_.level);
        recipe_.room = settings.number("room").value_or(recipe_.room);
        // Seconds per beat: a tempo of 120 gives 0.5. Without a tempo, beats are seconds.
        beat_ = 60 / settings.number("tempo").value_or(60);
        beatsPerBar_ = settings.number("bar").value_or(beatsPerBar_);
        // The loop is given in beats: 16 of them at tempo 120 make 8 seconds.
        if (const auto beats = settings.number("loop")) recipe_.loopLength = *beats * beat_;
        settings.finish();

        // Must follow the header's settings and source, since arranging uses the beat and the bar
        // and appends to the source.
        recipe_.layers = arrange(block);
        if (recipe_.layers.empty() ||
            !std::ranges::all_of(recipe_.layers, [](auto& layer) { return layer.length > 0; })) {
            throw SourceError(block.header.where, "it needs layers, and each of them a length");
        }
    }

    Recipe take() && { return std::move(recipe_); }

private:
    // Counts the output block itself, so seven levels of parts fit beneath it. The limit ends the
    // recursion of a part that leads back to itself.
    static constexpr int deepestUse = 8;

    std::vector<Layer> arrange(const Block& block) {
        if (++depth_ > deepestUse) throw SourceError(block.header.where, "this part uses itself");
        std::vector<Layer> layers;
        for (const Statement& statement : block.body) arrange(statement, layers);
        --depth_;
        return layers;
    }

    void arrange(const Statement& statement, std::vector<Layer>& out) {
        SettingReader settings(statement);
        const bool isPlayed = statement.kind == "play";
        // Only a wave statement has its sound settings read. On `play` or `use` a setting such as
        // `pitch` stays unread, and finish refuses it.
        const auto layers =
            isPlayed || statement.kind == "use" ? layersOfPart(statement) : std::vector{readLayer(statement, settings)};
        // `at` counts beats for a phrase and seconds for everything else.
        const Placement placement{.start = settings.number("at").value_or(0) * (isPlayed ? beat_ : 1),
                                  .tune = settings.number("tune").value_or(1),
                                  .gain = settings.number("gain").value_or(1)};
        if (isPlayed) {
            play(statement, layers, placement, static_cast<int>(settings.number("times").value_or(1)), out);
        } else {
            repeat(settings, layers, placement, out);
        }
        settings.finish();
    }

    std::vector<Layer> layersOfPart(const Statement& statement) {
        const Block& part = lookUp(parts_, statement.name, "part", statement.where);
        // Adds the part's text at each use, so that editing a part also changes the source of the
        // sounds built on it.
        recipe_.source += part.source;
        return arrange(part);
    }

    /// Evenly or scattered, and each time a little different.
    void repeat(SettingReader& settings, const std::vector<Layer>& layers, const Placement& first,
                std::vector<Layer>& out) {
        const int times = static_cast<int>(settings.number("times").value_or(1));
        const double every = settings.number("every").value_or(0);
        const double over = settings.number("over").value_or(0);
        const double spread = settings.number("spread").value_or(0);
        const double fade = settings.number("fade").value_or(0);
        for (int i = 0; i < times; ++i) {
            // Never reaches 1: with fade=1 and times=4 the gains are scaled by 1, 0.75, 0.5 and
            // 0.25.
            const double progress = static_cast<double>(i) / times;
            // Splits `over` into equal stretches with one start in each: over=2 and times=4 put
            // the second between 0.5 and 1 second.
            const double scattered = over * (i + random_.uniform()) / times;
            place(layers,
                  {.start = first.start + i * every + scattered,
                   .tune = first.tune * std::exp2(spread * (2 * random_.uniform() - 1)),
                   .gain = first.gain * (1 - fade * progress) * (over > 0 ? 0.4 + 0.6 * random_.uniform() : 1)},
                  out);
        }
    }

    void play(const Statement& phrase, const std::vector<Layer>& instrument, const Placement& first, int times,
              std::vector<Layer>& out) {
        double position = 0;
        // A length holds until the next one is given, even into the next pass: in "c4/2 d4 e4/1"
        // both c4 and d4 last two beats.
        double beats = 1;
        for (int pass = 0; pass < times; ++pass) {
            for (const std::string& token : phrase.notes) {
                if (token == "|") {
                    checkBarLine(position, phrase.where);
                    continue;
                }
                const auto fields = split(token, "/");
                if (fields.size() > 1) beats = parseNumber(fields[1], phrase.where);
                // Notes joined by "+" start together, and the position advances once for all of
                // them. A rest places nothing but still takes its time.
                for (const std::string& note : split(fields[0], "+")) {
                    if (note == "r") continue;
                    // No player strikes two notes quite alike.
                    place(instrument,
                          {.start = first.start + position * beat_ + 0.012 * random_.uniform(),
                           .tune = first.tune * parsePitch(note, phrase.where),
                           .gain = first.gain * (0.8 + 0.2 * random_.uniform()),
                           .length = beats * beat_},
                          out);
                }
                position += beats;
            }
            // Each pass must fill its last bar, so that the next one starts on a bar line.
            checkBarLine(position, phrase.where);
        }
    }

    void checkBarLine(double position, const Location& where) const {
        // The remainder is the distance to the nearest bar line, on either side. The tolerance
        // admits rounded lengths: twelve notes of 0.333 reach 3.996. As the position runs on
        // through the phrase, such errors add up, and after three bars like that 11.988 is
        // refused.
        if (std::abs(std::remainder(position, beatsPerBar_)) > 0.01) {
            throw SourceError(where, "a bar ends after beat " + formatNumber(position) + " of this phrase");
        }
    }

    const Blocks& parts_;
    RandomSource random_;
    Recipe recipe_;
    double beat_ = 1;
    double beatsPerBar_ = 4;
    int depth_ = 0;
};

void addWords(Statement& statement, const std::vector<std::string>& words) {
    for (const std::string& word : words) {
        // Once a bar has been seen, everything after it is a note, even a word with an equals
        // sign.
        if (word == "|" || !statement.notes.empty()) {
            statement.notes.push_back(word);
        } else if (const auto equals = word.find('='); equals != std::string::npos) {
            // A setting given twice keeps its last value.
            statement.settings[word.substr(0, equals)] = word.substr(equals + 1);
        } else if (statement.name.empty()) {
            (statement.kind.empty() ? statement.kind : statement.name) = word;
        } else {
            throw SourceError(statement.where, "'" + word + "' is no setting");
        }
    }
}

/// A block begins at the margin. Its statements are indented, and a line that begins with a bar goes on with a phrase.
void readBlocks(const std::filesystem::path& file, Blocks& parts, Blocks& outputs) {
    Block* block = nullptr;
    Location where{.file = file};
    for (const std::string& line : split(readFile(file), "\n")) {
        ++where.line;
        // A comment needs the space after its "#", which leaves notes such as "f#3" whole.
        const auto words = splitWords(line.substr(0, line.find("# ")));
        if (words.empty()) continue;

        // Only a space counts as indentation; a line that starts with a tab is taken for a header.
        if (line[0] != ' ') {
            Statement header{.where = where};
            addWords(header, words);
            // Sounds and music share one map, so a sound and a piece cannot have the same name. A
            // part may share a name with either.
            const std::map<std::string, Blocks*> homes{{"part", &parts}, {"sound", &outputs}, {"music", &outputs}};
            const auto [entry, isNew] = lookUp(homes, header.kind, "block", where)->emplace(header.name, Block{header});
            if (!isNew) throw SourceError(where, "'" + header.name + "' is defined twice");
            // The pointer stays valid while further blocks are added, because a std::map does not
            // move its entries.
            block = &entry->second;
        } else if (!block) {
            throw SourceError(where, "this line belongs to nothing");
        } else {
            if (words[0] != "|" || block->body.empty()) block->body.push_back({.where = where});
            addWords(block->body.back(), words);
        }
        block->source += line + '\n';
    }
}

}  // namespace

std::vector<Recipe> readRecipes(const std::filesystem::path& folder) {
    Blocks parts;
    Blocks outputs;
    for (const auto& file : findFiles(folder, ".sound")) readBlocks(file, parts, outputs);

    std::vector<Recipe> recipes;
    // The recipes come out sorted by name. Parts are expanded only where they are used, so the
    // settings of an unused part are not checked.
    for (const auto& [name, block] : outputs) recipes.push_back(Arranger(parts, block).take());
    return recipes;
}

}  // namespace vorthane::assets
