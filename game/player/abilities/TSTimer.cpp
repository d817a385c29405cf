/*
 * Shows `second_ts` on the label each physics step and starts a countdown when time is stopped and
 * the animation player is idle. `restart` then drives the whole run: "Start", the lead, one step a
 * second, "End". The finished handler links "Start" to "Idle" and hides the node after "End", so
 * the busy animation player itself is the guard against a second countdown.
 */
#include "game/player/abilities/TSTimer.h"

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Names.h"
#include "engine/render/Label.h"
#include "game/player/abilities/TimeStop.h"
#include "game/state/AnimationContract.h"
#include "game/state/General.h"

namespace game {

namespace {
const engine::ChildPath<TSTimer, engine::AnimationPlayer> kAnim{"AnimationPlayer"};
const engine::ChildPath<TSTimer, engine::Label> kLabel{"Label"};
}  // namespace

ENGINE_REGISTER(TSTimer) {
    cls.property("second_ts", &TSTimer::second_ts);
}

void TSTimer::ready() {
    anim_ = kAnim.in(*this);
    label_ = kLabel.in(*this);
    if (!anim_) return;
    anim_->animation_finished.connect(this, [this](const engine::VariantList& args) {
        const std::string name = args.empty() ? std::string() : args[0].as_string();
        // "Idle" keeps the countdown from starting again while it counts.
        if (name == "Start") anim_->play("Idle");
        if (name == "End") hide();
    });
}

void TSTimer::physics_process(double) {
    if (label_) label_->set_text(std::to_string(second_ts));
    const General* g = General::find(*this);
    if (g && g->time_stop && anim_ && !anim_->is_playing()) restart();
}

engine::Task<> TSTimer::restart() {
    const General* g = General::find(*this);
    const TimeStop* stop = g ? time_stop_of(g->stand_number) : nullptr;
    anim_->play("Start");
    show();
    // A Zezid without a time stop row keeps the number already there, which is 8 at first.
    second_ts = stop ? stop->countdown : second_ts;
    co_await engine::wait(kLead);
    // `left` is a separate copy, so writing the `second_ts` property during the count changes the
    // number shown but not how many seconds are waited. A start of 0 skips the loop and goes
    // straight to "End".
    for (int64_t left = second_ts; left > 0; --left) {
        co_await engine::wait(1);
        --second_ts;
    }
    anim_->play("End");
}

void TSTimer::validate(std::vector<std::string>& errors) const {
    require_animations(*this, kAnim, {"Start", "Idle", "End"}, errors);
}

}  // namespace game
