#pragma once
// The night boss: the enemy combat core with its own decision loop, moves,
// Zezid attacks, time stop, rage and death. The script is split by concern:
//   VarkonEnemy.cpp          start-up and the per-tick loop
//   VarkonEnemyCombo.cpp     the chance tables, the combo run, far-range choice
//   VarkonEnemyMoves.cpp     the dash kinds, keyed-move callbacks, counter-combo
//   VarkonEnemyAttacks.cpp   attacks 1 to 5, the Zezid chain, hits on the player
//   VarkonEnemyTimeStop.cpp  its own time stop with the knife rings and roller
//   VarkonEnemyRage.cpp      rage below half health
//   VarkonEnemyEnd.cpp       the end of the fight, death cutscene and rewards
#include <string>
#include <vector>

#include "game/enemies/EnemyCore.h"

namespace engine {
class Camera;
}  // namespace engine

namespace game {

class VarkonEnemy final : public EnemyCore {
    ENGINE_CLASS(VarkonEnemy, EnemyCore)
public:
    VarkonEnemy();

    void ready() override;
    void physics_process(double delta) override;

    // ---- State, as the rules name it ------------------------------------------
    int64_t speed = 120;
    bool rage_mode = false;
    bool rage_mod_cutscene_activated = false;
    bool death_cutscene_activated = false;
    // The rage or the death cutscene runs (the time-stop zoom leaves its flag alone).
    bool cutscene_running = false;
    bool time_stop = false;  // its own time stop
    bool combo_dostup = true;
    bool barrage_activate = false;
    double barrage_passed = 0;
    int64_t attack_id_start = 0;
    std::vector<int64_t> attack_starter_chance{1, 1, 1};
    std::vector<int64_t> attack_array_chance{1, 1, 1, 1, 1, 5, 1, 1, 1};
    std::vector<int64_t> end_attack_array_chance{3, 4};

    engine::Timer* timer_knifes = nullptr;
    engine::Timer* time_stop_timer = nullptr;
    engine::Timer* attack_kd = nullptr;
    engine::Timer* attack_activate_timer = nullptr;

    // The table pick: k from 0 to n, the entry at k - 1, -1 being the last.
    static int64_t pick(const std::vector<int64_t>& table, int64_t k);
    int64_t draw(const std::vector<int64_t>& table);
    void reset_chance() { attack_array_chance = {1, 1, 1, 1, 1, 5}; }
    void seed_draws(uint64_t seed) { random_.seed(seed); }
    // What a far-range roll r chooses, or 0 for the pause (inputs as the loop reads them).
    int64_t far_choice(double r, double r2, bool knife_free, bool time_stop_free,
                       bool near_wall) const;

    // ---- Moves (VarkonEnemyMoves.cpp) -----------------------------------------
    bool dash(const std::string& kind) override;

    // ---- Attacks (VarkonEnemyAttacks.cpp) -------------------------------------
    void attack(int64_t id) override;
    void stand_attack_anim(const std::string& kind);
    void dostup_combo() { combo_dostup = true; }
    void attack_timer_start(double seconds);
    void attack_timer_finish();  // the rules' attack_timer_end
    void barrage_arm_spawn();
    void on_attack_box_entered(engine::Node* area) override;
    void knife_player_attack() override;
    void knife_player_attack_big() override;
    void barrage_arm_player_attack() override;
    void pre_attack() override;
    void pre_bullet() override;
    void player_damage(Amount amount, int64_t knockback, bool breaks) override;

    // ---- Time stop, rage, end -------------------------------------------------
    engine::Task<> time_stop_attack(int64_t id);
    engine::Task<> rage_mod_start();
    engine::Task<> death_cutscene_start();
    void spawn_knife_ring_knife(float radius, int i);

    engine::AnimationPlayer* stand_animations() const { return stand_anim_; }
    engine::Node2D* zezid() const { return zezid_; }

protected:
    std::string hit_animation(std::string_view core_name) const override;
    void hit_without_knockback() override;
    void series_cancels_attack() override;
    void end_own_attack() override;
    void on_fight_animation_started(const std::string& name) override;
    void on_fight_animation_finished(const std::string& name) override;

private:
    std::string look(const char* name) const {
        return rage_mode ? std::string(name) + "High" : name;
    }
    double distance_to(engine::Vec2 p) const;
    bool free_of_moves() const;
    engine::Task<> tick_work(double delta);
    void tick_head(double delta);
    void tick_tail();
    void decide();
    bool close_range() const;
    bool far_range() const;
    void far_roll();
    void walk();
    void turn();
    void teleport_far();
    void end_tests();

    engine::Task<> combo_run(int64_t length, bool counter);
    bool step_test(bool counter) const;
    engine::Task<> attack_steps(int64_t id);
    engine::Task<> knife_throw();
    engine::Task<> warned_blow(int64_t id);
    engine::Task<> barrage_run();
    engine::Task<> rage_bleed();
    void end_barrage();
    void warn(std::string_view scene);
    void cancel_zezid_attack();
    void on_stand_finished(const std::string& name);
    engine::Task<> chain_after(std::string kind);
    engine::Task<> counter_combo();
    engine::Task<> dash_after_knockback(std::string kind);
    bool own_move(const std::string& kind);
    engine::Task<> stagger_end();
    bool answer_gate() const;
    void teleport(engine::Vec2 to, double freeze);
    void play_effect(const char* name);
    void play_sound(const char* name);
    void cancel_everything();

    engine::Task<> win(bool both_down);
    void lose();
    void pay_rewards();
    engine::Task<> player_loss(double amount, bool whole, bool breaks);

    engine::AnimationPlayer* stand_anim_ = nullptr;
    engine::Node2D* zezid_ = nullptr;
    engine::AudioStreamPlayer* barrage_sound_ = nullptr;
    engine::Camera* ts_camera_ = nullptr;
    bool waiting_release_ = false;
};

}  // namespace game
