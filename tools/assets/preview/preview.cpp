/*
 * Draws one picture of the assets a request names and gathers the problems reported on the way
 * into a single exception. A Curator turns each file of the subject into strips of exhibits, whose
 * functions build the nodes only when they are called. A lone .csb file without animations skips
 * the Curator and is staged as a whole screen. Either way a scene is left in the shared director,
 * and writePreview captures it. Reported problems are recorded first and thrown last, so an
 * incomplete picture can still be written.
 */
#include "assets/preview/preview.h"

#include <algorithm>
#include <set>

#include "assets/art/sheet_packer.h"
#include "assets/preview/contact_sheet.h"
#include "engine/desktop/offscreen.h"
#include "engine/layout/layout.h"
#include "engine/particle/particle_system.h"
#include "engine/scene/director.h"
#include "engine/scene/layer.h"
#include "engine/scene/sprite.h"
#include "engine/skeleton/skeleton_animation.h"
#include "support/log.h"

namespace vorthane::assets {
namespace {

using namespace engine;

constexpr Size designScreen{960, 640};
/// The map shows creatures at this scale.
constexpr float skeletonScale = 0.5f;
// Used for a timeline range whose first and last frames are the same, so that its exhibits still
// get different ages.
constexpr float stillStripSeconds = 1;

std::string stem(const std::string& file) {
    return file.substr(0, file.rfind('.'));
}

// Takes events later than `after`, up to and including `until`, so neighbouring exhibits never
// repeat one. With ages 0, 0.5 and 1, an event at 0.5 is named under the second exhibit alone.
std::string eventsBetween(const Animation& animation, float after, float until) {
    std::string names;
    for (const Cue& event : animation.events) {
        if (event.time > after && event.time <= until) names += "\n" + event.name;
    }
    return names;
}

void markBones(SkeletonAnimation& figure) {
    for (const SkeletonData::Bone& bone : figure.data().bones) {
        ColorLayer& mark = figure.add<ColorLayer>(Color{0, 255, 255});
        // setSize runs before the argument is evaluated, so centre() is that of the 4 by 4 mark.
        // Subtracting it puts the middle of the mark, not its corner, on the bone's origin.
        mark.setSize({4, 4}).setPosition(figure.boneTransform(bone.name).apply({}) - mark.centre());
    }
}

/// Gathers the strips that a request asks for.
class Curator {
public:
    explicit Curator(const PreviewRequest& request) : request_(request) {}

    void add(const std::string& file, const std::vector<std::string>& animations) {
        // For a skeleton the list picks the view: without names each skin stands still, with names
        // the animations play in the one skin of the request.
        if (file.ends_with(".json")) return animations.empty() ? addSkins(file) : addAnimations(file, animations);
        if (file.ends_with(".csb")) return addTimelines(file, animations);
        if (file.ends_with(".png")) return addFrame(file);
        // Sheets and particle effects share their extension.
        if (director().assets().read(file).value_or("").starts_with(R"({"pages")")) return addSheet(file);
        // Also reached when the file cannot be read, or when anything, even a space, comes before
        // {"pages".
        addParticles(file);
    }

    const std::vector<Strip>& strips() const { return strips_; }

private:
    // Matches parts of names and minds the case: "walk" accepts "sidewalk" but not "Walk". Files
    // and animations that the subject names outright do not pass through here.
    bool isWanted(const std::string& name) const {
        return request_.only.empty() ||
               std::ranges::any_of(request_.only, [&](const auto& word) { return name.find(word) != name.npos; });
    }

    void addFrame(const std::string& name) {
        const auto make = [name](Node& stage) {
            Sprite& sprite = stage.add<Sprite>(name);
            // Without a frame there are no bounds to centre by, so the sprite stays where it was
            // added.
            if (sprite.frame()) sprite.setAnchor(0, 0).setPosition(-sprite.frame()->bounds.centre());
        };
        strips_.push_back({{stem(name), 0, make}});
    }

    void addSheet(const std::string& file) {
        for (const auto& [name, frame] : readSheet(director().assets(), file)) {
            if (isWanted(name)) addFrame(name);
        }
    }

    SkeletonAnimation& addFigure(Node& stage, const std::string& file, const std::string& skin) const {
        auto& figure = stage.add<SkeletonAnimation>(file, allSheetsFile, skeletonScale);
        if (!skin.empty() && !figure.setSkin(skin)) reportMissing("skin", skin);
        for (const std::string& held : request_.held) {
            const std::vector<std::string> halves = split(held, "=");
            if (!figure.setAttachment(halves.front(), halves.back())) reportMissing("slot", halves.front());
        }
        return figure;
    }

    void addSkins(const std::string& file) {
        for (const Skin& skin : SkeletonData::load(file, allSheetsFile)->skins) {
            const std::string caption = skin.name == "default" ? stem(file) : skin.name;
            // Captures `this` for the held pictures and the bone marks, so the Curator and its
            // request must outlive every call. File and skin name are copied, as the loop
            // variables are gone by then.
            const auto make = [this, file, name = skin.name](Node& stage) {
                SkeletonAnimation& figure = addFigure(stage, file, name);
                if (request_.marksBones) markBones(figure);
            };
            // The filter sees the caption, so the default skin is matched by its file's name and
            // not by "default".
            if (isWanted(caption)) strips_.push_back({{caption, 0, make}});
        }
    }

    void addAnimations(const std::string& file, const std::vector<std::string>& names) {
        const auto& animations = SkeletonData::load(file, allSheetsFile)->animations;
        for (const std::string& name : names) {
            // "all" may stand among other names and is the only one that the filter thins out. An
            // unknown name is reported and the rest still get their strips.
            if (name == "all") {
                for (const auto& [each, animation] : animations) {
                    if (isWanted(each)) addAnimation(file, animation);
                }
            } else if (animations.contains(name)) {
                addAnimation(file, animations.at(name));
            } else {
                reportMissing("animation", name);
            }
        }
    }

