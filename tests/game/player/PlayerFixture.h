#pragma once
// The test arena booted in the real game: the player under YSorting with the
// stub enemy beside it, the bounds published from the arena's markers as an
// arena root publishes them, and General at hand. Tests drive the player as
// the HUD will: by General's fields and by calling its methods by name.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/AnimationPlayer.h"
#include "engine/scene/SceneLibrary.h"
#include "game/player/GGPlayer.h"
#include "game/state/General.h"
#include "tests/support/ArenaBounds.h"
#include "tests/support/CallExisting.h"
#include "tests/support/GameHarness.h"
#include "tests/support/StubButton.h"
#include "tests/support/StubEnemy.h"

namespace test {

using engine::Vec2;

// A fresh game with the test arena current; one per case where cases must
// not share timers.
class Arena {
public:
    Arena() { enter("PlayerArena"); }

    // The test arena under another scene name (the rules read the name), one tick on.
    void enter(const std::string& scene_name) {
        auto scene = engine::SceneLibrary::instantiate("Test/PlayerArena");
        ASSERT_NE(scene, nullptr);
        scene->set_name(scene_name);
        publish_arena_bounds(g, *h.tree().set_current_scene(std::move(scene)));
        step();
    }

    game::GGPlayer& player() { return *h.node_as<game::GGPlayer>("YSorting/GGPlayer"); }
    StubEnemy& enemy() { return *h.node_as<StubEnemy>("YSorting/Enemy"); }
    StubButton& button(const char* name) {
        return *h.node_as<StubButton>(std::string("GUI/Right_Less/") + name);
    }
    engine::AnimationPlayer& body() { return *player().body_animations(); }
    engine::AnimationPlayer& zezid() { return *player().stand_animations(); }
    // A method the player lacks fails the test.
    template <class... A>
    void call(const char* method, A&&... args) {
        call_existing(&player(), method, std::forward<A>(args)...);
    }
    void step(uint64_t ticks = 1) { h.step(ticks); }
    void seconds(double s) { h.step_seconds(s); }
    Vec2 pos() { return player().global_position(); }
    // Puts the player at a point and lets one tick publish it and its bound distances.
    void place(Vec2 at) {
        player().set_global_position(at);
        step();
    }
    void choose_stand(int64_t number) {
        g.stand_number = number;
        g.stand_index_check();
    }
    // Summons the Zezid and lets the summon animation end.
    void summon(int64_t number) {
        choose_stand(number);
        step();
        call("on_stand_activate");
        seconds(0.5);
    }

    // Faces a side the way the stick turns the player, without moving it.
    void face(const char* side) {
        const Vec2 at = pos();
        g.velocity_player = {std::string(side) == "left" ? -1.0f : 1.0f, 0};
        step();
        g.velocity_player = {};
        place(at);
    }

    GameHarness h;
    game::General& g = *game::General::find(h.tree());
};

class PlayerFixture : public ::testing::Test, public Arena {};

}  // namespace test
