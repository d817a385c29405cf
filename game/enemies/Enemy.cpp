/*
 * Registers the calls of the enemy interface by name, so that they can be reached without knowing
 * the enemy's class.
 */
#include "game/enemies/Enemy.h"

namespace game {

ENGINE_REGISTER(Enemy) {
    // These are pointers to virtual methods: a call through one runs the override of the enemy's
    // real class, so a subclass need not register it again.
    cls.method("pre_attack", &Enemy::pre_attack);
    cls.method("pre_bullet", &Enemy::pre_bullet);
    cls.method("chop_end", &Enemy::chop_end);
    cls.method("enemy_timer_start", &Enemy::enemy_timer_start);
    cls.method("enemy_timer_timestop_ob", &Enemy::enemy_timer_timestop_ob);
    cls.method("enemy_timer_timestop_kv", &Enemy::enemy_timer_timestop_kv);
    cls.method("enemy_timer_timestop_pf", &Enemy::enemy_timer_timestop_pf);
    cls.method("kaboom_cv_enemy", &Enemy::kaboom_cv_enemy);
    cls.method("ohlushenie_m1_enemy", &Enemy::ohlushenie_m1_enemy);
    cls.method("cringe_pf_go", &Enemy::cringe_pf_go);
    cls.method("knife_player_attack", &Enemy::knife_player_attack);
    cls.method("knife_player_attack_big", &Enemy::knife_player_attack_big);
    cls.method("barrage_arm_player_attack", &Enemy::barrage_arm_player_attack);
}

}  // namespace game
