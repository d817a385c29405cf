#pragma once
// The player character: one kinematic body in every play scene, with its body
// sprite, the Zezid beside it, their sound players and the marker points other
// scripts read. Its state lives in General's fields; it writes its position
// and facing there every tick. The script is split by concern:
//   GGPlayer.cpp          start-up, the frame and fixed-rate loops, lookups
//   GGPlayerMovement.cpp  walking, turning, the five dashes, warnings to the enemy
//   GGPlayerReactions.cpp block, knockback, blows, freezes and the boss's cutscenes
//   GGPlayerCombo.cpp     Zezid summon and dismiss, the combo chain, animation ends
//   GGPlayerFight.cpp     barrage loops, hit-area groups, bounds, the arena-only steps
//   GGPlayerServices.cpp  touch sensors, dialog request, healing and small entries
//   items/                the held item's use and the spin trial
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/SceneId.h"
#include "engine/core/Task.h"
#include "engine/core/Variant.h"
#include "engine/physics/KinematicBody.h"

namespace engine {
class AnimationPlayer;
class Area;
class AudioStreamPlayer;
class Camera;
class CollisionShape;
class Sprite;
class Timer;
}  // namespace engine

namespace game {

class Enemy;
class General;

class GGPlayer final : public engine::KinematicBody {
    ENGINE_CLASS(GGPlayer, engine::KinematicBody)
public:
    GGPlayer();

    void enter_tree() override;
    void ready() override;
    void physics_process(double delta) override;
    void process(double delta) override;
    void validate(std::vector<std::string>& errors) const override;

    // Exported: the walking speed in speed numbers (10000 walks 166.7 px/s).
    double speed = 10000;

    // "WITH" while an item is in hand, else "BEZ": the idle and move suffix.
    std::string is_item_in_arm = "BEZ";
    // A summon or dismiss animation of the Zezid runs.
    bool stand_activate_activated = false;
    // The node's position when the current Zezid step began.
    engine::Vec2 position_first;
    // Distances to the four bounds (only x of the first two, y of the last two
    // mean anything), of the player and of the enemy.
    engine::Vec2 dist_l, dist_r, dist_t, dist_b;
    engine::Vec2 dist_enemy_l, dist_enemy_r, dist_enemy_t, dist_enemy_b;
    // The spin lesson's counters, zeroed when a try runs out.
    int64_t attemp_lesson_spin_count = 0;
    int64_t false_spin_count = 0;
    int64_t true_spin_count = 0;
    // Where Zezid 9's hole was last placed: its nail starts there.
    engine::Vec2 garrowin_3_hole_position;

    // ---- Loop helpers (GGPlayer.cpp) -----------------------------------------
    void stand_quest_check();

    // ---- Movement and dash (GGPlayerMovement.cpp) ----------------------------
    void movement(double delta);
    void slide_moves_made_since_last_tick();
    void on_dash_activate();
    void dash(const std::string& type);
    void dash_start_kd();
    void povorot_check(bool check_on_direct);
    void position_back();
    void preduprejenie_for_enemy_before_attack();
    void preduprejenie_for_enemy_before_bullet();

    // ---- Block, reactions and cutscenes (GGPlayerReactions.cpp) ---------------
    void block();
    void enemy_empty_attack();
    void time_stop_player();
    void player_block_timer_end();
    void rage_mod_cutscene();
    void death_varkon_cutscene();
    void player_visible();
    void player_invisible();

    // ---- Zezid and combo (GGPlayerCombo.cpp) ----------------------------------
    void on_stand_activate();
    void stand_activate();
    void stand_set_texture();
    void on_attack_activate();
    void on_attack_activate_big();
    void stand_attack_anim(const std::string& anim_name);
    void barrage_start(const std::string& anim_name);
    void attack_combo_dostup();
    void attack_stop();
    void dash_attack_end();
    void end_anim_check();
    void start_kd_default_attack(bool is_strength);
    void stand_animation();
    void move_stand_anim();

