// The fight road through the real scenes: in the town, walk up to an enemy,
// talk, read the offer and its reward list, fight in the arena with touches,
// and come back through the win or lose screen to where the fight was offered.
// Also which codes the talk entry offers a fight for, and the boss's offer
// that withdraws itself at dawn.
#include <string>

#include "engine/render/Label.h"
#include "engine/render/Node2D.h"
#include "engine/render/Sprite.h"
#include "game/boss/VarkonEnemy.h"
#include "game/enemies/EnemyCore.h"
#include "game/fight_ui/FightStartPanel.h"
#include "game/town/FightOfferRecord.h"
#include "tests/game/flow/FlowTest.h"
#include "tests/game/state/StateTest.h"
#include "tests/support/CallExisting.h"

namespace test {
namespace {

// These are positions in the list of values that GENERAL.save decodes to. They must follow any
// change to the order in which the values are written.
constexpr size_t kSavedInventory = 0;
constexpr size_t kSavedMoney = 10;
constexpr size_t kSavedDayNight = 20;
constexpr size_t kSavedVarkonKill = 33;
constexpr size_t kSavedKills = 36;
constexpr size_t kSavedDeaths = 39;

// The helpers play by touch at fixed canvas points and look nodes up afresh on each call, since a
// scene change replaces them. Moving a button in a scene means changing its point here.
class FightRoad : public FlowTest {
protected:
    std::string text(const std::string& path) {
        auto* label = h.node_as<engine::Label>(path);
        return label ? label->text() : "(no label " + path + ")";
    }
    engine::Node2D* player() { return h.node_as<engine::Node2D>("SortingY/GGPlayer"); }

    // In the town, beside the figure `enemy`, talking: the offer opens. The
    // town runs `settle_s` first (the night figure takes a second to come).
    void offer(const std::string& enemy, double settle_s = 0) {
        enter("GeneralGameScenes/TulvarMap");
        h.step();
        h.step_seconds(settle_s);
        auto* figure = h.node_as<engine::Node2D>("SortingY/" + enemy);
        ASSERT_NE(figure, nullptr);
        // The player is set down 24 px left of the figure, and two ticks let the areas notice the
        // contact before the talk button is pressed.
        player()->set_global_position(figure->global_position() + engine::Vec2{-24, 4});
        h.step(2);
        // This is the spot the town must put the player back on, and the tests compare with it
        // exactly after the fight.
        at_offer = player()->global_position();
        tap_talk();
        h.step(2);
        ASSERT_NE(h.node("GUI/FightStartPanel"), nullptr) << "no offer for " << enemy;
    }
    void tap_talk() { h.tap(378, 324); }
    void tap_fight() { h.tap(236, 254); }
    void tap_rewards() { h.tap(334, 254); }
    void tap_back() { h.tap(418, 254); }
    void tap_close_rewards() { h.tap(320, 284); }

    // Outside an arena this is null, which the fight loop and the waits use as a sign that the
    // fight scene is gone.
    game::EnemyCore* enemy() { return h.node_as<game::EnemyCore>("YSorting/Enemy"); }
    engine::Node2D* arena_player() { return h.node_as<engine::Node2D>("YSorting/GGPlayer"); }

    // Punches while the joystick leads the player to the enemy, until the
    // fight is decided.
    void fight_to_the_end(uint64_t limit_ticks) {
        // The loop ends when the enemy is gone, when it stops being angry, which is the end of the
        // fight, or at the limit. It does not say who won, so the callers check the health.
        for (uint64_t t = 0; t < limit_ticks && enemy() && enemy()->activate_angry; t += 12) {
            const float dx = enemy()->global_position().x - arena_player()->global_position().x;
            const float dy = enemy()->global_position().y - arena_player()->global_position().y;
            // Within 40 px sideways and 12 px up or down a punch is taken to reach, so the player
            // stands still there.
            const bool far = dx > 40 || dx < -40 || dy > 12 || dy < -12;
            if (far) {
                h.touch().down(1, {89, 273});
                // The stick is pushed 30 px from its centre at (89, 273). An enemy 100 px to the
                // right and 20 px above gives (119, 243), up and to the right. The sideways push
                // is made even if only the height is off.
                h.touch().move(1, {89 + (dx > 0 ? 30.0f : -30.0f), 273 + (dy > 12    ? 30.0f
                                                                          : dy < -12 ? -30.0f
                                                                                     : 0)});
            }
            h.tap(548, 316, 2);
            h.step(11);
            // The stick is let go after each round, and the next round aims again from the new
            // positions.
            if (far) h.touch().up(1);
        }
    }
    int64_t saved(size_t index) {
        // Saves may still be on their way to the disk, so the file is read only after they are
        // finished.
        g.wait_for_saves();
        const auto values = decode_values(read_bytes(h.data_dir() / "GENERAL.save"));
        // -1 stands for a save too short to hold the value, which none of the amounts checked here
        // can be.
        return values.size() > index ? values[index].as_int() : -1;
    }
    void back_to_town(const std::string& screen) {
        ASSERT_LE(step_until([&] { return h.scene_name() == screen; }), 600u);
        // The win screen ignores touches during its opening, so the tap waits until that is over.
        h.step_seconds(2.5);
        h.tap(320, 180);
        ASSERT_LE(step_until([&] { return h.scene_name() == "TulvarMap"; }), 600u);
        finish_change();
        h.step();
    }

