/*
 * Publishes the enemy's position on each physics tick and lands blows on the player through the
 * shared General. A blow starts the hold timer, takes health, and ends in either the empty blow or
 * a knockback, whose keys are written into the animation just before it plays. The player and the
 * animation player are looked up as siblings of this node.
 */
#include "tests/support/StubEnemy.h"

#include <cmath>

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Timer.h"
#include "game/state/General.h"
#include "tests/support/CallExisting.h"

namespace test {

ENGINE_REGISTER(StubEnemy) {
    cls.method("player_damage", &StubEnemy::player_damage);
}

void StubEnemy::physics_process(double) {
    game::General& g = *game::General::find(*tree());
    g.enemy_position = global_position();
}

void StubEnemy::player_damage(double amount_hp, int64_t amount_dist, bool block_destroy) {
    game::General& g = *game::General::find(*tree());
    engine::Timer* hold = g.combo_enemy_timer.get();
    // hold_timer_ remembers the timer already connected, so repeated blows add no second handler,
    // while a new timer gets its own.
    if (hold && hold_timer_.get() != hold) {
        hold->timeout.connect(this, [&g] {
            if (g.heart_points > 0 || g.enemy_health > 0) g.player_block_all = false;
        });
        hold_timer_ = hold->ref();
    }
    hold->one_shot = true;
    game::General::attach_timer(g.combo_enemy_timer, *this);
    hold->start(0.65);
    double loss = amount_hp;
    // A block halves the loss, rounded down: 25 becomes 12.
    if (g.blocked) loss = std::floor(amount_hp / 2);
    // The loss was halved above, so a broken block still softens this blow, but the push doubles:
    // 40 becomes 80.
    if (g.blocked && block_destroy) {
        g.blocked = false;
        g.block_glush->one_shot = true;
        g.block_glush.start(5);
        amount_dist *= 2;
    }
    g.heart_points -= loss;
    g.damage_for_player_counts += loss;
    // Health is already taken here; a blow without distance skips only the knockback.
    if (amount_dist <= 0) {
        call_existing(get_node("../GGPlayer"), "enemy_empty_attack");
        return;
    }
    auto* fa = get_node_as<engine::AnimationPlayer>("../PlayerFightAnimations");
    const bool left = g.enemy_direct == "Left";
    const float d = float(amount_dist);
    engine::Vec2 to = g.player_pos + engine::Vec2{left ? -d : d, 0};
    // The push ends at least 35 inside the border. With the player at x 100, the left border at 40
    // and d = 50, 60 < 85, so the target is 75 instead of 50.
    if (left && g.player_pos.x - g.left_block_position.x < d + 35)
        to.x = g.left_block_position.x + 35;
    if (!left && g.right_block_position.x - g.player_pos.x < d + 35)
        to.x = g.right_block_position.x - 35;
    // The track must already hold keys 0 and 1; they are overwritten so the slide starts where the
    // player stands now.
    engine::AnimationTrack& keys = fa->animation("PlayerDamage")->track(0);
    keys.set_key_value(0, g.player_pos);
    keys.set_key_value(1, to);
    fa->play("PlayerDamage");
}

}  // namespace test
