/*
 * Keeps the screen effects in step with General's `time_erase` and `time_stop` flags. The current
 * animation's name serves as the state: each fixed tick compares it with the flags and starts an
 * opening or closing animation, and `finished` moves an opening on to the one held while the power
 * lasts. Renaming an animation therefore changes the logic as well as the scene data.
 */
#include "game/player/abilities/GeneralEffectAnimaion.h"

#include "engine/core/SceneTree.h"
#include "engine/scene/SceneLibrary.h"
#include "game/player/abilities/ZezidFacts.h"
#include "game/state/AnimationContract.h"
#include "game/state/General.h"
#include "game/state/SceneNames.h"

namespace game {

namespace {
const engine::Vec2 kZoomOut{0.5f, 0.5f};

bool has(const std::string& s, const char* part) {
    return s.find(part) != std::string::npos;
}

// One shot, so the stun timer runs out once instead of repeating; without a timer nothing is
// stunned.
void stun_enemy(General& g, double seconds) {
    if (engine::Timer* t = g.glush_enemy_timer.get()) {
        t->one_shot = true;
        t->start(seconds);
    }
}
}  // namespace

ENGINE_REGISTER(GeneralEffectAnimaion) {}

void GeneralEffectAnimaion::ready() {
    AnimationPlayer::ready();
    animation_finished.connect(this, [this](const engine::VariantList& args) {
        if (!args.empty()) finished(args[0].as_string());
    });
}

void GeneralEffectAnimaion::physics_process(double) {
    if (General* g = General::find(*this)) {
        time_erase(*g);
        time_stop(*g);
    }
}

void GeneralEffectAnimaion::process(double delta) {
    // The fixed-tick override holds only the rules and does not call the base, so the base's step
    // runs from here with this callback's delta.
    AnimationPlayer::physics_process(delta);
}

void GeneralEffectAnimaion::time_erase(General& g) {
    const std::string& now = current_animation();
    // TimeEraseEnd matches too, so an erase switched on while it is current starts nothing yet.
    if (g.time_erase && !has(now, "TimeErase")) {
        play("TimeEraseStart");
        overlay_after(kOverlayDelay);
    } else if (!g.time_erase && (now == "TimeEraseMid" || now == "TimeEraseStart")) {
        add_overlay();
        play("TimeEraseEnd");
        stun_enemy(g, kStunAfterTimeErase);
    }
}

void GeneralEffectAnimaion::time_stop(General& g) {
    const std::string& now = current_animation();
    const bool long_stop = g.stand_number == zezid::PlonkarosFrobbinum;
    // The long stop opens with GorvashZoom but goes on to KelvaneTSIdle, so both names must count,
    // or the zoom would restart every tick.
    const bool zooming = has(now, "Kelvane") || (long_stop && has(now, "Gorvash"));
    if (g.time_stop && !zooming) {
        const char* zoom = long_stop ? "GorvashZoom" : "KelvaneZoom";
        const engine::Vec2 at = g.camera_scale;
        // The zoom leaves from the camera setting and returns to it: a scale of 2 gives the keys
        // 2, 2.5, 2.5 and 2.
        zoom_keys(zoom, {at, at + kZoomOut, at + kZoomOut, at});
        play(zoom);
        // `finished` lifts this block when the zoom ends with the stop still on.
        g.player_block_all = true;
    } else if (!g.time_stop && now == "KelvaneTSIdle") {
        // Only the first key is rewritten; later ones keep their scene values.
        zoom_keys("KelvaneZoomEnd", {g.camera_scale});
        play("KelvaneZoomEnd");
        stun_enemy(g, kStunAfterTimeStop);
    }
}

void GeneralEffectAnimaion::finished(const std::string& name) {
    General* g = General::find(*this);
    if (name == "TimeEraseStart") {
        play("TimeEraseMid");
    } else if ((name == "KelvaneZoom" || name == "GorvashZoom") && g && g->time_stop) {
        g->player_block_all = false;
        // Both zooms lead to this one idle, keyed to the present camera setting, and its name is
        // what `time_stop` looks for to play the closing zoom.
        zoom_keys("KelvaneTSIdle", {g->camera_scale});
        play("KelvaneTSIdle");
    }
}

engine::Task<> GeneralEffectAnimaion::overlay_after(double seconds) {
    co_await engine::wait(seconds);
    add_overlay();
}

void GeneralEffectAnimaion::add_overlay() {
    // The overlay hangs from the parent's parent, beside the node that holds this player.
    engine::Node* root = parent() ? parent()->parent() : nullptr;
    if (!root) return;
    if (auto overlay = engine::SceneLibrary::instantiate(scenes::kDunmerrowEffectTimeErase.path))
        root->add_child(std::move(overlay));
}

void GeneralEffectAnimaion::zoom_keys(const char* name,
                                      std::initializer_list<engine::Vec2> values) {
    engine::Animation* a = animation(name);
    if (!a || a->track_count() == 0) return;
    size_t key = 0;
    for (const engine::Vec2& v : values)
        if (key < a->track(0).key_count()) a->track(0).set_key_value(key++, v);
}

void GeneralEffectAnimaion::validate(std::vector<std::string>& errors) const {
    AnimationPlayer::validate(errors);
    require_animations(this, "GeneralEffectAnimaion",
                       {"KelvaneZoom", "GorvashZoom", "KelvaneTSIdle", "KelvaneZoomEnd",
                        "TimeEraseStart", "TimeEraseMid", "TimeEraseEnd", "RESET", "KelvaneDash"},
                       errors);
}

}  // namespace game