    engine::Vec2 at_offer;
};

TEST_F(FightRoad, ARegularFightWonFromTheTown) {
    g.equip_inventory[0] = 7;  // a pizza: +3 health, +2 luck for one fight
    // Starting from nothing, the money at the end is exactly the reward.
    g.money = 0;
    offer("DefaultEnemy");
    EXPECT_EQ(g.enemy_collision_name, "DefaultEnemy");
    EXPECT_EQ(text("GUI/FightStartPanel/Name"), "враг");
    EXPECT_EQ(text("GUI/FightStartPanel/Stats"),
              "\nСредний Урон: 4\nЗдоровье: 75\nЗащита: 20\nСлабостей нет.");
    EXPECT_EQ(h.node_as<engine::Sprite>("GUI/FightStartPanel/Icon")->frame, 0);
    // The player is held while the offer is open.
    EXPECT_TRUE(g.player_block_all);
    tap_rewards();
    h.step(20);
    ASSERT_NE(h.node("GUI/RewardPanel"), nullptr);
    EXPECT_TRUE(h.node_as<engine::CanvasItem>("GUI/RewardPanel/EmptyLabel")->visible());
    // This enemy has no item rewards, so the list must show its empty label and no rows.
    EXPECT_EQ(h.node("GUI/RewardPanel/Scroll/Grid")->child_count(), 0u);
    tap_close_rewards();
    h.step(20);
    EXPECT_EQ(h.node("GUI/RewardPanel"), nullptr);
    EXPECT_FALSE(g.reward_panel_activate);

    tap_fight();
    ASSERT_LE(step_until([&] { return h.scene_name() == "DefaultEnemyArena"; }), 600u);
    finish_change();
    // The food counts on top of the player's own limit, as the arena tests check in detail.
    EXPECT_EQ(g.hp_max, g.truly_hp_max + 3);
    EXPECT_EQ(g.equip_inventory[0], 0) << "the pizza is eaten";
    // The limit is 7200 ticks, two minutes of play.
    fight_to_the_end(60 * 120);
    ASSERT_NE(enemy(), nullptr);
    EXPECT_FALSE(enemy()->activate_angry);
    EXPECT_LE(enemy()->health, 0) << "the player should win this fight";
    EXPECT_EQ(g.money, 5000);
    // The reward is in the save already here, before the win screen, so leaving the game at that
    // point would not lose it.
    EXPECT_EQ(saved(kSavedMoney), 5000);

    // The count is taken before back_to_town, because the win screen adds the kill.
    const int64_t kills = g.all_kills;
    back_to_town("WinScreen");
    EXPECT_EQ(g.all_kills, kills + 1);
    EXPECT_EQ(player()->global_position(), at_offer);
    // The pizza's boosts were for one fight and must be gone once the player is back in the town.
    EXPECT_EQ(g.health_boost, 0);
    EXPECT_EQ(g.lucky_boost, 0);
    EXPECT_FALSE(g.player_block_all);
}

TEST_F(FightRoad, ALostFightCountsTheDeathAndComesBack) {
    g.money = 0;
    offer("DefaultEnemy");
    tap_fight();
    ASSERT_LE(step_until([&] { return h.scene_name() == "DefaultEnemyArena"; }), 600u);
    finish_change();
    // This has to come after the arena's set-up, which fills the health to its limit.
    g.heart_points = 3;  // one combo ends it
    const int64_t deaths = g.all_deaths;
    // The player does nothing, so the enemy must come and strike by itself. A scene that has
    // already changed counts as decided too.
    ASSERT_LE(step_until([&] { return !enemy() || !enemy()->activate_angry; }, 60 * 60), 3600u);
    EXPECT_EQ(g.money, 0);
    back_to_town("LoseScreen");
    EXPECT_EQ(g.all_deaths, deaths + 1);
    EXPECT_EQ(g.all_wins, 0);
    EXPECT_EQ(player()->global_position(), at_offer);
}

TEST_F(FightRoad, TheBullysFightPaysAndMayGiveTheBriefcase) {
    g.money = 0;
    offer("BullingEnemy");
    EXPECT_EQ(text("GUI/FightStartPanel/Name"), "хулиган");
    EXPECT_EQ(h.node_as<engine::Sprite>("GUI/FightStartPanel/Icon")->frame, 1);
    tap_rewards();
    h.step(20);
    EXPECT_FALSE(h.node_as<engine::CanvasItem>("GUI/RewardPanel/EmptyLabel")->visible());
    ASSERT_EQ(h.node("GUI/RewardPanel/Scroll/Grid")->child_count(), 1u);
    const std::string row = "GUI/RewardPanel/Scroll/Grid/RewardPanelButton/";
    EXPECT_EQ(text(row + "Name"), "портфель тамсел");
    EXPECT_EQ(text(row + "Opisanie"), "квестовый");
    EXPECT_EQ(text(row + "Count"), "1");
    EXPECT_EQ(text(row + "Chance"), "30%");
    EXPECT_EQ(h.node_as<engine::Sprite>(row + "Icon")->frame, 26);
    auto* panel = h.node_as<game::FightStartPanel>("GUI/FightStartPanel");
    // The handler is called while the first list is still open, to prove that a second press adds
    // no other list.
    panel->on_reward_pressed();
    h.step(2);
    int lists = 0;
    // Names are compared by their beginning, so a second list under a numbered name would be
    // counted as well.
    for (size_t i = 0; i < h.node("GUI")->child_count(); ++i)
        lists += h.node("GUI")->child(i)->name().starts_with("RewardPanel") ? 1 : 0;
    EXPECT_EQ(lists, 1) << "one list at a time";

    // The list stays open into the fight; the scene change takes it away.
    panel->on_fight_pressed();
    ASSERT_LE(step_until([&] { return h.scene_name() == "BullingEnemyArena"; }), 600u);
    finish_change();
    EXPECT_FALSE(g.reward_panel_activate) << "the reward button would stay dead";
    fight_to_the_end(60 * 90);
    ASSERT_NE(enemy(), nullptr);
    EXPECT_LE(enemy()->health, 0);
    EXPECT_EQ(g.money, 1000);
    // The briefcase drops by chance, so both outcomes are accepted. What must hold is that the
    // reward text agrees with the inventory.
    const bool briefcase = g.check_array(26) != -1;
    EXPECT_EQ(g.enemy_collision_stats.get("REWARD_TEXT").as_string(),
              briefcase ? "+1000$, +1 портфель" : "+1000$");
    back_to_town("WinScreen");
    EXPECT_EQ(player()->global_position(), at_offer);
}

TEST_F(FightRoad, TheTalkEntryOffersTheFightOfItsCodeAndHour) {
    enter("GeneralGameScenes/TulvarMap");
    h.step();
    const engine::Vec2 here{300, 260};
    player()->set_global_position(here);
    // Only the talk entry runs between setting the code and reading the
    // result: no tick, so neither the town's cycle nor an area rewrites them.
    auto talk = [&](float code, const char* time) {
        g.enemy_collision_name = "None";
        g.enemy_collision_stats = engine::Dict{};
        g.signal_create_fight_panel = false;
        g.player_pos_save = {};
        g.collision_npc = {1, code};
        g.time = time;
        call_existing(player(), "on_dialog_activate");
    };
    struct Case {
        float code;
        const char* time;
        const char* fight;  // null: no offer
        const char* name;
    };
    // The code picks the enemy and the hour can only refuse it: the regular enemy is offered by
    // day and night, the boss at night alone and not at sunset or dawn. 5 and 0 belong to no
    // fight.
    const Case cases[] = {
        {-1, "day", "DefaultEnemy", "враг"},
        {-1, "night", "DefaultEnemy", "враг"},
        {-1.01f, "zakat", "BullingEnemy", "хулиган"},
        {-1.02f, "night", "VarkonEnemy", "варкон"},
        {-1.02f, "day", nullptr, nullptr},
        {-1.02f, "zakat", nullptr, nullptr},
        {-1.02f, "rassvet", nullptr, nullptr},
        {5, "night", nullptr, nullptr},
        {0, "day", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << c.code << " at " << c.time);
        talk(c.code, c.time);
        EXPECT_EQ(g.signal_create_fight_panel, c.fight != nullptr);
        EXPECT_EQ(g.enemy_collision_name, c.fight ? c.fight : "None");
        // The player's place is kept only when a fight is offered. Other talks must leave it
        // alone, as the town uses it for the way back.
        EXPECT_EQ(g.player_pos_save, c.fight ? here : engine::Vec2{});
        if (!c.fight) continue;
        EXPECT_EQ(g.enemy_collision_stats, game::fight_offer_record(c.fight));
        EXPECT_EQ(g.enemy_collision_stats.get("NAMERUS").as_string(), c.name);
    }
    // Anything open or holding the player shuts the entry.
    bool game::General::*const gates[] = {
        &game::General::dialog_activate,      &game::General::is_invent_show,
        &game::General::quest_panel_activate, &game::General::mini_game_activate,
        &game::General::catscene_activated,   &game::General::player_block_all,
    };
    // Code -1 by day is known from the first row to give an offer, so a refusal here can only come
    // from the one flag raised.
    for (auto gate : gates) {
        g.*gate = true;
        talk(-1, "day");
        EXPECT_FALSE(g.signal_create_fight_panel);
        EXPECT_EQ(g.enemy_collision_name, "None");
        g.*gate = false;
    }
}

TEST_F(FightRoad, TheBossOfferWithdrawsItselfAtDawn) {
    g.day_night_animation_second = 246;  // four seconds before dawn
    enter("GeneralGameScenes/TulvarMap");
    auto* boss = h.node_as<engine::Node2D>("SortingY/Varkon");
    ASSERT_NE(boss, nullptr);
    // The boss takes a moment to appear after the town opens, and must be there within two seconds
    // so that the offer can still open before dawn.
    ASSERT_LE(step_until([&] { return boss->visible(); }, 120), 120u);
    player()->set_global_position(boss->global_position() + engine::Vec2{-20, 4});
    h.step(2);
    tap_talk();
    h.step(2);
    auto* panel = h.node_as<game::FightStartPanel>("GUI/FightStartPanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(text("GUI/FightStartPanel/Name"), "варкон");
    EXPECT_EQ(h.node_as<engine::Sprite>("GUI/FightStartPanel/Icon")->frame, 2);
    EXPECT_TRUE(g.player_block_all);
    auto* animation = h.node_as<engine::AnimationPlayer>("GUI/FightStartPanel/Animation");
    ASSERT_NE(animation, nullptr);

    // 300 ticks are five seconds, more than what is left of the night.
    ASSERT_LE(step_until([&] { return g.time != "night"; }, 300), 300u);
    EXPECT_EQ(g.time, "rassvet");
    h.step();
    EXPECT_EQ(animation->current_animation(), "Back") << "the offer closes by itself";
    // The panel still exists while its closing animation plays, so a late press can reach it and
    // must be refused.
    panel->on_fight_pressed();
    h.step(2);
    EXPECT_FALSE(transition.is_busy()) << "a withdrawn offer starts no fight";
    ASSERT_LE(step_until([&] { return h.node("GUI/FightStartPanel") == nullptr; }), 600u);
    // The hold on the player must end with the panel. Otherwise the player would be stuck in the
    // town with nothing to close.
    EXPECT_FALSE(g.player_block_all);
    EXPECT_EQ(h.scene_name(), "TulvarMap");
}

TEST_F(FightRoad, TheNightBossIsFoughtFromItsOfferToTheDawn) {
    g.money = 0;
    // The arena takes its health limit from this value, so it is set before the offer and not in
    // the fight.
    g.truly_hp_max = 3000;  // a player tough enough to stand the whole fight
    g.quests.push_back(engine::Dict{{"ID", int64_t(6)}});
    // Dawn comes at 250, so this leaves about 50 seconds of night for the offer, the reward list
    // and the way into the arena.
    g.day_night_animation_second = 200;
    offer("Varkon", 1.5);
    EXPECT_EQ(g.time, "night");
    EXPECT_TRUE(h.node_as<engine::CanvasItem>("SortingY/Varkon")->visible());
    EXPECT_EQ(g.collision_npc, engine::Vec2(1, -1.02f));
    EXPECT_EQ(g.enemy_collision_name, "VarkonEnemy");
    EXPECT_EQ(text("GUI/FightStartPanel/Name"), "варкон");
    EXPECT_EQ(text("GUI/FightStartPanel/Stats"),
              "\nСредний Урон: 10\nЗдоровье: 300\nЗащита: 30\nСлабостей нет.");
    EXPECT_EQ(h.node_as<engine::Sprite>("GUI/FightStartPanel/Icon")->frame, 2);
    tap_rewards();
    h.step(20);
    const std::string row = "GUI/RewardPanel/Scroll/Grid/RewardPanelButton/";
    EXPECT_EQ(text(row + "Name"), "ободок варкон");
    EXPECT_EQ(text(row + "Opisanie"), "экипировочный");
    EXPECT_EQ(text(row + "Chance"), "10%");
    tap_close_rewards();
    h.step(20);

    tap_fight();
    ASSERT_LE(step_until([&] { return h.scene_name() == "VarkonEnemyArena"; }), 600u);
    finish_change();
    EXPECT_EQ(g.time, "night");
    // The usual chance is the 10 % shown in the list. The luck is raised after the arena's set-up,
    // which works the boosts out from the food.
    g.lucky_boost = 100;          // from this luck on the hairband always drops
    // 144000 ticks are 40 minutes of play, more than twice the longest expected fight, so reaching
    // the limit means that something is stuck.
    fight_to_the_end(60 * 2400);  // a plain-punch fight runs 11 to 17 minutes
    ASSERT_NE(enemy(), nullptr);
    EXPECT_LE(enemy()->health, 0) << "the player's blows should beat the boss";
    EXPECT_TRUE(static_cast<game::VarkonEnemy*>(enemy())->rage_mode) << "through its rage";
    EXPECT_GT(g.heart_points, 0);
    EXPECT_EQ(g.money, 0) << "the rewards wait for the end of the death cutscene";

    // The death cutscene leads to the win screen by itself, so no touch is sent in these 25
    // seconds.
    ASSERT_LE(step_until([&] { return h.scene_name() == "WinScreen"; }, 60 * 25), 60u * 25);
    h.step_seconds(0.6);
    EXPECT_EQ(text("Canvas/RewardPanel/Reward"), "награда: +25000$, +1 ободок варкон");
    // The win screen is already open, so the first wait in the helper ends at once.
    back_to_town("WinScreen");
    EXPECT_EQ(g.money, 25000);
    EXPECT_TRUE(g.varkon_kill);
    EXPECT_NE(g.check_array(29), -1) << "the hairband";
    EXPECT_EQ(player()->global_position(), at_offer);
    h.step_seconds(0.5);
    // The win has moved the clock on to dawn, so the boss is no longer in the town and cannot be
    // fought again in the same night.
    EXPECT_EQ(g.time, "rassvet");
    EXPECT_FALSE(h.node_as<engine::CanvasItem>("SortingY/Varkon")->visible());
    g.wait_for_saves();
    const auto saved = decode_values(read_bytes(h.data_dir() / "GENERAL.save"));
    // The size is checked first because the fixed positions below are read without a check of
    // their own.
    ASSERT_EQ(saved.size(), kSavedValues);
    EXPECT_EQ(saved[kSavedMoney].as_int(), 25000);
    // 260 lies past the dawn at 250, so a game loaded from this save starts in the morning too.
    EXPECT_DOUBLE_EQ(saved[kSavedDayNight].as_real(), 260);
    EXPECT_TRUE(saved[kSavedVarkonKill].as_bool());
    // The slot is not fixed, so the whole inventory is searched for the pair of item 30 and count
    // 1. check_array above counts from zero and calls the same item 29.
    bool hairband = false;
    for (const engine::Variant& slot : saved[kSavedInventory].as_list())
        hairband = hairband || slot.as_vec2() == engine::Vec2(30, 1);
    EXPECT_TRUE(hairband) << "the hairband (item 30) is in the saved inventory";
}

}  // namespace
}  // namespace test
