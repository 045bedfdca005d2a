/*
 * Runs an emitter: it creates particles in a burst and at a steady rate, moves them, drops those
 * past their life and draws the rest with size, colour and opacity taken from their age. `update`
 * drives it all: it first shifts the living particles for the trail, then runs `begin` once after
 * each start, then `simulate`. Prewarming uses the same `simulate` in fixed steps, and `emit` uses
 * the same `move`, so all particles follow one set of rules. Particles point into the pictures of
 * the shared effect, which `effect_` keeps alive.
 */
#include "engine/particle/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/render/draw_list.h"
#include "engine/scene/director.h"

namespace vorthane::engine {
namespace {

constexpr std::size_t mostParticles = 1000;
constexpr float prewarmStep = 0.1f;
constexpr int mostPrewarmSteps = 100;

float roll(ParticleEffect::Range range) {
    return range.from == range.to ? range.from : director().random(range.from, range.to);
}

/// The value at `fraction` of the way through evenly spaced stops.
template <class T>
T along(const std::vector<T>& stops, float fraction) {
    // With three stops and a fraction of 0.75 the place is 1.5, halfway between stops 1 and 2. At
    // fraction 1 the index is already the last, so the neighbour below is limited to it. The stops
    // must not be empty.
    const float place = std::clamp(fraction, 0.f, 1.f) * static_cast<float>(stops.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    return mix(stops[index], stops[std::min(index + 1, stops.size() - 1)], place - static_cast<float>(index));
}

}  // namespace

ParticleSystem::ParticleSystem() : effect_(std::make_shared<ParticleEffect>()) {}

ParticleSystem::ParticleSystem(std::string_view file) : effect_(ParticleEffect::load(file)) {
    setUpdating(true);
}

std::unique_ptr<Node> ParticleSystem::clone() const {
    // The copy takes over the living particles and the state of emission, and shares the effect.
    auto copy = std::make_unique<ParticleSystem>(*this);
    copy->setUpdating(true);
    return copy;
}

void ParticleSystem::start() {
    emitting_ = true;
    // The burst is not emitted here but in `begin`, at the next update that is not put off.
    hasBegun_ = false;
    setUpdating(true);
}

void ParticleSystem::stop() {
    emitting_ = false;
}

void ParticleSystem::update(float seconds) {
    // Nothing is left to emit or to move, so updates stop until `start` asks for them again.
    if (!emitting_ && particles_.empty()) return setUpdating(false);
    // A floor has many fires and clouds, and most of them are hidden. An endless one can wait until it is seen.
    if (emitting_ && effect_->rate > 0 && effect_->duration <= 0 && !isShown()) return;

    // Must come before anything is emitted: new particles are born at the emitter's present place
    // and must not be shifted by its last movement.
    leaveTrailBehind();
    if (emitting_ && !hasBegun_) begin();
    simulate(seconds);
}

void ParticleSystem::begin() {
    hasBegun_ = true;
    elapsed_ = 0;
    owed_ = 0;
    for (int i = 0; i < effect_->burst && particles_.size() < mostParticles; ++i) emit(0);
    if (!effect_->prewarm) return;
    // Runs until the oldest particles could have died, so the effect looks long established. A
    // greatest life of 3 takes about 30 steps; the limit of 100 steps covers some 10 seconds.
    // `elapsed_` grows only while emitting, hence the test of `emitting_`.
    for (int i = 0; i < mostPrewarmSteps && emitting_ && elapsed_ < effect_->life.to; ++i) simulate(prewarmStep);
}

void ParticleSystem::simulate(float seconds) {
    // Only the older particles move here. Those born below are moved by `emit` for their own part
    // of the step.
    for (Particle& particle : particles_) move(particle, seconds);

    if (emitting_) {
        const bool isTimed = effect_->duration > 0;
        // A timed emitter earns only for the time it has left: with 0.1 of its duration to go, a
        // step of 0.25 counts as 0.1. If 2.5 particles are then owed at a rate of 10, two are born
        // with ages 0.15 and 0.05, and 0.5 is carried over.
        owed_ += effect_->rate * (isTimed ? std::min(seconds, effect_->duration - elapsed_) : seconds);
        // Each is born at its own moment of the frame, or a steady stream would come out in clumps.
        for (owed_ = std::min<float>(owed_, mostParticles); owed_ >= 1; --owed_) emit((owed_ - 1) / effect_->rate);
        elapsed_ += seconds;
        // Without a rate there is only the burst, so emission ends after one step, and with it the
        // prewarming.
        if (effect_->rate <= 0 || (isTimed && elapsed_ >= effect_->duration)) emitting_ = false;
    }
    // Comes after the births, since a short-lived particle may be born already past its life. What
    // remains has an age below its life, which `draw` divides by.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
}

void ParticleSystem::emit(float age) {
    const ParticleEffect& effect = *effect_;
    if (effect.pictures.empty() || particles_.size() >= mostParticles) return;

    const Vec2 bearing = Vec2{1, 0}.rotated(roll({0, 2 * pi}));
    // The square root spreads particles evenly over the area; without it they would crowd at the
    // centre. Half, because `area` is the full width and height.
    const float reach = (effect.ring ? 1 : std::sqrt(director().random())) / 2;
    const Vec2 spread = bearing * roll(effect.outward);
    const auto picture = static_cast<std::size_t>(roll({0, static_cast<float>(effect.pictures.size())}));

    Particle particle;
    // Should the roll land on the size itself, the remainder wraps to the first picture instead of
    // reading past the end.
    particle.picture = effect.pictures[picture % effect.pictures.size()].get();
    particle.position = Vec2{bearing.x * effect.area.x, bearing.y * effect.area.y} * reach;
    particle.velocity = Vec2{roll(effect.speed), 0}.rotated(roll(effect.angle) * radiansPerDegree);
    particle.velocity += {spread.x, spread.y * effect.flatten};
    particle.life = roll(effect.life);
    particle.size = roll(effect.size);
    // The file counts these turns clockwise, while a particle keeps them counter-clockwise.
    particle.rotation = -roll(effect.rotation) * radiansPerDegree;
    particle.spin = -roll(effect.spin) * radiansPerDegree;
    particle.orbit = -roll(effect.orbit) * radiansPerDegree;
    particle.swayPhase = roll({0, 2 * pi});
    move(particle, age);
    particles_.push_back(particle);
}

void ParticleSystem::move(Particle& particle, float seconds) const {
    particle.age += seconds;
    particle.rotation += particle.spin * seconds;
    // Dividing slows a particle without ever turning it round, however long the step: a drag of 2
    // over 0.5 seconds halves the velocity.
    particle.velocity = (particle.velocity + effect_->gravity * seconds) / (1 + effect_->drag * seconds);
    particle.position += particle.velocity * seconds;
    // The path is an ellipse: y is stretched to make it a circle, turned, and flattened again. A
    // flatten of zero would divide by zero.
    if (particle.orbit != 0 && effect_->flatten > 0) {
        const Vec2 turned =
            Vec2{particle.position.x, particle.position.y / effect_->flatten}.rotated(particle.orbit * seconds);
        particle.position = {turned.x, turned.y * effect_->flatten};
    }
}

/// Moves the particles against the emitter's own movement, so that they stay where they were left.
void ParticleSystem::leaveTrailBehind() {
    if (effect_->trail <= 0) return;
    Transform placement;
    const Node* node = this;
    for (int level = 0; level < effect_->trail && node; ++level, node = node->parent()) {
        placement = node->toParentTransform() * placement;
    }
    // Goes from the old local space out to the trail's space and back into the new local space. An
    // emitter that moved 10 to the right in a plain parent shifts its particles by -10. The first
    // time both placements are equal and nothing moves.
    const Transform shift = placement.inverse() * lastPlacement_.value_or(placement);
    for (Particle& particle : particles_) particle.position = shift.apply(particle.position);
    lastPlacement_ = placement;
}

void ParticleSystem::draw(DrawList& list, const DrawState& state) {
    const ParticleEffect& effect = *effect_;
    for (const Particle& particle : particles_) {
        const float fraction = particle.age / particle.life;
        // `size` is the width to draw, and the height follows the picture's proportions: size 12
        // for a picture 24 wide gives a scale of 0.5.
        const float scale = particle.size * along(effect.growth, fraction) / particle.picture->size.width;
        // Added only when drawing and never stored in the position, so it does not build up.
        const float sway =
            effect.swayWidth * std::sin(particle.swayPhase + 2 * pi * effect.swaysPerSecond * particle.age);
        const float heading = effect.align ? std::atan2(particle.velocity.y, particle.velocity.x) : 0;
        const Transform placement =
            Transform::compose(particle.position + Vec2{sway, 0}, particle.rotation + heading, {scale, scale}) *
            Transform::translation(-particle.picture->size.centre());

        Rgba tint = along(effect.colors, fraction);
        tint.a = mixChannel(0, tint.a, std::clamp(along(effect.alphas, fraction), 0.f, 1.f));
        list.addFrame(*particle.picture, {state.transform * placement, state.tint * tint, state.shader}, effect.blend);
    }
}

// The root comes before its children, and each child's subtree is finished before the next. The
// pointers do not own the nodes.
std::vector<ParticleSystem*> findParticleSystems(Node& root) {
    std::vector<ParticleSystem*> found;
    if (auto* emitter = dynamic_cast<ParticleSystem*>(&root)) found.push_back(emitter);
    for (const auto& child : root.children()) {
        const std::vector<ParticleSystem*> below = findParticleSystems(*child);
        found.insert(found.end(), below.begin(), below.end());
    }
    return found;
}

}  // namespace vorthane::engine
