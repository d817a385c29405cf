// The shared timers and the money pool's refill.
#include <algorithm>

#include "engine/core/Names.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Timer.h"
#include "game/state/General.h"
#include "game/state/PlayerNode.h"

namespace game {

engine::TimerRef General::make_timer(const std::string& name) {
    auto* t = make_child<engine::Timer>();
    t->set_name(name);
    return t;
}

namespace {
// The player's own steps of the nail refill and of an arrow's use.
const engine::MethodName kPlayerNailPlus{"nail_plus", {"GGPlayer"}};
const engine::MethodName kPlayerArrowActivated{"arrow_activated", {"GGPlayer"}};

void retire(engine::Timer& t) {
    if (t.is_stopped()) {
        t.queue_free();
        return;
    }
    // One-shot listeners run after the persistent ones, so the timer's own
    // action has run (and may have restarted it) when this looks again.
    t.timeout.connect_one_shot(&t, [&t] { retire(t); });
}
}  // namespace

void General::renew_timer(engine::TimerRef& timer, const std::string& name) {
    engine::Timer* old = timer.get();
    timer = make_timer(name);
    if (old) retire(*old);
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

void General::nail_timer_start() {
    engine::Timer* t = nail_timer.get();
    if (!t) return;
    if (nail_connected_.get() != t) {
        t->timeout.connect(this, [this] { nail_plus(); });
        nail_connected_ = t->ref<engine::Timer>();
    }
    engine::Node* player = tree() ? find_player(*tree()) : nullptr;
    if (player && (nail_player_.get() != player || nail_player_timer_.get() != t)) {
        t->timeout.connect(player, [player] { kPlayerNailPlus(player); });
        nail_player_ = player->ref();
        nail_player_timer_ = t->ref<engine::Timer>();
    }
    if (stand_index == "GarrowinAct1" || stand_index == "GarrowinAct2") t->wait_time = 2;
    if (stand_index == "GarrowinAct3") t->wait_time = 3;
    t->one_shot = true;
    attach_timer(nail_timer, *this);
    // A running refill starts over: every nail fired postpones it.
    t->start();
}

// The spent nails run from the front, so the last of them comes back.
void General::nail_plus() {
    const auto spent = std::count(nail_count.begin(), nail_count.end(), 0);
    if (spent == 0 || is_invent_show || dialog_activate || enemy_time_stop) return;
    nail_count[size_t(spent - 1)] = 1;
}

void General::on_anim_activate_end() {
    engine::Node* player = tree() ? find_town_player(*tree()) : nullptr;
    if (!player) return;
    const auto id = arrow_activated.connect(player, [player] { kPlayerArrowActivated(player); });
    arrow_activated.emit();
    arrow_activated.disconnect(id);
}

}  // namespace game
