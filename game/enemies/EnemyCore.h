#pragma once
// The combat core every enemy carries: the hit intake by damage group, the
// damage arithmetic with its statuses, the keyed moves, the blows on the
// player and the real methods of the Enemy interface. A kind of enemy gives
// its differences as an EnemyPolicy, and overrides the hooks below where a
// whole procedure differs. The script is split by concern:
//   EnemyCore.cpp          start-up, scene parts, the per-tick upkeep
//   EnemyCoreIntake.cpp    the hurt boxes and the rows of the hit table
//   EnemyCoreDamage.cpp    damage functions, losses, statuses, damage numbers
//   EnemyCoreMoves.cpp     dashes, keyed-move callbacks, after-images, the turn
//   EnemyCoreBlows.cpp     attack steps, the attack box, blows and knockbacks
//   EnemyCoreInterface.cpp reactions, freezes and special hits
//
// The enemy's parts stand under its child `Frame` (the scene
// Scenes/EnemyFrame, whose look each enemy overrides); the arena around it
// gives YSorting/FightAnimations, YSorting/PlayerFightAnimations and the player.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Task.h"
#include "engine/core/TimerRef.h"
#include "game/enemies/Amount.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyPolicy.h"
#include "game/enemies/HitTable.h"
#include "game/state/KeptNode.h"

namespace engine {
class AnimationPlayer;
class Area;
class AudioStreamPlayer;
class CollisionShape;
class Node2D;
class ProgressBar;
class Sprite;
class Timer;
class Control;
}  // namespace engine

namespace game {

class General;

class EnemyCore : public Enemy {
    ENGINE_CLASS(EnemyCore, Enemy)
public:
    explicit EnemyCore(const EnemyPolicy& policy);

    void ready() override;
    void physics_process(double delta) override;

    const EnemyPolicy& policy() const { return *policy_; }
    const HitTable& hit_table() const { return table_; }

    // ---- The enemy's state, as the rules name it ------------------------------
    int64_t id = 1;  // its row of the enemy table, plus 1
    double health = 0;
    double max_hp = 0;
    std::string direct_text = "Right";
    bool attacked = false;  // being hit
    bool dashed = false;
    bool block_activate = false;
    bool warning_activate = false;
    bool attack_act = false;
    bool combo_enabled = false;
    int64_t attack_id = 0;
    bool activate_angry = true;
    // A damage series runs (the rules' flag `passive_damage`).
    bool passive_damage_running = false;
    bool signal_to_stop_passive_damage = false;
    // The six offsets to the bounds, refreshed every tick.
    engine::Vec2 dist_l, dist_r, dist_enemy_l, dist_enemy_r, dist_enemy_t, dist_enemy_b;

    engine::Timer* kooldown_timer = nullptr;
    engine::Timer* enemy_block_timer = nullptr;  // the freeze
    engine::Timer* evasiv_timer = nullptr;
    engine::Timer* attack_timer_end = nullptr;  // the 0.3 s hit recovery
    engine::Timer* ghost_timer = nullptr;       // Ghost_Effect
    // The burn's and the cold's end timers; the rules give them the names of
    // the operations that end their statuses (fire_end_timer, cold_end_timer).
    engine::Timer* burn_timer() const { return burn_timer_; }
    engine::Timer* cold_timer() const { return cold_timer_; }

    // ---- Hit intake (EnemyCoreIntake.cpp) -------------------------------------
    void on_hurt_box_entered(engine::Node* area, HurtBox box);

    // ---- Damage and statuses (EnemyCoreDamage.cpp) ----------------------------
    // None is awaited by its callers: each runs on across its waits.
    engine::Task<> default_damage(Amount amount, int64_t knockback, bool direction, bool breaks);
    engine::Task<> jump_damage(Amount amount, bool direction);
    engine::Task<> garpun_damage(Amount amount, bool direction);
    // The wind throw; the training dummy's rules call it mundrel_wind_damage.
    engine::Task<> mundrel_jump_damage(Amount amount, bool direction);
    engine::Task<> chop_damage();
    engine::Task<> passive_damage(double interval, int64_t steps, Amount amount, bool chop);
    engine::Task<> fire_damage(double interval, int64_t steps, Amount amount);
    void fire_end_timer();
    void cold_end_timer();
    engine::Task<> damage_text_spawn();

