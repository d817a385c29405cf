// The boss's own time stop: a 1 s warning, then 13 s in which only the boss
// moves; with the knife rings round the player, or the roller that falls on it.
#include <cmath>
#include <numbers>

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Names.h"
#include "engine/core/Timer.h"
#include "engine/render/Node2D.h"
#include "game/boss/BossNames.h"
#include "game/boss/VarkonEnemy.h"
#include "game/enemies/EnemyNames.h"
#include "game/state/General.h"
#include "game/state/GeneralMusicPlayer.h"

namespace game {

using engine::Vec2;

namespace {

const engine::MethodName kTimeStopPlayer{"time_stop_player", {"GGPlayer"}};

void pause_music(const engine::SceneTree* tree, bool paused) {
    if (!tree) return;
    if (auto* music = GeneralMusicPlayer::find(*tree)) music->set_stream_paused(paused);
}

}  // namespace

// The id picks the attack: 6 is the plain stop, 9 the knife rings, any other the roller. From the
// freeze on, the waits add up to 12 + 1 = 13 s for the plain stop and 4.5 + 0.5 + 0.5 + 6.5 + 1 =
// 13 s for the roller.
engine::Task<> VarkonEnemy::time_stop_attack(int64_t id) {
    General& g = *g_;
    g.player_block_attack = true;
    body_anim_->play(look("Idle"));
    warn(boss_scene::kWarningTCAttack);
    co_await engine::wait(1.0);
    warning_activate = false;
    play_sound("TESSIVAR");
    pause_music(tree(), true);
    barrage_activate = false;
    // dash refuses while time_erase or warning_activate is set, so both must be off before the
    // BigBackDash below.
    g.time_erase = false;
    g.enemy_time_scale = 1;
    g.sorvane_enabled = false;
    attack_timer_finish();
    attack_id = id;
    const bool refused = g.enemy_cutscene_activate || g.time_stop || g.enemy_block_all ||
                         g.time_erase || g.enemy_time_stop;
    if (!refused) {
        time_stop = true;
        if (id == 6) {
            start_freeze(4);
            kTimeStopPlayer(player());
            co_await engine::wait(12.0);
        } else {
            start_freeze(4.5);
            kTimeStopPlayer(player());
            co_await engine::wait(4.5);
            dash("BigBackDash");
            co_await engine::wait(0.5);
            if (id == 9) {
                start_freeze(12);
                // Sixty knives at 0.1 s apart take 6 s, the rings filling from the inside outward.
                for (const float radius : {200.0f, 250.0f, 300.0f})
                    for (int i = 0; i < 20; ++i) {
                        spawn_knife_ring_knife(radius, i);
                        co_await engine::wait(0.1);
                    }
                play_sound("VarkonKnife");
                co_await engine::wait(0.5);
            } else {
                start_freeze(13);
                spawn(boss_scene::kBrallochShadow, parent(), g_->player_pos, 0);
                co_await engine::wait(0.5);
                spawn(boss_scene::kBrallochVarkon, parent(), g_->player_pos - Vec2{0, 9000}, 0);
                co_await engine::wait(6.5);
            }
        }
        play_sound("TESSIVAREND");
        co_await engine::wait(1.0);
        time_stop = false;
    }
    g_->player_block_attack = false;
    // A refused stop gets here too, and its music was paused before the test. While g.time_stop is
    // set the music stays paused.
    if (!g_->time_stop) pause_music(tree(), false);
}

void VarkonEnemy::spawn_knife_ring_knife(float radius, int i) {
    const Vec2 centre = g_->player_pos - Vec2{0, 55};
    // Twenty steps of 18 degrees each. At i = 5 the angle is 90 degrees: the knife stands straight
    // below the centre, v is (0, -1), and it points up at the centre.
    const float angle = float(i) * 2.0f * std::numbers::pi_v<float> / 20.0f;
    const Vec2 at = centre + Vec2{radius * std::cos(angle), radius * std::sin(angle)};
    const Vec2 to = centre - at;
    const float len = std::hypot(to.x, to.y);
    const Vec2 v = len > 0 ? to * (1.0f / len) : Vec2{};
    // spawn runs this before the knife enters the tree, so its direction is set by then. v is
    // captured by value.
    spawn(effect_scene::kKnife, parent(), at, 1, [v](engine::Node& knife) {
        knife.set("is_big_count", true);
        knife.set("velocity", v);
        if (auto* n = dynamic_cast<engine::Node2D*>(&knife)) n->set_rotation(std::atan2(v.y, v.x));
    });
}

}  // namespace game
