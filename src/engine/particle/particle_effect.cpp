/*
 * Turns the JSON description of a particle effect into a `ParticleEffect` and hands it out through
 * the asset cache. `load` fills a fresh object in three passes, and a key that the file lacks
 * leaves the default in place, except that "picture" is required. An exception in any pass resets
 * the object, so a caller gets either the whole description or the default one.
 */
#include "engine/particle/particle_effect.h"

#include <stdexcept>

#include "engine/scene/asset_json.h"
#include "engine/scene/director.h"

namespace vorthane::engine {
namespace {

using nlohmann::json;

template <class Pair>
void readPair(const json& source, const char* name, Pair& pair) {
    // `at` throws for a list of fewer than two elements, which makes `load` give up the whole
    // file.
    if (source.contains(name)) pair = {source[name].at(0), source[name].at(1)};
}

void readEmission(const json& source, ParticleEffect& effect) {
    effect.rate = source.value("rate", effect.rate);
    effect.burst = source.value("burst", effect.burst);
    effect.duration = source.value("duration", effect.duration);
    effect.prewarm = source.value("prewarm", effect.prewarm);
    readPair(source, "life", effect.life);
    readPair(source, "area", effect.area);
    effect.ring = source.value("ring", effect.ring);
}

void readMotion(const json& source, ParticleEffect& effect) {
    readPair(source, "angle", effect.angle);
    readPair(source, "speed", effect.speed);
    readPair(source, "outward", effect.outward);
    readPair(source, "gravity", effect.gravity);
    readPair(source, "orbit", effect.orbit);
    effect.flatten = source.value("flatten", effect.flatten);
    effect.drag = source.value("drag", effect.drag);
    effect.trail = source.value("trail", effect.trail);
    // The file holds both numbers as one pair: the width first, then the sways per second.
    Vec2 sway;
    readPair(source, "sway", sway);
    effect.swayWidth = sway.x;
    effect.swaysPerSecond = sway.y;
}

void readLook(const json& source, ParticleEffect& effect) {
    for (const json& name : source.at("picture")) {
        // A name that yields no frame is skipped, and the effect goes on with its other pictures.
        if (FramePtr frame = director().frames().get(name.get<std::string>())) effect.pictures.push_back(frame);
    }
    if (source.value("additive", false)) effect.blend = BlendMode::Additive;
    readPair(source, "rotation", effect.rotation);
    readPair(source, "spin", effect.spin);
    readPair(source, "size", effect.size);
    effect.align = source.value("align", effect.align);
    effect.growth = source.value("grow", effect.growth);
    effect.alphas = source.value("alpha", effect.alphas);
    if (source.contains("colour")) {
        // The default already holds one colour, which would otherwise stay in front of those from
        // the file.
        effect.colors.clear();
        for (const json& c : source["colour"]) effect.colors.push_back({c.at(0), c.at(1), c.at(2), c.at(3)});
    }
    // Defaults cover a missing key but not an empty list in the file. `along` in the particle
    // system subtracts one from the size, so it needs at least one stop.
    if (effect.growth.empty() || effect.alphas.empty() || effect.colors.empty()) throw std::runtime_error("empty list");
}

}  // namespace

std::shared_ptr<const ParticleEffect> ParticleEffect::load(std::string_view file) {
    Assets& assets = director().assets();
    return assets.cached<ParticleEffect>(file, [&] {
        auto effect = std::make_shared<ParticleEffect>();
        const auto text = assets.read(file);
        // The default effect has no pictures, so an emitter that uses it creates no particles.
        if (!text) return effect;
        try {
            const json source = parseAsset(*text);
            readEmission(source, *effect);
            readMotion(source, *effect);
            readLook(source, *effect);
        } catch (const std::exception& fault) {
            reportMalformed(file, fault.what());
            *effect = {};
        }
        return effect;
    });
}

}  // namespace vorthane::engine
