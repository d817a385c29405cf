#pragma once
// The boss's arena for the tests: the real player and the boss at
// YSorting/Enemy, the arena's keyed-move players, the boss's effect player,
// bounds 50 to 1250 wide and 80 to 420 high.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Timer.h"
#include "engine/scene/SceneLibrary.h"
#include "game/boss/VarkonEnemy.h"
#include "game/state/General.h"
#include "tests/support/ArenaBounds.h"
#include "tests/support/GameHarness.h"

namespace test {

class BossArena {
public:
    BossArena() {
        use_test_assets();
        auto scene = engine::SceneLibrary::instantiate("Test/BossArena");
        EXPECT_NE(scene, nullptr);
        scene->set_name("VarkonEnemyArena");
        publish_arena_bounds(g, *h.tree().set_current_scene(std::move(scene)));
        step();
        boss().seed_draws(7);
    }

    game::VarkonEnemy& boss() { return *h.node_as<game::VarkonEnemy>("YSorting/Enemy"); }
    engine::AnimationPlayer& zezid() { return *boss().stand_animations(); }
    engine::AnimationPlayer& effects() {
        return *h.node_as<engine::AnimationPlayer>("YSorting/GeneralEffectAnimaionEnemy");
    }
    engine::Node& ysort() { return *h.node("YSorting"); }
    // The living children of YSorting of one class.
    int count(std::string_view cls) {
        int n = 0;
        for (size_t i = 0; i < ysort().child_count(); ++i) {
            engine::Node* c = ysort().child(i);
            if (c->is_class(cls) && !c->is_queued_for_deletion()) ++n;
        }
        return n;
    }
    // The boss and the player placed, the player's published positions with it.
    void place(engine::Vec2 boss_at, engine::Vec2 player_at) {
        boss().set_global_position(boss_at);
        g.player_pos = g.player_pos_start_erase = player_at;
        if (auto* p = dynamic_cast<engine::Node2D*>(h.node("YSorting/GGPlayer")))
            p->set_global_position(player_at);
    }
    // Nothing in the way of an attack: no opening stun, cooldown or freeze.
    void free_boss() {
        if (engine::Timer* t = g.glush_enemy_timer.get()) t->stop();
        boss().enemy_block_timer_end();
        g.enemy_block_all = false;
    }
    // The player's hurt box touching the boss's attack box.
    void touch_attack_box() {
        auto area = std::make_unique<engine::Node>("ItemBox");
        area->add_to_group("ItemBox");
        boss().on_attack_box_entered(area.get());
    }
    void step(uint64_t ticks = 1) { h.step(ticks); }
    void seconds(double s) { h.step_seconds(s); }

    GameHarness h;
    game::General& g = *game::General::find(h.tree());
};

}  // namespace test