    void addAnimation(const std::string& file, const Animation& animation) {
        Strip& strip = addStrip(animation.name, animation.duration, [this, file, name = animation.name](Node& stage) {
            addFigure(stage, file, request_.skin).setAnimation(0, name, false);
        });
        for (std::size_t i = 0; i < strip.size(); ++i) {
            // The first exhibit looks back to -1 so that an event at time 0 is named too.
            strip[i].caption += eventsBetween(animation, i == 0 ? -1 : strip[i - 1].age, strip[i].age);
        }
    }

    void addParticles(const std::string& file) {
        const ParticleEffect& effect = *ParticleEffect::load(file);
        // Something emitted at the very end still has its life ahead: a duration of 1 and a
        // longest life of 0.5 make a strip of 1.5 seconds.
        addStrip(
            stem(file), effect.duration + effect.life.to, [file](Node& stage) { stage.add<ParticleSystem>(file); },
            true);
    }

    void addTimelines(const std::string& file, const std::vector<std::string>& names) {
        if (names.empty()) {
            strips_.push_back({{stem(file), 0, [file](Node& stage) { stage.addChild(loadLayout(file)); }}});
            return;
        }
        const std::unique_ptr<Node> sample = loadLayout(file);
        const TimelineData& timeline = timelineOf(*sample).data();
        const bool wantsAll = names.front() == "all";
        // A file that names no animations is played from frame 0 to its end as one strip. "all"
        // counts only as the first name here, unlike for skeletons.
        if (wantsAll && timeline.animations.empty()) addTimeline(file, "", {0, timeline.length});
        for (const auto& [name, range] : timeline.animations) {
            if (wantsAll ? isWanted(name) : std::ranges::count(names, name) > 0) addTimeline(file, name, range);
        }
    }

    void addTimeline(const std::string& file, const std::string& name, FrameRange range) {
        const float length = static_cast<float>(range.last - range.first) / Timeline::framesPerSecond;
        const auto make = [file, range](Node& stage) {
            timelineOf(stage.addChild(loadLayout(file))).playFrames(range);
        };
        // An empty name means the whole timeline, which is sampled like an effect.
        addStrip(stem(file) + (name.empty() ? "" : "\n" + name), length > 0 ? length : stillStripSeconds, make,
                 name.empty());
    }

    /// An effect is not there at either end of its time, so its strip leaves the ends out.
    Strip& addStrip(const std::string& title, float length, const std::function<void(Node&)>& make,
                    bool isEffect = false) {
        Strip& strip = strips_.emplace_back();
        const auto frames = static_cast<float>(request_.frames);
        for (float i = 0; i < frames; ++i) {
            // With 8 frames and a length of 1, an effect is shown at 0.0625, 0.1875 and so on to
            // 0.9375; anything else at 0, 1/7 and so on to exactly 1.
            const float age = length * (isEffect ? (i + 0.5f) / frames : i / (frames - 1));
            // The title takes the place of the first age. Only the caption is rounded, so 1/7
            // reads 0.14 while the exhibit keeps its full age.
            strip.push_back({i == 0 ? title : formatNumber(std::round(age * 100) / 100), age, make});
        }
        // The reference holds only until the next strip is added, which may move them all.
        return strip;
    }

    const PreviewRequest& request_;
    std::vector<Strip> strips_;
};

/// A screen fills the window as it is; anything else is centred.
void stageScreen(const std::string& file) {
    director().setWindowSize(designScreen);
    Node& scene = director().runScene(std::make_unique<ColorLayer>(Color::grey(64)));
    Node& layout = scene.addChild(loadLayout(file));
    layout.setAnchor(0.5f, 0.5f).setPosition(designScreen.centre());
    director().step();
}

/// Answers the pixels to a point that the picture is to have.
float stage(const PreviewRequest& request) {
    const std::vector<std::string> halves = split(request.subject, ":");
    // Every file gets the same animations: "a.json,b.json:walk,run" asks for both animations of
    // both files.
    const std::vector<std::string> files = split(halves[0], ",");
    if (halves.size() == 1 && files.size() == 1 && files[0].ends_with(".csb")) {
        stageScreen(files[0]);
        return request.zoom;
    }

    Curator curator(request);
    for (const std::string& file : files) {
        curator.add(file, halves.size() > 1 ? split(halves[1], ",") : std::vector<std::string>{});
    }
    if (curator.strips().empty()) reportProblem("there is nothing to show");
    stageContactSheet(curator.strips(), request.zoom);
    // The contact sheet has been given the zoom already; returning it here as well would apply it
    // twice.
    return 1;
}

}  // namespace

void writePreview(const PreviewRequest& request) {
    // Must exist before anything loads, or the problems of the first sheet would not be in its
    // list.
    ProblemRecorder recorder;
    director().assets().setFolder(request.assetFolder);
    director().frames().addSheet(allSheetsFile);
    installOffscreenRenderer();
    // stage() is an argument, so the scene is complete before the capture starts. A failed capture
    // is only reported, which lets the director still be destroyed below.
    if (!director().captureScreen(request.output, stage(request))) reportProblem("cannot write " + request.output);
    Director::destroyInstance();

    const std::vector<std::string> problems = recorder.take();
    std::string message;
    // The set sorts the problems and drops repeats: a skin missing from all 8 exhibits of a strip
    // gives one line.
    for (const std::string& problem : std::set(problems.begin(), problems.end())) message += problem + "\n";
    if (!message.empty()) throw std::runtime_error(message + "the preview is incomplete");
}

}  // namespace vorthane::assets
