/*
 * Moves node properties along eased curves, one Run for each queued change. interpolate_property()
 * queues runs, start() sets them going, and physics_process() advances the unfinished ones and
 * writes their values through apply(). Finished runs stay in runs_ until the last is done; then
 * the list is emptied and the signal goes out.
 */
#include "engine/anim/Tween.h"

#include <algorithm>

#include "engine/anim/ValueBlend.h"

namespace engine {

namespace {
constexpr double kEps = 1e-9;
}

ENGINE_REGISTER(Tween) {
    cls.property("speed_scale", &Tween::speed_scale);
    cls.method("start", &Tween::start);
    cls.method("stop", &Tween::stop);
    cls.method("is_active", &Tween::is_active);
    cls.signal("finished", &Tween::finished);
}

void Tween::interpolate_property(Node& target, const std::string& property, Variant from,
                                 Variant to, double seconds, Transition transition, Ease ease,
                                 double delay) {
    const PropertyInfo* p = target.class_info().property(property);
    if (!p) return;
    // The property's present value decides the kind both ends are read as, so a list [x, y] can
    // drive a Vec2 property.
    Variant::Type type = p->get(target).type();
    runs_.push_back(Run{target.ref(), p, blend::coerce(from, type), blend::coerce(to, type),
                        seconds, delay, transition, ease});
}

void Tween::start() {
    if (active_ || runs_.empty()) return;
    active_ = true;
    for (Run& r : runs_)
        if (r.delay <= 0.0) apply(r, 0.0);
}

void Tween::stop() {
    active_ = false;
    runs_.clear();
}

void Tween::apply(Run& run, double progress) {
    Node* n = run.target.get();
    if (!n) {
        run.done = true;
        return;
    }
    run.property->set(
        *n, blend::linear(run.from, run.to, engine::ease(run.transition, run.ease, progress)));
}

void Tween::physics_process(double delta) {
    if (!active_) return;
    const double dt = delta * speed_scale;
    std::weak_ptr<Node*> alive = life();
    // Index loop: a setter may add runs to this tween.
    for (size_t i = 0; i < runs_.size(); ++i) {
        Run& r = runs_[i];
        if (r.done) continue;
        r.elapsed += dt;
        double t = r.elapsed - r.delay;
        if (t < -kEps) continue;
        // With delay 0.2 and seconds 0.5, elapsed 0.3 gives t = 0.1 and progress 0.2. kEps lets a
        // sum of ticks that falls a rounding error short still count as the end.
        double progress =
            r.seconds <= 0.0 || t >= r.seconds - kEps ? 1.0 : std::max(0.0, t) / r.seconds;
        // The setter may grow runs_ and move its elements, so r must not be used from here on.
        apply(runs_[i], progress);
        // The setter may also free this tween or stop it. alive is tested first because active_ is
        // gone once the tween is.
        if (alive.expired() || !active_) return;
        if (progress >= 1.0) runs_[i].done = true;
    }
    if (std::all_of(runs_.begin(), runs_.end(), [](const Run& r) { return r.done; })) {
        // The state is reset before the signal, so a handler can queue new runs and call start()
        // again.
        runs_.clear();
        active_ = false;
        finished.emit();
    }
}

}  // namespace engine
