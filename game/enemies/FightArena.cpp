/*
 * Prepares the shared General for a fight when the arena enters the tree, and lets validate check
 * the same player and enemy bounds that ready publishes.
 */
#include "game/enemies/FightArena.h"

#include "engine/core/Names.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Timer.h"
#include "game/enemies/EquipmentBonusTable.h"
#include "game/state/BoundMarkers.h"
#include "game/state/General.h"
#include "game/state/GeneralMusicPlayer.h"

namespace game {

ENGINE_REGISTER(FightArena) {
    cls.property("adds_health", &FightArena::adds_health);
    cls.property("night_boss", &FightArena::night_boss);
}

namespace {
const engine::ChildPath<FightArena, engine::Node2D> kYSorting{"YSorting"};
}  // namespace

void FightArena::ready() {
    General* g = General::find(*this);
    if (!g) return;
    // This must precede the health lines below, which read the health_boost it raises.
    use_fight_food(*g);
    if (night_boss) g->enemy_damage_boost = g->enemy_speed_boost = 0;
    if (adds_health) {
        g->hp_max += double(g->health_boost);
        g->heart_points += double(g->health_boost);
    } else {
        // With truly_hp_max 20 and a health_boost of 3, both values become 23; the branch above
        // would turn 12 of 20 into 15 of 23.
        g->hp_max = g->truly_hp_max + double(g->health_boost);
        g->heart_points = g->hp_max;
    }
    if (auto* music = GeneralMusicPlayer::find(*tree())) {
        music->theme_resong(name());
        music->set_stream_paused(false);
    }
    if (engine::Timer* stun = g->glush_enemy_timer.get()) {
        // Set before the start so that the stun ends after one run. FightLoopEnemy holds its
        // blows, knives, steps and turns until this timer has stopped.
        stun->one_shot = true;
        stun->start(1.0);
    }
    if (const engine::Node2D* ys = kYSorting.in(*this)) {
        publish_bounds(*g, *ys, player_bounds());
        publish_bounds(*g, *ys, enemy_bounds());
    }
    g->item_in_arm = "0";
    if (night_boss) g->time = "night";
}

void FightArena::validate(std::vector<std::string>& errors) const {
    if (const engine::Node2D* ys = kYSorting.in(*this)) {
        check_bounds(*ys, player_bounds(), "the fight arena's YSorting", errors);
        check_bounds(*ys, enemy_bounds(), "the fight arena's YSorting", errors);
    }
}

}  // namespace game
