#pragma once
// The game's player and HUD in the test arena with a Zezid summoned, for
// presses that go through the ability buttons' dispatch to the handlers.
#include <memory>
#include <string>

#include "engine/anim/AnimationPlayer.h"
#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/scene/SceneLibrary.h"
#include "game/fight_ui/DopButton.h"
#include "game/player/GGPlayer.h"
#include "game/state/General.h"
#include "tests/support/ArenaBounds.h"
#include "tests/support/CallExisting.h"
#include "tests/support/GameHarness.h"
#include "tests/support/StubEnemy.h"

namespace test {

// The fight open and the player hurt, so a press passes the buttons' gates.
class HudArena {
public:
    // The arena with no Zezid out yet.
    HudArena() {
        engine::Node* s =
            h.tree().set_current_scene(engine::SceneLibrary::instantiate("Test/Hud/PlayerArena"));
        publish_arena_bounds(g, *s);
        h.step(2);
    }
    explicit HudArena(int64_t stand) : HudArena() { summon(stand); }
    // Zezid `stand` chosen and out, its summon over, and the player hurt; a
    // Zezid already out is not sent back by a second call.
    void summon(int64_t stand) {
        g.stand_number = stand;
        g.stand_index_check();
        h.step();
        if (!g.stand_activated) call_existing(&player(), "on_stand_activate");
        h.step_seconds(0.5);
        g.heart_points = 50;
    }
    game::GGPlayer& player() { return *h.node_as<game::GGPlayer>("YSorting/GGPlayer"); }
    engine::AnimationPlayer& zezid() { return *player().stand_animations(); }
    // One of the player's sound players, by its node name.
    engine::AnimationPlayer& sounds(const std::string& player_name) {
        return *h.node_as<engine::AnimationPlayer>("YSorting/GGPlayer/" + player_name);
    }
    // The recording enemy at YSorting/Enemy, its upper hurt box at `at`.
    StubEnemy& add_enemy(engine::Vec2 at) {
        auto* enemy = h.node("YSorting")->make_child<StubEnemy>();
        enemy->set_name("Enemy");
        enemy->set_position(at);
        auto* box = enemy->make_child<engine::Area>("HurtBox");
        box->add_to_group("Enemy");
        box->make_child<engine::CollisionShape>("Shape")->set("extents", engine::Vec2{12, 24});
        return *enemy;
    }
    game::DopButton& button(int slot) {
        return *h.node_as<game::DopButton>("GUI/Right_Less/TouchScreenButton" +
                                           std::to_string(slot + 2));
    }

    GameHarness h;
    game::General& g = *game::General::find(h.tree());
};

}  // namespace test
