// The shared timers and the money pool's refill.
#include "engine/core/Timer.h"
#include "game/state/General.h"

namespace game {

engine::TimerRef General::make_timer(const std::string& name) {
    auto* t = make_child<engine::Timer>();
    t->set_name(name);
    return t;
}

void General::attach_timer(const engine::TimerRef& t, engine::Node& owner) {
    engine::Timer* timer = t.get();
    if (!timer || timer->parent() == &owner || !timer->parent()) return;
    owner.add_child(timer->parent()->remove_child(timer));
}

void General::timer_fennick_start(double seconds) {
    engine::Timer* t = timer.get();
    if (!t) return;
    // One connection per timer: a scene change swaps in a fresh timer, which
    // then gets its own when the chain next starts it.
    if (fennick_connected_.get() != t) {
        t->timeout.connect(this, [this] { fennick_money_up(); });
        fennick_connected_ = t->ref<engine::Timer>();
    }
    t->wait_time = seconds;
    t->one_shot = true;
    attach_timer(timer, *this);
    t->start();
}

void General::fennick_money_up() {
    if (fennick_money_quest >= 10000) return;
    fennick_money_quest += 2000;
    timer_fennick_start(60);
    save_save();
}

// The nail refill comes with the nail Stands' indicator; the upkeep already
// calls it whenever a nail is spent and no refill runs.
void General::nail_timer_start() {}

}  // namespace game