    // ---- Barrages, hit areas and bounds (GGPlayerFight.cpp) -------------------
    void fight_all_check();

    // ---- Shots (GGPlayerShots.cpp) --------------------------------------------
    // What leaves by `attack_type` and the current Zezid (1, 1.5, 2, 3, 4; -1
    // the technique's ball); a pair that names nothing fires nothing.
    void attack_bullet(double attack_type);

    // ---- Sensors and services (GGPlayerServices.cpp) --------------------------
    // The talk button: acts on what the player stands at (collision_npc).
    void on_dialog_activate();
    void dialog_create(const engine::Variant& ans1, const engine::Variant& ans2,
                       const engine::Variant& ans3, const engine::Variant& ans4,
                       const engine::Variant& ans5, const std::string& text,
                       const std::string& name, const std::string& eng_name);
    void health_up(double amount);
    void thanks_panel_activate();
    void on_item_activate();
    void item_activate(const std::string& index);
    void arrow_activated() {}
    void nail_plus() {}
    void hollan_dialog();
    void false_lesson_timer_end();
    void time_boost_health_up();

    // What tests and the scene read.
    engine::AnimationPlayer* body_animations() const { return body_anim_; }
    engine::AnimationPlayer* stand_animations() const { return stand_anim_; }

private:
    friend class HeldItemUse;
    friend class SpinTrial;

    bool children_complete() const;
    // Lookups in the current scene; any of them may be missing.
    engine::Node* scene_root() const;
    const std::string& scene_name() const;
    bool in_arena() const;
    Enemy* enemy() const;
    engine::AnimationPlayer* fight_animations() const;
    engine::AnimationPlayer* effect_animations() const;
    engine::Node* effects_parent() const;
    // A scene instanced under `parent` (effects_parent when null), set up by
    // `configure` before it enters the tree; null when it cannot be made.
    engine::Node* spawn(const engine::SceneId& scene, engine::Node* parent = nullptr,
                        const std::function<void(engine::Node&)>& configure = {}) const;

    // Animation and scene names are tested by their parts ("Move", "_Mid", "Arena").
    static bool has(const std::string& text, std::string_view part) {
        return text.find(part) != std::string::npos;
    }
    // The player's gate of panels and cutscenes (mini-games count unless told).
    bool ui_gate_open(bool with_mini_game = true) const;
    bool facing_left() const;
    void mirror();
    bool nail_stand() const;
    bool nail_ready() const;
    // Spends the first ready nail, or says there is none.
    bool spend_nail();
    static void play_sound(engine::AnimationPlayer* player, const std::string& name);
    void stop_zezid_sounds();
    void defer_item_box(bool enabled);
    void restart_freeze(double seconds);

    // Loop steps (GGPlayer.cpp).
    void start_up();
    void publish_positions();
    void measure_bounds();
    void arena_steps(double delta);
    void regeneration();

    // Movement and dash internals.
    engine::Vec2 lunge_end(engine::Vec2 from, const std::string& direction, float length,
                           float threshold) const;
    std::string dash_direction() const;
    bool write_lunge(engine::AnimationPlayer& fa, const std::string& anim, engine::Vec2 to);
    engine::Task<> default_dash();
    engine::Task<> ts_dash();
    // The attack lunge the way the player faces; null when it cannot play.
    engine::AnimationPlayer* lunge_forward(float length, float threshold);
    void attack_dash();
    engine::Task<> attack_big_dash();
    engine::Task<> mini_dash();
    void on_ghost_timeout();

    // Reactions internals.
    engine::Task<> block_hold();
    void on_fight_animation_started(const std::string& name);
    void on_fight_animation_finished(const std::string& name);
    void hit_reaction_look();
    void zezid_back_if_attacking();
    void cutscene_reset();
    engine::Task<> time_stop_release(uint64_t generation);
    engine::Task<> rage_mod_steps();
    engine::Task<> death_varkon_steps();

