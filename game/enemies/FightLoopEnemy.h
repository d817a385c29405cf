#pragma once
// An arena enemy that fights back: the combat core plus the decision loop run
// on every tick (walk toward the player, a melee combo with its finisher, the
// knife roll, facing) and the decision of the fight's end. The regular enemy
// and the bully are this loop with their own FightLoopRules and reward.
#include <cstdint>

#include "game/enemies/EnemyCore.h"

namespace game {

struct FightLoopRules {
    int64_t fewest_blows = 2;
    int64_t most_blows = 5;
    // The walking speed once the player is farther than 250 px.
    double far_speed = 250;
    bool knives = true;
};

class FightLoopEnemy : public EnemyCore {
    ENGINE_CLASS(FightLoopEnemy, EnemyCore)
public:
    FightLoopEnemy(const EnemyPolicy& policy, const FightLoopRules& rules);

    void ready() override;
    void physics_process(double delta) override;

    const FightLoopRules& rules() const { return rules_; }

    double speed = 120;
    engine::Timer* timer_knifes = nullptr;
    double attack_id_start = 0;
    engine::Vec2 position_first;

    // Whether a combo whose end drew r lets the player go rather than end in
    // the finisher, by whether the player blocks at that moment.
    static bool lets_go(double r, bool blocked) { return r <= (blocked ? 0.3 : 0.5); }

    // The draws of the loop, each from the enemy's own seeded random source.
    void seed_draws(uint64_t seed) { random_.seed(seed); }
    int64_t draw_blow_count();
    // r of the combo's end: at most 0.5 (0.3 when the player blocks) lets go.
    double draw_combo_end();
    // r of a knife roll: a throw when 0 < r < 0.3.
    double draw_knife_roll();

protected:
    // What a win gives besides the counters: money, items, the reward text.
    virtual void win_reward() = 0;

private:
    double distance_to_target() const;
    bool melee_gate() const;
    bool knife_gate() const;
    bool blow_free() const;
    void decide();
    void walk();
    void face();
    void fight_end();
    void win();
    void lose();
    void end_combo();
    engine::Task<> combo();

    FightLoopRules rules_;
};

}  // namespace game