    // ---- Keyed moves (EnemyCoreMoves.cpp) -------------------------------------
    // Starts one move of an EnemyDashType kind; false when it is refused.
    virtual bool dash(const std::string& kind);
    void povorot_reset();

    // ---- Blows (EnemyCoreBlows.cpp) -------------------------------------------
    virtual void attack(int64_t kind);
    virtual void player_damage(Amount amount, int64_t knockback, bool breaks);
    void damaged_default_eneemy(int64_t distance);
    void combo_enemy_end();
    virtual void on_attack_box_entered(engine::Node* area);
    // Whether a blow touching `area` may land; a blow into foresight ends it instead.
    bool blow_may_land(engine::Node* area);

    // ---- The Enemy interface (EnemyCoreInterface.cpp) -------------------------
    void pre_attack() override;
    void pre_bullet() override;
    void chop_end() override;
    void enemy_timer_start() override;
    void enemy_timer_timestop_ob() override;
    void enemy_timer_timestop_kv() override;
    void enemy_timer_timestop_pf() override;
    void kaboom_cv_enemy() override;
    void ohlushenie_m1_enemy() override;
    void cringe_pf_go() override;
    void knife_player_attack() override;
    virtual void sorvane_end();
    void start_freeze(double seconds);
    void enemy_block_timer_end();
    void start_evasiv_timer(double seconds, bool counted = true);
    void evasiv_end();
    void attack_timer_attacked_end();
    void simvol_spawn();

    // What tests and subclasses read.
    engine::AnimationPlayer* body_animations() const { return body_anim_; }
    engine::AnimationPlayer* fight_animations() const;
    engine::AnimationPlayer* player_fight_animations() const;
    engine::Area* hurt_box() const { return hurt_box_; }
    engine::Area* lower_hurt_box() const { return lower_box_; }
    engine::Area* attack_box() const { return attack_box_; }

protected:
    // Another kind's differences, before the enemy enters the tree.
    void use_policy(const EnemyPolicy& policy);

    // ---- Hooks a kind of enemy overrides --------------------------------------
    // The body animation that plays for one of the core's hit looks ("Hit",
    // "HitBlock", "ChopHit", "ChopHitWithoutArm"); the boss's rage swaps them.
    virtual std::string hit_animation(std::string_view core_name) const;
    // A hit that waited out a time stop or has no knockback: the core stops its
    // own attack and starts the 0.3 s recovery.
    virtual void hit_without_knockback();
    // A hop, pull or throw that does not move the enemy ends the hit at once.
    virtual void hit_without_move();
    // A damage series begins: the core ends its own attack.
    virtual void series_cancels_attack();
    // The foresight dodge ends the enemy's own attack and dash.
    virtual void end_own_attack();

    // The per-tick upkeep that every kind shares; the tick of each kind calls it.
    void core_upkeep();
    void connect_arena();
    void publish();
    void show_status_look();
    void place_status_row();
    void measure_bounds(engine::Vec2 top, engine::Vec2 bottom);
    // The six distances measured now, from the top and bottom bounds the kind uses.
    void refresh_bounds();

