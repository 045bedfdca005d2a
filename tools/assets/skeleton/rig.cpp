/*
 * Reads rig statements, line by line, into a Rig of bones, slots and animations. Statements take
 * effect at once and names are looked up in what has been read so far, so a bone, slot or
 * animation must come before its first use. An "anim" statement opens one or more animations, and
 * the event and key lines after it go to all of them until the next "anim" or the end of the text.
 * Shorthand such as waves, colours and overall scale is expanded here into plain lists of keys.
 * The first error ends the reading with a SourceError that carries the place of the statement.
 */
#include "assets/skeleton/rig.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>
#include <span>

namespace vorthane::assets {
namespace {

using Words = std::span<const std::string>;

// `rest` is the value a curve starts from when its first key comes later than 0, and the centre of
// a wave that gives none. `ofSlot` decides whether targets are looked up among the slots or the
// bones.
struct Channel {
    std::string_view name;
    bool ofSlot = false;
    double rest = 0;
};

// These names also mark where one run of keys ends and the next begins, so a bare key value can't
// be spelled like one of them. "scale" and "colour" exist only in the source: they are stored as
// sx and sy, and as red, green and blue.
constexpr Channel channels[] = {
    {.name = "x"},
    {.name = "y"},
    {.name = "rot"},
    {.name = "sx", .rest = 1},
    {.name = "sy", .rest = 1},
    {.name = "scale", .rest = 1},
    {.name = "alpha", .ofSlot = true, .rest = 1},
    {.name = "colour", .ofSlot = true, .rest = 255},
    {.name = "show", .ofSlot = true},
};

// Letters that may follow a number in a key. The default 'e' is not among them and can't be
// written out.
constexpr std::string_view easeLetters = "iolsb";

// Null when there is no such channel, which lets readCurves use this directly as a search
// condition.
const Channel* findChannel(std::string_view name) {
    const auto* found = std::ranges::find(channels, name, &Channel::name);
    return found == std::end(channels) ? nullptr : found;
}

template <class Named>
int indexOf(const std::vector<Named>& list, std::string_view name) {
    const auto found = std::ranges::find(list, name, &Named::name);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

void retime(RigAnimation& animation, double duration) {
    const double factor = duration / animation.duration;
    animation.duration = duration;
    for (auto& [target, keys] : animation.curves) {
        for (RigKey& key : keys) key.time *= factor;
    }
    for (RigEvent& event : animation.events) event.time *= factor;
}

// Good for one parse, which moves the finished rig out. The folder and the palette are held by
// reference and must outlive it.
class RigParser {
public:
    RigParser(const std::filesystem::path& folder, const Palette& palette) : folder_(folder), palette_(palette) {}

    Rig parse(std::string_view statements, const Location& where) {
        readLines(statements, where);
        return std::move(rig_);
    }

private:
    void readLines(std::string_view lines, Location where) {
        for (const std::string& line : split(lines, "\n")) {
            // A "#" that touches a word is a colour.
            for (const std::string& statement : split(line.substr(0, (line + " ").find("# ")), ";")) {
                // Set again for each statement, because an include earlier on the same line leaves
                // it pointing into the included file.
                where_ = where;
                const std::vector<std::string> words = splitWords(statement);
                if (!words.empty()) readStatement(words[0], Words(words).subspan(1));
            }
            ++where.line;
        }
        // An animation stays open only to the end of its own text. Key lines after an include
        // therefore need a new "anim", even if one was open before it.
        open_.clear();
    }

    void readStatement(const std::string& verb, Words words) {
        if (words.empty()) fail("'" + verb + "' needs more words");
        if (verb == "include") return include(words);
        if (verb == "bone") return readBone(words);
        if (verb == "slot") return readSlot(words);
        if (verb == "slots") return readSlots(words);
        if (verb == "anim") return openAnimation(words);
        if (verb == "origin") {
            rig_.bones[0].position = point(words);
        } else if (verb == "scale") {
            rig_.scale = positive(words[0]);
        } else if (verb == "mix") {
            rig_.mix = number(words[0]);
        } else {
            // Any other first word is taken as the targets of a key line. A bone or slot named
            // like a statement, such as "scale", can't come first there.
            if (open_.empty()) fail("'" + verb + "' is no statement, and no animation is open");
            verb == "event" ? readEvents(words) : readCurves(verb, words);
        }
    }

    void include(Words names) {
        // Copied because reading a file overwrites where_; a later name that is missing must still
        // be blamed on this line.
        const Location where = where_;
        for (const std::string& name : names) {
            const std::filesystem::path file = folder_ / (name + ".rig");
            if (!std::filesystem::exists(file)) throw SourceError(where, "there is no rig '" + name + "'");
            // The name is noted before the file is read, so rigs that include each other come to
            // an end, and one that is included twice is read once.
            if (included_.insert(name).second) readLines(readFile(file), {file.string(), 1});
        }
    }

    void readBone(Words words) {
        if (words.size() != 4) fail("expected: bone NAME PARENT X Y");
        if (rig_.findBone(words[0]) >= 0) fail("the bone '" + words[0] + "' exists already");
        // Looking up the parent here makes sure that it has a lower index than its child. "bone
        // arm root 10 -5" on a fresh rig becomes bone 1 with parent 0.
        rig_.bones.push_back({words[0], bone(words[1]), point(words.subspan(2))});
    }

    void readSlots(Words names) {
        // A slot given by name alone sits on the bone of the same name, so each of these needs
        // such a bone.
        for (std::size_t i = 0; i < names.size(); ++i) readSlot(names.subspan(i, 1));
    }

    void readSlot(Words words) {
        if (rig_.findSlot(words[0]) >= 0) fail("the slot '" + words[0] + "' exists already");
        RigSlot slot;
        slot.name = words[0];
        // The second word is the bone whenever there is one, so a slot with options must name its
        // bone even if the names are equal.
        slot.bone = bone(words[words.size() > 1 ? 1 : 0]);
        slot.where = where_;
        auto place = rig_.slots.end();
        for (std::size_t i = 2; i < words.size(); ++i) {
            const std::vector<std::string> option = split(words[i], "=");
            if (option[0] == "before") {
                // Inserting in the middle shifts the indices of later slots. Curves refer to slots
                // by name for that reason, and indices are looked up afresh at each use.
                place = rig_.slots.begin() + slotIndex(option.back());
            } else {
                setSlotOption(slot, option[0], option.back());
            }
        }
        rig_.slots.insert(place, slot);
    }

    void setSlotOption(RigSlot& slot, const std::string& option, const std::string& value) const {
        if (option == "additive") {
            slot.additive = true;
        } else if (option == "picture") {
            slot.picture = value;
        } else if (option == "rot") {
            slot.rotation = number(value);
        } else if (option == "scale") {
            slot.scale = number(value);
        } else if (option == "alpha") {
            // Serves beyond the slot itself: it is the rest value of the slot's alpha curves, and
            // a slot with 0 is passed over by "*".
            slot.alpha = number(value);
        } else {
            fail("a slot has no option '" + option + "'");
        }
    }

    /// anim NAME[,NAME...] [SECONDS] [from OTHER] [hold]
    void openAnimation(Words words) {
        RigAnimation animation;
        const auto from = std::ranges::find(words, "from");
        if (from != words.end()) {
            if (from + 1 == words.end() || !rig_.animations.contains(from[1])) fail("'from' needs a known animation");
            // A copy, so later lines change the new animation and leave the other as it was.
            animation = rig_.animations.at(from[1]);
        }
        const bool holds = words.back() == "hold";
        // Counts the words between the names and "from", or the end, without a closing "hold".
        // "walk 0.8 hold" gives 3 - 0 - 1 - 1 = 1, "run 0.4 from walk" gives 2 - 1 = 1, and "run
        // from walk" gives 0, which keeps the length of walk.
        const auto lengths = from - words.begin() - 1 - (holds && from == words.end() ? 1 : 0);
        if (lengths > 1 || (lengths < 1 && from == words.end()))
            fail("expected: anim NAME SECONDS [from OTHER] [hold]");
        if (lengths == 1) retime(animation, positive(words[1]));
        // A copy of a holding animation holds too; there is no word to undo it.
        animation.holds |= holds;

        open_ = split(words[0], ",");
        // Each name gets its own copy, replacing any animation that had the name before. All open
        // animations thus share one length and one way of ending.
        for (const std::string& name : open_) rig_.animations[name] = animation;
        eventsAreInherited_ = true;
    }

    /// event TIME:NAME ... The first such line drops the events that came with "from".
    void readEvents(Words words) {
        for (const std::string& name : open_) {
            std::vector<RigEvent>& events = rig_.animations[name].events;
            if (eventsAreInherited_) events.clear();
            for (const std::string& word : words) {
                // "event none" drops the inherited events without adding others.
                if (word == "none") continue;
                const std::vector<std::string> halves = split(word, ":");
                if (halves.size() != 2) fail("expected TIME:NAME, not '" + word + "'");
                events.push_back({time(halves[0]), halves[1]});
            }
            // Events may be written in any order and over several lines; those at the same time
            // stay in the order they were written.
            std::ranges::stable_sort(events, {}, &RigEvent::time);
        }
        // Cleared only after the loop, so that every open animation loses its inherited events and
        // not just the first.
        eventsAreInherited_ = false;
    }

    /// TARGET[,TARGET...] CHANNEL KEY... CHANNEL KEY...
    void readCurves(const std::string& targets, Words words) {
        while (!words.empty()) {
            const Channel* channel = findChannel(words[0]);
            // The keys run up to the next channel name: "rot 0 0.5:20 x 0 0.5:4" gives two keys to
            // rot, then two to x.
            const Words keys(words.begin() + 1, std::find_if(words.begin() + 1, words.end(), findChannel));
            if (!channel || keys.empty()) fail("expected a channel and its keys at '" + words[0] + "'");
            for (const std::string& target : resolveTargets(targets, *channel)) readCurve(target, *channel, keys);
            words = words.subspan(keys.size() + 1);
        }
    }

    std::vector<std::string> resolveTargets(const std::string& list, const Channel& channel) const {
        std::vector<std::string> targets;
        if (list == "*" && channel.ofSlot) {
            for (const RigSlot& slot : rig_.slots) {
                // "*" means the slots declared so far that are visible at rest, so fading a whole
                // figure does not bring up its hidden parts.
                if (slot.alpha > 0) targets.push_back(slot.name);
            }
            return targets;
        }
        targets = split(list, ",");
        // Called for the check alone: an unknown name fails here, before any curve is stored.
        for (const std::string& target : targets) channel.ofSlot ? slotIndex(target) : bone(target);
        return targets;
    }

    void readCurve(const std::string& target, const Channel& channel, Words words) {
        const auto store = [&](std::string_view name, const std::vector<RigKey>& keys) {
            for (const std::string& animation : open_) {
                // Replaces the whole list for this channel and target, including one that came
                // with "from"; keys are never merged.
                rig_.animations[animation].curves[{std::string(name), target}] = keys;
            }
        };
        if (channel.name == "show")
            return store("show", readKeys(words, [](const std::string& text, RigKey& key) { key.attachment = text; }));
        if (channel.name == "colour") {
            constexpr std::string_view components[] = {"red", "green", "blue"};
            // The same words are read once for each component, giving three curves with equal
            // times.
            for (int i = 0; i < 3; ++i) store(components[i], closed(readColourKeys(words, i), channel.rest));
            return;
        }

        // A slot that is drawn at alpha 0.4 starts from and returns to 0.4, not 1.
        const double rest = channel.name == "alpha" ? rig_.slots[slotIndex(target)].alpha : channel.rest;
        // A wave already has keys from the start to the end, so only plain keys are closed.
        const std::vector<RigKey> keys =
            words[0].find('~') != std::string::npos ? readWave(words, rest) : closed(readNumberKeys(words), rest);
        if (channel.name == "scale") {
            store("sx", keys);
            store("sy", keys);
        } else {
            store(channel.name, keys);
        }
    }

    /// Each key is TIME:VALUE, or a bare VALUE for time 0.
    template <class ReadValue>
    std::vector<RigKey> readKeys(Words words, ReadValue readValue) const {
        std::vector<RigKey> keys;
        for (const std::string& word : words) {
            const std::size_t colon = word.find(':');
            RigKey key;
            if (colon != std::string::npos) key.time = time(word.substr(0, colon));
            readValue(colon == std::string::npos ? word : word.substr(colon + 1), key);
            // Times must rise strictly. A bare value means time 0 and can therefore only be the
            // first key.
            if (!keys.empty() && key.time <= keys.back().time) fail("the key '" + word + "' is out of order");
            keys.push_back(key);
        }
        return keys;
    }

    std::vector<RigKey> readNumberKeys(Words words) const {
        return readKeys(words, [&](std::string text, RigKey& key) {
            // In "0.5:12o" the reader gets "12o", takes off the letter as the ease and parses 12.
            if (!text.empty() && easeLetters.find(text.back()) != std::string_view::npos) {
                key.ease = text.back();
                text.pop_back();
            }
            key.value = number(text);
        });
    }

    std::vector<RigKey> readColourKeys(Words words, int component) const {
        return readKeys(
            words, [&](const std::string& text, RigKey& key) { key.value = palette_.colour(text, where_)[component]; });
    }

    /// [CENTRE]~AMPLITUDE[,PHASE[,CYCLES]]
    std::vector<RigKey> readWave(Words words, double rest) const {
        constexpr int keysPerCycle = 16;
        const std::vector<std::string> terms = split(words[0], "~,");
        if (words.size() > 1 || terms.size() > 4) fail("expected one wave: [CENTRE]~AMPLITUDE[,PHASE[,CYCLES]]");
        const double centre = terms[0].empty() ? rest : number(terms[0]);
        // Phase is counted in turns. "5~2,0.25" starts a quarter turn in, at 5 + 2 = 7.
        const double phase = terms.size() > 2 ? number(terms[2]) : 0;
        const double cycles = terms.size() > 3 ? positive(terms[3]) : 1;

        std::vector<RigKey> keys;
        // One cycle gives 16 steps and 17 keys, half a cycle 8 steps and 9 keys. Rounding up
        // leaves at least one step, so the divisions below never meet 0.
        const double steps = std::ceil(cycles * keysPerCycle);
        for (int i = 0; i <= steps; ++i) {
            const double swing = std::sin(2 * std::numbers::pi * (cycles * i / steps + phase));
            keys.push_back({current().duration * i / steps, centre + number(terms[1]) * swing, 'l', {}});
        }
        return keys;
    }

    /// Adds the keys that go without saying: the rest value at the start, and the first value again at the end.
    std::vector<RigKey> closed(std::vector<RigKey> keys, double rest) const {
        // Needs at least one key, which readCurves has checked. In 2 seconds with rest 0, "0.5:10
        // 1:20" becomes 0:0 0.5:10 1:20 2:0.
        if (keys.front().time > 0) keys.insert(keys.begin(), {0, rest, 'e', {}});
        // Comes after the insertion, so a lone key at 0.5 returns to rest at the end, while a lone
        // key at 0 stays a constant.
        if (!current().holds && keys.size() > 1 && keys.back().time < current().duration) {
            keys.push_back({current().duration, keys.front().value, 'e', {}});
        }
        return keys;
    }

    // Stands for all open animations, as they share length and ending. Calls need an open
    // animation, which readStatement makes sure of.
    const RigAnimation& current() const { return rig_.animations.at(open_.front()); }

    int bone(const std::string& name) const {
        if (rig_.findBone(name) < 0) fail("there is no bone '" + name + "'");
        return rig_.findBone(name);
    }

    int slotIndex(const std::string& name) const {
        if (rig_.findSlot(name) < 0) fail("there is no slot '" + name + "'");
        return rig_.findSlot(name);
    }

    Point point(Words words) const {
        if (words.size() != 2) fail("expected X Y");
        return {number(words[0]), number(words[1])};
    }

    double time(const std::string& word) const {
        // "end" follows the animation's length, so such a key needs no change when the length
        // does.
        const double seconds = word == "end" ? current().duration : number(word);
        if (seconds < 0 || seconds > current().duration) fail("the time " + word + " lies outside the animation");
        return seconds;
    }

    double positive(const std::string& word) const {
        if (number(word) <= 0) fail("'" + word + "' must be above 0");
        return number(word);
    }

    double number(const std::string& word) const { return parseNumber(word, where_); }

    [[noreturn]] void fail(const std::string& reason) const { throw SourceError(where_, reason); }

    const std::filesystem::path& folder_;
    const Palette& palette_;
    Rig rig_;
    // Place of the statement being read, for errors and for the slots that keep it.
    Location where_;
    std::set<std::string> included_;
    /// The animations that key lines go to.
    std::vector<std::string> open_;
    // True from "anim" until its first event line; later event lines add to the list.
    bool eventsAreInherited_ = false;
};

}  // namespace

int Rig::findBone(std::string_view name) const {
    return indexOf(bones, name);
}

int Rig::findSlot(std::string_view name) const {
    return indexOf(slots, name);
}

Rig parseRig(std::string_view statements, const Location& where, const std::filesystem::path& folder,
             const Palette& palette) {
    return RigParser(folder, palette).parse(statements, where);
}

}  // namespace vorthane::assets
