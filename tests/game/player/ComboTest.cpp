// The Zezid: summon and dismiss, the combo chain and its window, the bare
// punches, the barrage loop and the damage groups of the hit areas.
#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/render/Sprite.h"
#include "tests/game/player/PlayerFixture.h"

namespace test {
namespace {

using Combo = PlayerFixture;

// Returns the live sprite rather than a copy, so a reference kept across steps shows each change
// of texture, frame and visibility.
engine::Sprite& zezid_sprite(Arena& a) {
    return *a.player().get_node_as<engine::Sprite>("YSort/Zezid/Stand_Texture");
}

TEST_F(Combo, SummonAndDismiss) {
    call("on_stand_activate");  // no Zezid held
    EXPECT_FALSE(g.stand_activated);
    choose_stand(6);
    step();
    call("on_stand_activate");
    EXPECT_EQ(zezid().current_animation(), "ShowRight");
    EXPECT_TRUE(g.stand_activated) << "at once";
    // The player's own flag is up within the call. The one of the same name in g is checked only
    // after the next tick.
    EXPECT_TRUE(player().stand_activate_activated);
    EXPECT_EQ(zezid_sprite(*this).texture, "textures/StandsSheet/MundrelAct1Sheet");
    EXPECT_EQ(player().get_node_as<engine::AnimationPlayer>("STANDSUMMON")->current_animation(),
              "MundrelAct1StandSummon");
    step();
    EXPECT_TRUE(g.stand_activate_activated);
    // Taken as a dismissal, this call would leave the Zezid hidden half a second later. The idle
    // pose and the visible sprite below show that it was dropped.
    call("on_stand_activate");  // refused while the summon runs
    seconds(0.5);
    EXPECT_EQ(zezid().current_animation(), "RightIdle");
    EXPECT_FALSE(g.stand_activate_activated);
    EXPECT_TRUE(zezid_sprite(*this).visible());

    // An attacked player can't dismiss the Zezid: the same call does nothing with this flag up and
    // starts HidenRight once it is down.
    g.attacked = true;
    call("on_stand_activate");
    EXPECT_EQ(zezid().current_animation(), "RightIdle");
    g.attacked = false;
    call("on_stand_activate");
    EXPECT_EQ(zezid().current_animation(), "HidenRight");
    // The hiding must have run out before the sprite goes dark. The animation then rests on
    // LeftIdle, although the summoned Zezid idled on RightIdle.
    seconds(0.4);
    EXPECT_FALSE(g.stand_activated);
    EXPECT_FALSE(zezid_sprite(*this).visible());
    EXPECT_EQ(zezid().current_animation(), "LeftIdle");
}

TEST_F(Combo, TheWalkingZezidFinishesItsStepBeforeStanding) {
    summon(7);
    EXPECT_EQ(zezid().current_animation(), "HorizontalIdle");
    g.velocity_player = {1, 0};
    step();
    EXPECT_EQ(zezid().current_animation(), "HorizontalMove");
    step(40);
    EXPECT_EQ(zezid().current_animation(), "HorizontalMove") << "a run starts again";
    g.velocity_player = {};
    // One tick after the player stops, the walk is still playing. It gives way to the idle only
    // when its current pass has ended, which the 0.6 s below leaves time for.
    step();
    EXPECT_EQ(zezid().current_animation(), "HorizontalMove");
    seconds(0.6);
    EXPECT_EQ(zezid().current_animation(), "HorizontalIdle");
}

TEST_F(Combo, TheSheetFollowsTheZezid) {
    // Each row holds the Zezid's number, its sheet, and the columns and rows of that sheet. The
    // grid has to change together with the texture, or the sprite would cut its frames at the
    // wrong borders.
    for (auto [number, sheet, h, v] :
         {std::tuple{1, "KelvaneSheet", 4, 3}, std::tuple{8, "DunmerrowSheet", 3, 3},
          std::tuple{14, "PlonkarouFrobbinumSheet", 4, 3}}) {
        choose_stand(number);
        // Called directly after the choice, with no summon and no tick between, so the sheet and
        // its grid must be set within this call.
        call("stand_set_texture");
        EXPECT_EQ(zezid_sprite(*this).texture, std::string("textures/StandsSheet/") + sheet);
        EXPECT_EQ(zezid_sprite(*this).hframes, h);
        EXPECT_EQ(zezid_sprite(*this).vframes, v);
    }
}

// The sprite keeps frame 0 through the idle, as the upkeep sets it; the
// sheet's second idle frame takes its place for the float's second half, and
// whatever plays next shows the sprite alone again.
TEST_F(Combo, TheIdleFloatsThroughBothIdleFrames) {
    summon(12);
    engine::Sprite& base = zezid_sprite(*this);
    // By its path the pose is a child of the base sprite. It shares the base's texture and stays
    // on frame 1, so showing the second idle frame never touches the base's frame.
    auto& pose = *player().get_node_as<engine::Sprite>("YSort/Zezid/Stand_Texture/IdlePose");
    EXPECT_EQ(pose.texture, base.texture);
    EXPECT_EQ(pose.hframes, 3);
    EXPECT_EQ(pose.frame, 1);
    // Checks one tick and returns the index of the frame shown, 0 for the base and 1 for the pose.
    // The base has to stay visible() all the while; only the alpha of its self_modulate tells
    // whether it is the one shown.
    auto shown = [&] {
        const bool base_shown = base.self_modulate.a == 1.0f, pose_shown = pose.visible();
        EXPECT_NE(base_shown, pose_shown) << "exactly one of the two idle frames";
        EXPECT_TRUE(base.visible());
        EXPECT_EQ(base.frame, 0);
        return pose_shown ? 1 : 0;
    };
    int ticks_of[2] = {0, 0};
    // A whole cycle holds both halves wherever the count begins, so 72 ticks split into 36 and 36.
    // The one tick of slack is for the changeover.
    for (int t = 0; t < 72; ++t) {  // one float
        step();
        ++ticks_of[shown()];
    }
    EXPECT_NEAR(ticks_of[0], 36, 1);
    EXPECT_NEAR(ticks_of[1], 36, 1);
    while (!pose.visible()) step();
    // The loop above stops while the pose is showing, so the attack begins in the half where there
    // is something to undo. If the pose stayed on, two figures would be drawn; if the alpha stayed
    // down, the blow would not be seen.
    call("on_attack_activate");
    step();
    EXPECT_EQ(zezid().current_animation(), "MundrelAct2StandDefaultAttack_Up");
    EXPECT_FALSE(pose.visible());
    EXPECT_EQ(base.self_modulate.a, 1.0f);
    EXPECT_EQ(base.frame, 4);
}

TEST_F(Combo, AFullChainUpMidBackWithItsWindow) {
    summon(1);
    call("on_attack_activate");
    EXPECT_EQ(zezid().current_animation(), "KelvaneStandDefaultAttack_Up");
    EXPECT_TRUE(g.player_attack_activate);
    EXPECT_FALSE(g.dostup_combo);
    // A press that is taken adds 2 to count_attacks and 1 to default_attack_count. The chain is
    // followed through these two numbers: 2 and 1 here, 4 and 2 after the second blow.
    EXPECT_EQ(g.count_attacks, 2);
    EXPECT_EQ(g.default_attack_count, 1);
    step(5);
    call("on_attack_activate");  // before the window: nothing
    EXPECT_EQ(g.count_attacks, 2);
    // With the five ticks above this makes 13 since the first press, just past the opening of the
    // window. The press at tick 5 came too soon and left the count at 2.
    step(8);  // the window opens 0.2 s into the step
    EXPECT_TRUE(g.dostup_combo);
    call("on_attack_activate");
    EXPECT_EQ(zezid().current_animation(), "KelvaneStandDefaultAttack_Mid");
    EXPECT_EQ(g.count_attacks, 4);
    EXPECT_EQ(g.default_attack_count, 2);
    step(12);
    call("on_attack_activate");
    EXPECT_EQ(zezid().current_animation(), "KelvaneStandDefaultAttack_Mid");
    // The animation name can't show that the third press was taken, since Mid is playing before
    // and after it. The count going from 2 to 3 does.
    EXPECT_EQ(g.default_attack_count, 3);
    seconds(0.31);
    EXPECT_EQ(zezid().current_animation(), "KelvaneStandDefaultAttack_Back");
    EXPECT_TRUE(g.player_attack_activate);
    // A press while the Zezid retreats waits for the retreat and starts afresh.
    call("on_attack_activate");
    EXPECT_EQ(zezid().current_animation(), "KelvaneStandDefaultAttack_Back");
    // The press made during the retreat is kept, not lost: a quarter of a second later the chain
    // is at Up again with no further call.
    seconds(0.25);
    EXPECT_EQ(zezid().current_animation(), "KelvaneStandDefaultAttack_Up");
    seconds(1);
    EXPECT_EQ(zezid().current_animation(), "LeftIdle");
    EXPECT_FALSE(g.player_attack_activate);
    // The window flag is up at rest as well as inside a chain. The opening blow lowers it, and it
    // has to be up again here for a next attack to be possible.
    EXPECT_TRUE(g.dostup_combo);
    EXPECT_EQ(enemy().calls.front(), "pre_attack");
}

// Each row gets an arena of its own, so the counter starts at zero and no blow or cooldown carries
// over from the row before.
TEST(ComboCounts, EachPressCountsItsAttacks) {
    struct Case {
        const char* what;
        // Zero means that no Zezid is summoned and the player fights alone.
        int64_t stand;
        const char* entry;
        int64_t count;
        const char* zezid;  // the step it starts, or "" for a bare lunge
        const char* body;
    } cases[] = {
        {"punch", 0, "on_attack_activate", 2, "", "Attack"},
        {"big punch", 0, "on_attack_activate_big", 2, "", "AttackBig"},
        {"Zezid blow", 3, "on_attack_activate", 2, "PembStandDefaultAttack_Up", "IdleBEZ"},
        {"Zezid big blow", 3, "on_attack_activate_big", 2, "PembStandBigAttack_Up", "IdleBEZ"},
        {"nail shot", 5, "on_attack_activate", 1, "GarrowinAct2StandDefaultAttack_Up",
         "GarrowinAct1Nail"},
        {"nail big blow", 5, "on_attack_activate_big", 1, "", "AttackBigSpin"},
        {"walking Zezid punches", 7, "on_attack_activate", 2, "", "Attack"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Arena a;
        if (c.stand) a.summon(c.stand);
        a.call(c.entry);
        EXPECT_EQ(a.g.count_attacks, c.count);
        EXPECT_EQ(a.body().current_animation(), c.body);
        // Tests the first character, so an empty name skips the check. Those rows pin only the
        // player's body and the count.
        if (*c.zezid) {
            EXPECT_EQ(a.zezid().current_animation(), c.zezid);
        }
    }
}

TEST_F(Combo, ANailZezidWithoutNailsNeitherShootsNorCounts) {
    summon(4);
    // Ten entries, all zero, so whichever one the shot looks at is empty. The position check at
    // the end shows that the refused press doesn't move the player either.
    g.nail_count.assign(10, 0);
    call("on_attack_activate");
    EXPECT_EQ(g.count_attacks, 0);
    EXPECT_FALSE(g.player_attack_activate);
    EXPECT_EQ(pos().x, 450);
}

TEST_F(Combo, TheBigAttackStartsItsButtonsCooldown) {
    summon(1);
    call("on_attack_activate_big");
    // The whole list of calls is compared, so a cooldown started twice, or any other call on the
    // button, fails too.
    EXPECT_EQ(button("BigAttackTextureButton").calls, std::vector<std::string>{"attack_kd_start"});
    EXPECT_EQ(
        player().get_node_as<engine::AnimationPlayer>("STRENGTH_ATTACK_SOUND")->current_animation(),
        "Kelvane");
}

TEST_F(Combo, ABarrageEndsOnTheTickItsFlagDropsInTownToo) {
    for (const char* scene : {"PlayerArena", "TulvarMap"}) {
        SCOPED_TRACE(scene);
        // The fixture's own arena is left alone; each scene is entered in a fresh one, so the
        // town's run owes nothing to the training arena's.
        Arena a;
        a.enter(scene);
        a.summon(2);
        // Raised before the attack starts, the flag keeps the Mid step going: it is still playing
        // after 1.5 s. One tick after the flag drops Back is playing, and 0.3 s later the player
        // may attack again.
        a.g.barrage_activate = true;
        a.call("stand_attack_anim", std::string("StandSecondDopAttack"));
        a.seconds(1.5);
        EXPECT_EQ(a.zezid().current_animation(), "OmbriskStandSecondDopAttack_Mid");
        a.g.barrage_activate = false;
        a.step();
        EXPECT_EQ(a.zezid().current_animation(), "OmbriskStandSecondDopAttack_Back");
        a.seconds(0.3);
        EXPECT_FALSE(a.g.player_attack_activate);
        EXPECT_TRUE(a.g.dostup_combo);
    }
}

TEST_F(Combo, HitAreasJoinTheirDamageGroupsWhileTheirAnimationRuns) {
    auto* zezid_area = player().get_node_as<engine::Area>("YSort/Zezid/StandArea");
    auto* zezid_shape = player().get_node("YSort/Zezid/StandArea/AreaStandHitBox");
    auto* body_area = player().get_node_as<engine::Area>("YSort/Texture/AttackArea");
    call("on_attack_activate");
    step();
    EXPECT_TRUE(body_area->is_in_group("AttackPlayerArea"));
    seconds(0.5);
    EXPECT_FALSE(body_area->is_in_group("AttackPlayerArea"));

    summon(1);
    call("on_attack_activate_big");
    step();
    EXPECT_TRUE(zezid_area->is_in_group("StandAttackBig"));
    // The area and its shape both carry the group, and both must leave it, since a group left on
    // either would outlast the blow.
    EXPECT_TRUE(zezid_shape->is_in_group("StandAttackBig"));
    // The big blow joins its own group only. In both groups, one touch would count as a plain hit
    // and a big one.
    EXPECT_FALSE(zezid_area->is_in_group("StandAttack"));
    seconds(0.4);
    EXPECT_EQ(zezid().current_animation(), "KelvaneStandBigAttack_Back");
    // The groups are gone while Back is still playing, so the returning Zezid deals no damage.
    EXPECT_FALSE(zezid_area->is_in_group("StandAttackBig"));
    EXPECT_FALSE(zezid_shape->is_in_group("StandAttackBig"));

    // A second arena, so that nothing the first Zezid's area has joined can affect the result.
    // Zezid 9 plays its default attack, yet its area stays out of the group.
    Arena nails;
    nails.summon(9);
    nails.call("stand_attack_anim", std::string("StandDefaultAttack"));
    nails.step();
    EXPECT_FALSE(nails.player().get_node("YSort/Zezid/StandArea")->is_in_group("StandAttack"));
}

TEST_F(Combo, APunchLandsOnceOnTheEnemysHurtBox) {
    auto* shape =
        player().get_node_as<engine::CollisionShape>("YSort/Texture/AttackArea/AttackBoxHit");
    place({618, 250});  // the fist reaches the enemy standing at 600
    call("on_attack_activate");
    step(4);
    EXPECT_TRUE(shape->disabled) << "switched off by its own touch";
}

TEST_F(Combo, TheChopGoesOnOnlyOnceItHasCaughtTheEnemy) {
    summon(8);
    call("stand_attack_anim", std::string("StandSecondDopAttack"));
    seconds(0.35);
    EXPECT_EQ(zezid().current_animation(), "DunmerrowStandSecondDopAttack_Back");
    // Lets the missed chop finish, so that the next call starts a new attack and isn't refused by
    // the one still running.
    seconds(0.5);
    // Playing the enemy's ChopDamage by hand puts the scene in the caught state without needing a
    // real hit. The attack then ends with chop_end as the last call the enemy receives.
    h.node_as<engine::AnimationPlayer>("YSorting/FightAnimations")->play("ChopDamage");
    call("stand_attack_anim", std::string("StandSecondDopAttack"));
    seconds(0.55);
    EXPECT_EQ(zezid().current_animation(), "DunmerrowStandSecondDopAttack_Back");
    EXPECT_EQ(enemy().calls.back(), "chop_end");
}

}  // namespace
}  // namespace test
