/*
 * Drives the player by writing General's fields, stepping whole ticks, and reading back position,
 * facing and animation. The speed cases build a new Arena each, so scene name, running and boost
 * can't carry over from one to the next. The other tests share one arena for their whole length,
 * so a later step starts from whatever an earlier one left behind, which is why locks are put back
 * after use.
 */
#include "tests/game/player/PlayerFixture.h"

namespace test {
namespace {

using Movement = PlayerFixture;

TEST(MovementSpeed, BySceneRunAndSpeedBoost) {
    struct Case {
        const char* scene;
        bool run;
        double speed_boost;
        float px_per_second;
    } cases[] = {
        {"TulvarMap", false, 0, 10000 / 60.0f},
        {"TulvarMap", true, 50, 1.2f * 10000 / 60.0f},  // the boost is the arenas' only
        {"PlayerArena", true, 0, 10000 / 60.0f},        // and running is the town's only
        {"PlayerArena", false, 50, 15000 / 60.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + (c.run ? " running" : "") + " boost " +
                     std::to_string(c.speed_boost));
        Arena a;
        a.enter(c.scene);
        a.g.run_activate = c.run;
        a.g.speed_boost = c.speed_boost;
        a.step();
        const Vec2 start = a.pos();
        a.g.velocity_player = {0.6f, 0.8f};  // any length: only the direction counts
        a.step(30);
        // Thirty ticks are half a second, hence the halved speed. 10000 / 60 is 166.7 px per
        // second, so a plain walk covers 83.3 px; running in town covers 100 px and the boosted
        // arena walk 125 px.
        EXPECT_NEAR((a.pos() - start).length(), c.px_per_second / 2, 0.5f);
        EXPECT_NEAR((a.pos() - start).x / (a.pos() - start).y, 0.75f, 1e-3f);
    }
}

TEST_F(Movement, TurnsByMirroringAndSettlesTheDirectionWhenReleased) {
    step();
    EXPECT_EQ(g.direct, "Left");  // "None" only until the first tick that stands free
    g.velocity_player = {1, 0};
    step();
    EXPECT_EQ(g.player_direct, "right");
    EXPECT_EQ(player().scale().x, -1.0f);
    EXPECT_EQ(body().current_animation(), "MoveBEZ");
    step();
    EXPECT_EQ(g.player_scale, -1.0);  // published before the tick's move
    g.velocity_player = {0, -1};      // straight up keeps the facing
    step(5);
    EXPECT_EQ(g.player_direct, "right");
    g.velocity_player = {-1, 0.2f};
    step();
    EXPECT_EQ(g.player_direct, "left");
    EXPECT_EQ(player().scale().x, 1.0f);
    g.item_in_arm = "7";
    step(2);
    EXPECT_EQ(body().current_animation(), "MoveWITH");
    g.velocity_player = {};
    // A wrong direction is planted on purpose: the tick that stands still must replace it with the
    // side the player last faced.
    g.direct = "Up";
    step();
    EXPECT_EQ(body().current_animation(), "IdleWITH");
    EXPECT_EQ(g.direct, "Left");
}

TEST_F(Movement, ALockedPlayerNeitherWalksNorWalksOnTheSpot) {
    using game::General;
    bool General::*const locks[] = {&General::dialog_activate,
                                    &General::is_invent_show,
                                    &General::quest_panel_activate,
                                    &General::mini_game_activate,
                                    &General::catscene_activated,
                                    &General::player_attack_activate,
                                    &General::blocked};
    for (auto lock : locks) {
        // The player walks before each lock, so the lock is shown to stop a moving player and not
        // just to keep a standing one in place.
        g.velocity_player = {1, 0};
        step();
        ASSERT_EQ(body().current_animation(), "MoveBEZ");
        g.*lock = true;
        const Vec2 at = pos();
        step(10);
        EXPECT_EQ(pos(), at);
        // While blocked only the standing still is checked, because the idle animation isn't
        // expected then.
        if (lock != &General::blocked) {
            EXPECT_EQ(body().current_animation(), "IdleBEZ");
        }
        g.*lock = false;
    }
}

TEST_F(Movement, PositionBackLetsTheOriginCatchUpWithALungingBody) {
    auto* body_sprite = player().get_node_as<engine::Node2D>("YSort/Texture");
    auto* item_box = player().get_node_as<engine::Node2D>("ItemBox");
    player().position_first = pos();
    body_sprite->set_position({-20, 0});  // an attack carried the body 20 px forward
    const Vec2 body_seen = body_sprite->global_position();
    const Vec2 box_seen = item_box->global_position();
    // The origin moves but body and item box must not jump on screen, so their local offsets have
    // to change by the opposite amount.
    call("position_back");
    EXPECT_EQ(pos(), Vec2(430, 250));
    EXPECT_EQ(body_sprite->global_position(), body_seen);
    EXPECT_EQ(item_box->global_position(), box_seen);
    EXPECT_EQ(player().get_node_as<engine::Node2D>("WarningPosition")->global_position(),
              Vec2(430, 180))
        << "markers go with the origin";
}

}  // namespace
}  // namespace test
