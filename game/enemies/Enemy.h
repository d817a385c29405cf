#pragma once
// The enemy at YSorting/Enemy of an arena, as the player and the ability
// buttons reach it. Every method does nothing here, so an enemy that answers
// only some of them (the training dummy throws no knives) still behaves as the
// rules say for the rest: a call it lacks is a call that does nothing.
#include "engine/physics/KinematicBody.h"

namespace game {

class Enemy : public engine::KinematicBody {
    ENGINE_CLASS(Enemy, engine::KinematicBody)
public:
    // A melee blow or a shot of the player is coming: the enemy's chance to block or dodge.
    virtual void pre_attack() {}
    virtual void pre_bullet() {}
    // The end of the chop step of the player's Zezid.
    virtual void chop_end() {}
    // Freezes: the chop's second, and the three time stops.
    virtual void enemy_timer_start() {}
    virtual void enemy_timer_timestop_ob() {}
    virtual void enemy_timer_timestop_kv() {}
    virtual void enemy_timer_timestop_pf() {}
    virtual void kaboom_cv_enemy() {}
    virtual void ohlushenie_m1_enemy() {}
    virtual void cringe_pf_go() {}
    // One of the enemy's own knives or fists reached the player.
    virtual void knife_player_attack() {}
    virtual void knife_player_attack_big() {}
    virtual void barrage_arm_player_attack() {}
};

}  // namespace game
