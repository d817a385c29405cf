/*
 * Starts and ends the zoom by comparing the run state with the current animation on each tick.
 * RunStart leads to RunIdle through the finished signal, and end_run leads to RunEnd.
 */
#include "game/player/RunZoom.h"

#include "engine/core/SceneTree.h"
#include "game/player/UiGate.h"

namespace game {

namespace {
const engine::Vec2 kRunOut{0.2f, 0.2f};
}

ENGINE_REGISTER(RunZoom) {}

void RunZoom::ready() {
    animation_finished.connect(this, [this](const engine::VariantList& a) {
        const General* g = General::find(*tree());
        if (!g || a.empty() || a[0].as_string() != "RunStart") return;
        // Holds the zoomed-out view; an end that waited for this starts right after and wins.
        key("RunIdle", g->camera_scale + kRunOut, g->camera_scale + kRunOut);
        play("RunIdle");
    });
}

// Keys 0 and 1 are the start and end zoom: scale 1.5 gives 1.5 to 1.7 for RunStart.
void RunZoom::key(const char* name, engine::Vec2 from, engine::Vec2 to) {
    engine::Animation* a = animation(name);
    if (!a || a->track_count() == 0) return;
    a->track(0).set_key_value(0, from);
    a->track(0).set_key_value(1, to);
}

void RunZoom::physics_process(double delta) {
    const General* g = general_.of(*this);
    if (g && player_gate_open(*g) && !g->player_attack_activate && !g->blocked && !g->attacked) {
        const bool run_playing = current_animation().find("Run") != std::string::npos;
        const bool moving = g->velocity_player != engine::Vec2{};
        if (g->run_activate && !run_playing && moving) {
            key("RunStart", g->camera_scale, g->camera_scale + kRunOut);
            play("RunStart");
        } else if (run_playing && (!g->run_activate || !moving) && !ending_) {
            end_run();
        }
    }
    // Outside the gate check, so an animation already started keeps advancing while the gate is
    // closed.
    AnimationPlayer::physics_process(delta);
}

// Lets RunStart finish first, so the zoom does not jump. Meanwhile ending_ stops later ticks from
// starting a second wait.
engine::Task<> RunZoom::end_run() {
    ending_ = true;
    if (current_animation() == "RunStart") co_await animation_finished;
    ending_ = false;
    const General* g = General::find(*tree());
    if (!g) co_return;
    key("RunEnd", g->camera_scale + kRunOut, g->camera_scale);
    play("RunEnd");
}

}  // namespace game