    // Combo internals.
    engine::Task<> combo_step(std::string anim_name);
    void on_stand_animation_finished(const std::string& name);
    void play_stand_idle();
    void settle_stand_switch();
    void attack_entry(bool big);
    void attack_with_zezid(bool big);
    bool zezid_can_attack() const;
    bool body_can_attack() const;

    // Fight internals.
    void barrage_loops();
    void damage_groups();
    void clamp_to_bounds();
    void place_marks();
    void foresight_symbol(double delta);
    void hollan_check(double delta);
    engine::Task<> hollan_steps();

    // Sensors.
    void on_item_box_entered(engine::Node* other);
    void on_item_box_exited(engine::Node* other);

    General* g_ = nullptr;
    engine::Random random_;

    engine::Node2D* ysort_ = nullptr;
    engine::Sprite* body_ = nullptr;
    engine::AnimationPlayer* body_anim_ = nullptr;
    engine::Area* attack_area_ = nullptr;
    engine::CollisionShape* attack_shape_ = nullptr;
    engine::Node2D* zezid_ = nullptr;
    engine::Sprite* stand_sprite_ = nullptr;
    engine::Sprite* stand_idle_pose_ = nullptr;
    engine::AnimationPlayer* stand_anim_ = nullptr;
    engine::Area* stand_area_ = nullptr;
    engine::CollisionShape* stand_shape_ = nullptr;
    engine::Camera* anchor_ = nullptr;
    engine::Node2D* item_holder_ = nullptr;
    engine::Area* item_box_ = nullptr;
    engine::CollisionShape* item_box_shape_ = nullptr;
    engine::Area* ysort_sensor_ = nullptr;
    engine::Node2D* collision_check_ = nullptr;
    engine::Node2D* hit_box_ = nullptr;
    engine::Node2D* bullet_create_ = nullptr;
    engine::Node2D* warning_position_ = nullptr;
    std::array<engine::Node2D*, 4> navigation_{};  // LT, RT, LB, RB
    engine::Sprite* coin_mark_ = nullptr;
    engine::Node2D* tree_spawn_ = nullptr;
    engine::Sprite* tree_mark_ = nullptr;
    engine::Node2D* hollan_ = nullptr;
    engine::AnimationPlayer* hollan_anim_ = nullptr;
    engine::Node2D* hollan_text_ = nullptr;
    engine::Timer* ghost_timer_ = nullptr;
    engine::AnimationPlayer* barrage_sound_ = nullptr;
    engine::AudioStreamPlayer* barrage_audio_ = nullptr;
    engine::AnimationPlayer* effect_sound_ = nullptr;
    engine::AudioStreamPlayer* effect_audio_ = nullptr;
    engine::AnimationPlayer* attack_sound_ = nullptr;
    engine::AnimationPlayer* dash_sound_ = nullptr;
    engine::AnimationPlayer* summon_sound_ = nullptr;
    engine::AnimationPlayer* strength_sound_ = nullptr;
    engine::AnimationPlayer* damage_sound_ = nullptr;
    engine::AudioStreamPlayer* walk_ = nullptr;

    engine::Timer* dash_kuldown_ = nullptr;
    engine::Timer* health_boost_timer_ = nullptr;
    engine::Timer* player_block_all_timer_ = nullptr;

    double barrage_accumulator_ = 0;
    // Where the body stood after the last tick: a move made since (a dash's
    // keys, a teleport) is replayed from here so walls stop it.
    std::optional<engine::Vec2> settled_;
    double foresight_accumulator_ = 0;
    double hollan_accumulator_ = 0;
    // The boss's time stop holds both animation players at speed 0; each new
    // stop starts the hold over, so only the latest one's end lets go.
    uint64_t time_stop_generation_ = 0;
    bool time_stop_frozen_ = false;
};

}  // namespace game
