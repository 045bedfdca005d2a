#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/particle/particle_effect.h"
#include "engine/scene/node.h"

namespace vorthane::engine {

/// An emitter at the node's origin, and its living particles. It emits from the start; the node's colour and opacity
/// tint what it has emitted.
class ParticleSystem : public Node {
public:
    ParticleSystem();
    explicit ParticleSystem(std::string_view file);
    std::unique_ptr<Node> clone() const override;

    /// Emits anew, from the burst on. Particles that are still alive live on.
    void start();
    /// Emits no more and lets the particles die in their own time.
    void stop();
    std::size_t particleCount() const { return particles_.size(); }

    void update(float seconds) override;

protected:
    void draw(DrawList& list, const DrawState& state) override;

private:
    struct Particle {
        const SpriteFrame* picture = nullptr;
        Vec2 position;
        Vec2 velocity;
        float age = 0;
        float life = 1;
        float size = 0;
        /// In radians, counter-clockwise; the other two per second.
        float rotation = 0;
        float spin = 0;
        float orbit = 0;
        float swayPhase = 0;
    };

    void begin();
    void simulate(float seconds);
    void emit(float age);
    void move(Particle& particle, float seconds) const;
    void leaveTrailBehind();

    std::shared_ptr<const ParticleEffect> effect_;
    std::vector<Particle> particles_;
    bool emitting_ = true;
    bool hasBegun_ = false;
    float elapsed_ = 0;
    /// The part of a particle that the rate has earned so far.
    float owed_ = 0;
    /// From the node's space to the one that its trail stays in, as it was at the last update.
    std::optional<Transform> lastPlacement_;
};

/// Every emitter among `root` and the nodes below it.
std::vector<ParticleSystem*> findParticleSystems(Node& root);

}  // namespace vorthane::engine
