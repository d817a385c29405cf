#pragma once
// A fight arena for the combat core: the real player and, at YSorting/Enemy,
// the core under the policy of one kind (or the training dummy), with the
// arena's keyed-move players and bounds 50 to 850 wide, 80 to 420 high.
// Hits reach the enemy as an area of a damage group entering a hurt box.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/AnimationPlayer.h"
#include "engine/scene/SceneLibrary.h"
#include "game/enemies/EnemyCore.h"
#include "game/state/General.h"
#include "tests/support/ArenaBounds.h"
#include "tests/support/GameHarness.h"

namespace test {

class EnemyArena {
public:
    // kind: "regular", "bully", "boss" for the core alone; "dummy" for the
    // training dummy; "TestEnemy" or "BullingEnemy" for the enemies with their
    // decision loops.
    explicit EnemyArena(const std::string& kind = "regular") {
        use_test_assets();
        auto scene = engine::SceneLibrary::instantiate("Test/EnemyArena");
        EXPECT_NE(scene, nullptr);
        scene->set_name(kind == "dummy" ? "TrainingArena" : "DefaultEnemyArena");
        const bool own_scene = kind == "dummy" || kind == "TestEnemy" || kind == "BullingEnemy";
        if (own_scene) {
            engine::Node* ys = scene->get_node("YSorting");
            auto old = ys->remove_child(ys->get_node("Enemy"));
            auto enemy = engine::SceneLibrary::instantiate(
                "Scenes/" + (kind == "dummy" ? std::string("TrenirovkaEnemy") : kind));
            enemy->set_name("Enemy");
            enemy->set("position", engine::Vec2{600, 250});
            ys->add_child(std::move(enemy));
        } else {
            scene->get_node("YSorting/Enemy")->set("kind", kind);
        }
        publish_arena_bounds(g, *h.tree().set_current_scene(std::move(scene)));
        step();
    }

    game::EnemyCore& enemy() { return *h.node_as<game::EnemyCore>("YSorting/Enemy"); }
    engine::AnimationPlayer& moves() {
        return *h.node_as<engine::AnimationPlayer>("YSorting/FightAnimations");
    }
    engine::AnimationPlayer& player_moves() {
        return *h.node_as<engine::AnimationPlayer>("YSorting/PlayerFightAnimations");
    }
    // Key i of track 0 of a keyed move, as last written.
    engine::Vec2 key(const char* move, size_t i) {
        return moves().animation(move)->track(0).key_value(i).as_vec2();
    }
    // An area of one damage group entering a hurt box, as a hit arrives.
    void hit(const std::string& group, game::HurtBox box = game::HurtBox::Upper) {
        auto area = std::make_unique<engine::Node>("Hit");
        area->add_to_group(group);
        enemy().on_hurt_box_entered(area.get(), box);
    }
    void place(engine::Vec2 at) {
        enemy().set_global_position(at);
        step();
    }
    void step(uint64_t ticks = 1) { h.step(ticks); }
    void seconds(double s) { h.step_seconds(s); }

    GameHarness h;
    game::General& g = *game::General::find(h.tree());
};

}  // namespace test
