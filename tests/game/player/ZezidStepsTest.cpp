// The step abilities of Stands 1, 2, 8 and 13 pressed through the ability
// buttons: each plays its Zezid step and sound, counts its attack and calls
// the enemy as its row says; a closed combo stops them; and the Zezid's blow,
// once it touches the enemy, draws back or holds as its Zezid does.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/physics/Area.h"
#include "engine/render/Sprite.h"
#include "game/player/abilities/ZezidFacts.h"
#include "game/player/projectiles/BulletAttack.h"
#include "tests/game/player/HudArena.h"
#include "tests/game/player/PlayerFixture.h"

namespace test {
namespace {

using namespace game::zezid;

// Walks the tree with an explicit stack, the scene node itself included. The last child pushed is
// visited first, so the result is not in tree order. The pointers still belong to the tree and
// should not be kept across a step that may free them.
std::vector<game::BulletAttack*> shots_in(engine::Node& scene) {
    std::vector<game::BulletAttack*> out;
    std::vector<engine::Node*> todo{&scene};
    while (!todo.empty()) {
        engine::Node* n = todo.back();
        todo.pop_back();
        if (auto* b = dynamic_cast<game::BulletAttack*>(n)) out.push_back(b);
        for (size_t i = 0; i < n->child_count(); ++i) todo.push_back(n->child(i));
    }
    return out;
}

// Each row gets its own arena, so no animation, cooldown or enemy call carries over from the row
// before. A null in the table means the row has none: sound and cooldown are then skipped, while a
// null enemy_call is still checked, as no call expected.
TEST(ZezidSteps, APressPlaysTheStepAndSoundCountsAndCallsTheEnemy) {
    const struct {
        int64_t stand;
        int slot;
        const char* step;  // the Zezid's animation after the press
        const char* sound_player;
        const char* sound;
        int counted;  // by the press and its handler together
        const char* enemy_call;
        const char* cooldown;  // the button's, once pressed
    } rows[] = {
        {Ombrisk, 3, "OmbriskStandThreeDopAttack_Up", "AUDIO_EFFECT_STANDS", "OmbriskPinnox", 1,
         nullptr, "KD_Pinnox_OB"},
        {Dunmerrow, 2, "DunmerrowStandSecondDopAttack_Up", "ATTACK_SOUND", "EPMTYPUNCH", 2,
         "enemy_timer_start", "KD_Chop_DM"},
        {OBKV, 3, "OBKVStandThreeDopAttack_Up", nullptr, nullptr, 0, nullptr, nullptr},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.step);
        HudArena r(row.stand);
        StubEnemy& enemy = r.add_enemy({600, 200});
        // The count is compared as a difference, so the test does not depend on the number the
        // arena starts with.
        const int64_t before = r.g.count_attacks;
        r.button(row.slot)._on_DopButton_pressed();
        r.h.step();
        EXPECT_EQ(r.zezid().current_animation(), row.step);
        if (row.sound) {
            EXPECT_EQ(r.sounds(row.sound_player).current_animation(), row.sound);
        }
        EXPECT_EQ(r.g.count_attacks - before, row.counted);
        // The conditional keeps a null pointer from being compared with the recorded names; such a
        // row searches for an empty name and expects not to find it.
        const bool called = std::find(enemy.calls.begin(), enemy.calls.end(),
                                      row.enemy_call ? row.enemy_call : "") != enemy.calls.end();
        EXPECT_EQ(called, row.enemy_call != nullptr);
        if (row.cooldown) {
            EXPECT_EQ(r.button(row.slot).cooldown_name(), row.cooldown);
        }
    }
}

// The balls come some way into the step and not from the press: none after three steps, exactly
// one shot 0.2 s later.
TEST(ZezidSteps, TheBallsLeaveFromTheirStep) {
    HudArena r(OBKV);
    r.button(3)._on_DopButton_pressed();
    r.h.step(3);
    EXPECT_TRUE(shots_in(*r.h.tree().current_scene()).empty());
    r.h.step_seconds(0.2);
    const auto balls = shots_in(*r.h.tree().current_scene());
    ASSERT_EQ(balls.size(), 1u);
    EXPECT_EQ(balls[0]->kind().damage_group, "OBKVBalls");
}

// No step runs between the press and the look, so the knife must be in the scene by the time the
// handler returns. A spawn put off to the next step would fail here.
TEST(ZezidSteps, TheKnifeLeavesAtThePress) {
    HudArena r(Kelvane);
    r.button(1)._on_DopButton_pressed();
    const auto knives = shots_in(*r.h.tree().current_scene());
    ASSERT_EQ(knives.size(), 1u);
    EXPECT_EQ(knives[0]->kind().damage_group, "KnifeKV");
}

// Reads the idle animation and the count first, then shows that a closed combo leaves both as they
// were and starts no sound.
TEST(ZezidSteps, WithTheComboClosedTheSpearAndTheBallsDoNothing) {
    for (const auto& [stand, handler] :
         {std::pair{Ombrisk, "ob_pinnox_go"}, std::pair{OBKV, "obkv_balls_attack"}}) {
        SCOPED_TRACE(handler);
        HudArena r(stand);
        r.g.dostup_combo = false;
        const std::string idle = r.zezid().current_animation();
        const int64_t before = r.g.count_attacks;
        // Called by name on the player, past the button, so whatever the press itself counts stays
        // out of the comparison.
        call_existing(&r.player(), handler);
        r.h.step();
        EXPECT_EQ(r.zezid().current_animation(), idle);
        EXPECT_EQ(r.g.count_attacks, before);
        EXPECT_FALSE(r.sounds("AUDIO_EFFECT_STANDS").is_playing());
    }
}

// The touch is made by emitting the area's signal by hand, so no real overlap has to be arranged.
// With ticks 0 the reaction must show as soon as the signal returns. Otherwise it must be absent
// one tick before its time and present one tick after: for Corvessa's 6, still the blow after 5
// ticks and the draw-back after 7.
TEST(ZezidSteps, AZezidBlowThatTouchesTheEnemyDrawsBackOrHoldsByItsZezid) {
    const struct {
        int64_t stand;
        const char* blow;
        int ticks;         // before the reaction shows
        const char* back;  // the animation it then plays, or null
        int frame;         // else the frame its sprite holds
    } rows[] = {
        {Ombrisk, "OmbriskStandThreeDopAttack_Up", 0, "OmbriskStandThreeDopAttack_Back", 0},
        {Corvessa, "CorvessaStandFirstDopAttack_Up", 6, "CorvessaStandFirstDopAttack_Back", 0},
        {Dunmerrow, "DunmerrowStandSecondDopAttack_Up", 15, nullptr, 7},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.blow);
        Arena a;
        a.summon(row.stand);
        a.g.player_attack_activate = true;
        a.zezid().play(row.blow);
        auto* stand_area = a.h.node_as<engine::Area>("YSorting/GGPlayer/YSort/Zezid/StandArea");
        auto* sprite = a.h.node_as<engine::Sprite>("YSorting/GGPlayer/YSort/Zezid/Stand_Texture");
        stand_area->area_entered.emit(a.h.node("YSorting/Enemy/HurtBox"));
        if (row.ticks > 1) {
            a.step(row.ticks - 1);
            EXPECT_EQ(a.zezid().current_animation(), row.blow);
            // Without this a sprite already resting on frame 7 would pass the final check with no
            // reaction at all.
            if (!row.back) {
                EXPECT_NE(sprite->frame, row.frame);
            }
            a.step(2);
        }
        if (row.back) {
            EXPECT_EQ(a.zezid().current_animation(), row.back);
        } else {
            EXPECT_EQ(sprite->frame, row.frame);
        }
    }
}

// Same Zezid, flag and touch as the Ombrisk row above, with only the animation changed, so the
// blow's name must decide. The 20 ticks outlast the longest delay in that table, 15.
TEST(ZezidSteps, AnotherBlowOrAnotherZezidGetsNoReaction) {
    Arena a;
    a.summon(Ombrisk);
    a.g.player_attack_activate = true;
    a.zezid().play("OmbriskStandSecondDopAttack_Up");
    a.h.node_as<engine::Area>("YSorting/GGPlayer/YSort/Zezid/StandArea")
        ->area_entered.emit(a.h.node("YSorting/Enemy/HurtBox"));
    a.step(20);
    EXPECT_NE(a.zezid().current_animation(), "OmbriskStandThreeDopAttack_Back");
}

}  // namespace
}  // namespace test
