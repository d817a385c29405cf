#pragma once
// CPU particles: each emission cycle of `lifetime` seconds releases `amount`
// particles, spread over the cycle (explosiveness 0) or all at once (1). Each
// flies from the node's origin along `direction` turned by up to `spread`
// degrees either way, at `initial_velocity` (less up to
// `initial_velocity_random` of it), falls with `gravity`, and lives
// `lifetime` seconds. Particles move with the node (local coordinates).
// A one-shot emitter runs one cycle; once its last particle has died it
// turns `emitting` off and raises `finished` (so does any emitter switched
// off, once its particles are gone). Its random source is its own, seeded
// by `seed`, so bursts are the same on every run and draw nothing from the
// game's random numbers.
#include <random>
#include <string>
#include <vector>

#include "engine/render/CanvasService.h"
#include "engine/render/Node2D.h"

namespace engine {

class Particles : public Node2D, public CanvasService::Ticking {
    ENGINE_CLASS(Particles, Node2D)
public:
    Particles();

    bool emitting() const { return emitting_; }
    // Switching on starts a fresh cycle; switching off lets the living particles finish.
    void set_emitting(bool on);
    void restart();
    int amount = 8;
    float lifetime = 1.0f;
    bool one_shot = false;
    float explosiveness = 0.0f;
    Vec2 direction{1.0f, 0.0f};
    float spread = 45.0f;  // degrees
    float initial_velocity = 0.0f;
    float initial_velocity_random = 0.0f;
    Vec2 gravity{0.0f, 98.0f};
    float scale_amount = 1.0f;
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    std::string texture;  // none: small squares
    int seed() const { return seed_; }
    void set_seed(int seed);

    struct Particle {
        Vec2 position;
        Vec2 velocity;
        double age = 0.0;
    };
    const std::vector<Particle>& particles() const { return particles_; }

    Signal finished;

    void advance(double delta) override;
    void draw(Renderer& renderer, const Transform2D& xform, Color modulate) const override;

private:
    void spawn();
    double spawn_time(int index) const;

    bool emitting_ = true;
    int seed_ = 1;
    std::mt19937 random_{1u};
    double cycle_time_ = 0.0;
    int spawned_in_cycle_ = 0;
    bool cycles_over_ = false;  // a one-shot cycle or a switch-off: no more spawns
    bool finish_pending_ = false;
    std::vector<Particle> particles_;
};

}  // namespace engine
