/*
 * Simulates an emitter that the canvas service ticks while the node is in a tree. Each advance()
 * releases the particles now due, moves them, removes the expired ones, and then runs the cycle
 * clock and the finish check. draw() only reads the result.
 */
#include "engine/render/Particles.h"

#include <algorithm>
#include <numbers>

#include "engine/core/SceneTree.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureInfo.h"

namespace engine {

ENGINE_REGISTER(Particles) {
    cls.property("emitting", &Particles::emitting, &Particles::set_emitting);
    cls.property("amount", &Particles::amount);
    cls.property("lifetime", &Particles::lifetime);
    cls.property("one_shot", &Particles::one_shot);
    cls.property("explosiveness", &Particles::explosiveness);
    cls.property("direction", &Particles::direction);
    cls.property("spread", &Particles::spread);
    cls.property("initial_velocity", &Particles::initial_velocity);
    cls.property("initial_velocity_random", &Particles::initial_velocity_random);
    cls.property("gravity", &Particles::gravity);
    cls.property("scale_amount", &Particles::scale_amount);
    cls.property("color", &Particles::color);
    cls.property("texture", &Particles::texture);
    cls.property("seed", &Particles::seed, &Particles::set_seed);
    cls.method("restart", &Particles::restart);
    cls.signal("finished", &Particles::finished);
}

Particles::Particles() {
    tree_entered.connect(this, [this] { tree()->service<CanvasService>().add_ticking(this); });
    tree_exiting.connect(this, [this] { tree()->service<CanvasService>().remove_ticking(this); });
}

void Particles::set_seed(int seed) {
    seed_ = seed;
    // Reseeding rewinds the random sequence. restart() does not, so a second burst continues with
    // new numbers.
    random_.seed(uint32_t(seed));
}

void Particles::set_emitting(bool on) {
    // Switching on an emitter that is already on changes nothing; restart() begins a new cycle in
    // any state.
    if (on == emitting_) return;
    if (on) {
        restart();
        return;
    }
    emitting_ = false;
    cycles_over_ = true;
    // An emitter switched off before it ever emitted has nothing to finish.
    finish_pending_ = spawned_in_cycle_ > 0 || !particles_.empty();
}

// Living particles are kept and fly on beside those of the new cycle.
void Particles::restart() {
    emitting_ = true;
    cycle_time_ = 0.0;
    spawned_in_cycle_ = 0;
    cycles_over_ = false;
    finish_pending_ = false;
}

double Particles::spawn_time(int index) const {
    // With amount 8, lifetime 1 and explosiveness 0, index 2 is due at 0.25 s; explosiveness 0.5
    // makes it 0.125 s, and 1 makes it 0.
    const double stagger = 1.0 - std::clamp(double(explosiveness), 0.0, 1.0);
    return double(index) / double(std::max(1, amount)) * double(lifetime) * stagger;
}

void Particles::spawn() {
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    const float angle =
        direction.angle() + unit(random_) * spread * std::numbers::pi_v<float> / 180.0f;
    // Maps the random number from -1..1 to 0..1: a velocity of 100 with a random share of 0.3
    // gives speeds from 70 to 100. The angle is drawn before the speed, and swapping them would
    // change the burst a seed produces.
    const float speed =
        initial_velocity * (1.0f - initial_velocity_random * (unit(random_) * 0.5f + 0.5f));
    particles_.push_back({Vec2{}, Vec2{std::cos(angle), std::sin(angle)} * speed, 0.0});
}

void Particles::advance(double delta) {
    if (!cycles_over_ && lifetime > 0.0f) {
        // A long step can release several particles at once. The small tolerance keeps rounding in
        // the summed time from delaying one by a step.
        while (spawned_in_cycle_ < amount && spawn_time(spawned_in_cycle_) <= cycle_time_ + 1e-9) {
            spawn();
            ++spawned_in_cycle_;
        }
    }
    for (Particle& p : particles_) {
        // Velocity changes first and the new value moves the particle: from rest, gravity 98 and a
        // step of 0.1 give velocity 9.8 and a move of 0.98.
        p.velocity += gravity * float(delta);
        p.position += p.velocity * float(delta);
        p.age += delta;
    }
    const double life = lifetime;
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [life](const Particle& p) { return p.age >= life - 1e-9; }),
                     particles_.end());
    if (!cycles_over_) {
        cycle_time_ += delta;
        if (cycle_time_ + 1e-9 >= lifetime) {
            if (one_shot) {
                cycles_over_ = true;
                finish_pending_ = true;
            } else {
                // The overshoot carries over: with lifetime 1, a clock at 1.03 starts the next
                // cycle at 0.03, so the rhythm does not drift.
                cycle_time_ -= lifetime;
                spawned_in_cycle_ = 0;
            }
        }
    }
    if (finish_pending_ && particles_.empty()) {
        // State is settled before the signal, so a handler that calls restart() is not undone
        // afterwards.
        finish_pending_ = false;
        emitting_ = false;
        finished.emit();
    }
}

void Particles::draw(Renderer& renderer, const Transform2D& xform, Color modulate) const {
    const Color tint = color * modulate;
    const Vec2 size =
        (texture.empty() ? Vec2{2.0f, 2.0f} : TextureInfo::size(texture)) * scale_amount;
    const Rect2 src({}, texture.empty() ? Vec2{} : TextureInfo::size(texture));
    for (const Particle& p : particles_) {
        // Centres the image or square on the particle's position.
        const Rect2 dst(p.position - size * 0.5f, size);
        if (texture.empty())
            renderer.draw_rect(dst, xform, tint);
        else
            renderer.draw_texture(texture, src, dst, xform, tint);
    }
}

}  // namespace engine
