/*
 * Sets the bully's rules for the shared fight loop and pays out its win: the money without
 * condition, the briefcase on a roll.
 */
#include "game/enemies/BullingEnemy.h"

#include "engine/core/Names.h"
#include "game/state/General.h"

namespace game {

ENGINE_REGISTER(BullingEnemy) {}

namespace {
constexpr int64_t kBriefcase = 26;  // ItemIndex
}  // namespace

BullingEnemy::BullingEnemy()
    : FightLoopEnemy(
          EnemyPolicy::bully(),
          FightLoopRules{.fewest_blows = 1, .most_blows = 3, .far_speed = 160, .knives = false}) {}

double BullingEnemy::draw_briefcase_roll() {
    return random_.randf();
}

void BullingEnemy::win_reward() {
    General& g = *g_;
    g.money += 1000;
    const double r = draw_briefcase_roll();
    // At lucky_boost 50 the roll must pass 0.35. The briefcase is also withheld if check_array
    // already finds one.
    if (r > 0.7 - (0.7 / 100) * g.lucky_boost && g.check_array(kBriefcase) == -1) {
        g.enemy_collision_stats.set("REWARD_TEXT", std::string("+1000$, +1 портфель"));
        g.add_item(kBriefcase, 1, false);
    }
}

}  // namespace game