    General& g() const { return *g_; }
    engine::Random& random() { return random_; }
    engine::Node* player() const;
    engine::Node* arena_root() const;
    // A scene instanced beside the enemy (or under `where`), set up by
    // `configure` before it enters; null when it cannot be made.
    engine::Node* spawn(std::string_view scene, engine::Node* where,
                        std::optional<engine::Vec2> at = std::nullopt, int z = 0,
                        const std::function<void(engine::Node&)>& configure = {}) const;
    void set_hurt_boxes(bool on);
    void restart_shared(engine::TimerRef& timer, double seconds);
    // Keyed moves: rewrite the keys of one FightAnimations move and play it.
    bool write_keys(const char* animation, const std::vector<engine::Vec2>& keys);
    void play_move(const char* animation);
    float end_along(float from, float room, float distance, float bound, float sign) const;
    void set_ghost_period(double seconds);
    // The callbacks of the arena's keyed moves; the boss answers its own way.
    virtual void on_fight_animation_started(const std::string& name);
    virtual void on_fight_animation_finished(const std::string& name);
    // The player held 0.65 s by a blow, and keyed back (on the spot at 0 px).
    void hold_player();
    void knock_player_back(int64_t distance);
    // A block of 1 to 3 s, held on while the enemy is being hit.
    engine::Task<> block_for_a_while();

    engine::Sprite* body_ = nullptr;
    engine::AnimationPlayer* body_anim_ = nullptr;
    engine::AnimationPlayer* cue_anim_ = nullptr;
    engine::AnimationPlayer* damage_sound_ = nullptr;
    engine::AudioStreamPlayer* punch_sound_ = nullptr;
    engine::AudioStreamPlayer* dash_sound_ = nullptr;
    engine::Area* hurt_box_ = nullptr;
    engine::CollisionShape* hurt_shape_ = nullptr;
    engine::Area* lower_box_ = nullptr;
    engine::CollisionShape* lower_shape_ = nullptr;
    engine::Area* attack_box_ = nullptr;
    engine::CollisionShape* attack_shape_ = nullptr;
    engine::Node2D* damage_marker_ = nullptr;
    engine::Node2D* center_ = nullptr;
    engine::Node2D* knife_marker_ = nullptr;
    engine::AnimationPlayer* status_anim_ = nullptr;
    engine::Node2D* fire_effect_ = nullptr;
    engine::Node2D* cold_effect_ = nullptr;
    engine::ProgressBar* health_bar_ = nullptr;
    engine::Control* status_row_ = nullptr;
    General* g_ = nullptr;
    // The arena's fight animations, read several times a tick (fight_animations()).
    KeptNode<engine::AnimationPlayer> fight_animations_;
    engine::Random random_;

private:
    bool parts_complete() const;
    void wire_shared_timer_ends();

    // Intake internals.
    engine::Task<> run_row(const HitRow* row);
    void run_step(const HitStep& step);
    engine::Node* place_effect(const HitStep& step);

    // Damage internals.
    engine::Task<bool> wait_out_time_stop();
    engine::Task<> moving_damage(std::string_view kind, Amount amount, bool direction);
    bool free_to_be_moved() const;
    double loss(Amount amount, bool waited, bool blocked) const;
    double boost_part(Amount amount) const;
    void land_loss(double loss, bool counts_hit, double counted_loss);
    void start_hit_stun(double seconds);
    void end_time_erase();
    void play_body(std::string_view core_name);

    // Moves internals.
    bool dash_gate_open() const;
    engine::Task<> dash_after_hit(std::string kind);
    bool key_dash(const std::string& kind);
    engine::Task<> knockback_end();
    void on_ghost_timeout();

    // Blows internals.
    bool attack_gate_open() const;
    engine::Task<> knife_throw();
    engine::Task<> finisher();
    bool finisher_free() const;
    void on_player_animation(const std::string& name, bool started);

    // Interface internals.
    bool reaction_gate_open() const;
    engine::Task<> kaboom_steps();
    engine::Task<> seal_symbols();
    engine::Task<> cringe_steps();

    const EnemyPolicy* policy_;
    HitTable table_;
    engine::Timer* burn_timer_ = nullptr;
    engine::Timer* cold_timer_ = nullptr;
    engine::NodeRef<engine::Timer> combo_enemy_connected_;
    bool arena_connected_ = false;
};

}  // namespace game
