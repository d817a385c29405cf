/*
 * Tests the three kinds of on-screen notice: text pop-ups in the HUD, the damage flash in the
 * current scene, and the achievement toast under the tree's root. Each test enters a scene, raises
 * a notice through the game state, steps time and then looks at both the nodes and the flags that
 * mark a notice as showing. Those flags decide whether the next notice may appear, so many tests
 * end a notice early or change scene and check that the flags are cleared. The last two tests
 * check the toast's text layout and the drawn picture.
 */
#include "engine/anim/AnimationPlayer.h"
#include "engine/render/ColorRect.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "game/state/AchivmentPanelMessage.h"
#include "game/state/DamageVFX.h"
#include "tests/game/state/StateTest.h"

namespace test {
namespace {

using engine::Color;
using engine::Node;

// Toasts are told from the root's other children by this scene path.
constexpr const char* kToast = "Scenes/AchivmentPanelMessage";

// The helpers search the tree anew on each call, because notices are freed while time is stepped;
// a node found before a step should not be used after it unless it is known to live on.
class Popups : public StateTest {
protected:
    Node* gui() { return h.node("GUI"); }
    static const std::string& text_of(Node* popup) {
        return popup->get_node_as<engine::Label>("CenterTopMessage")->text();
    }
    // Looks under the root and not in the current scene: a toast hangs beside the scene and stays
    // when the scene is changed.
    std::vector<Node*> toasts() {
        std::vector<Node*> out;
        Node* root = h.tree().root();
        for (size_t i = 0; i < root->child_count(); ++i)
            if (root->child(i)->scene_file == kToast) out.push_back(root->child(i));
        return out;
    }
    // The frame the toast on screen shows, -1 for no toast.
    int toast_frame() {
        auto t = toasts();
        return t.empty() ? -1 : t[0]->get_node_as<engine::Sprite>("Picture/Icon")->frame;
    }
    // Needs a toast on screen; at(0) throws on an empty list.
    std::string toast_title() {
        return toasts().at(0)->get_node_as<engine::Label>("Picture/Title")->text();
    }
    // Appends to the queue of announcements directly, past the achievement check, so the ids are
    // not marked done.
    void queue(std::initializer_list<int64_t> ids) {
        g.avivements_message.insert(g.avivements_message.end(), ids);
    }
    // Gives the first flash among the scene's direct children, or null when there is none or no
    // scene is current.
    game::DamageVFX* flash() {
        Node* scene = h.tree().current_scene();
        for (size_t i = 0; scene && i < scene->child_count(); ++i)
            if (auto* f = dynamic_cast<game::DamageVFX*>(scene->child(i))) return f;
        return nullptr;
    }
    size_t flashes() {
        size_t n = 0;
        Node* scene = h.tree().current_scene();
        // The comparison adds 1 for a flash and 0 for another node, so two flashes at once would
        // be seen, which flash() cannot tell.
        for (size_t i = 0; i < scene->child_count(); ++i)
            n += dynamic_cast<game::DamageVFX*>(scene->child(i)) != nullptr;
        return n;
    }
};

TEST_F(Popups, EachKindShowsItsSceneInTheHudUntilItsAnimationEnds) {
    const std::pair<const char*, const char*> kinds[] = {
        {"Center", "Message"}, {"Quest", "MessageRight"}, {"Item", "MessageLeft"}};
    enter_test_scene("TulvarMap");
    for (auto [kind, scene] : kinds) {
        SCOPED_TRACE(kind);
        g.message_spawn(kind, "Сначала вызови стенд");
        ASSERT_EQ(gui()->child_count(), 1u);
        Node* popup = gui()->child(0);
        EXPECT_EQ(popup->name(), scene);
        EXPECT_EQ(text_of(popup), "Сначала вызови стенд");
        EXPECT_TRUE(g.message_activate);
        // Set while the pop-up shows, so the check below can see its end clear the gathered item
        // lines.
        g.item_name = "\n+ Стрелы: 1";
        // The two waits bracket the pop-up's life: still there after 2.4 s, gone after 2.6 s. The
        // loop then reuses the empty HUD for the next kind.
        h.step_seconds(2.4);
        EXPECT_EQ(gui()->child_count(), 1u);
        h.step_seconds(0.2);
        EXPECT_EQ(gui()->child_count(), 0u);
        EXPECT_FALSE(g.message_activate);
        EXPECT_EQ(g.item_name, "");
    }
}

// Both are spawned before any step, so each pop-up must carry its own text and not read a shared
// one later.
TEST_F(Popups, TwoCallsInOneFrameShowTwoTexts) {
    enter_test_scene("TulvarMap");
    g.message_spawn("Center", "один");
    g.message_spawn("Item", "два");
    ASSERT_EQ(gui()->child_count(), 2u);
    EXPECT_EQ(text_of(gui()->child(0)), "один");
    EXPECT_EQ(text_of(gui()->child(1)), "два");
}

TEST_F(Popups, ShopsShowNoneAndAScreenWithoutAHudDropsIt) {
    enter_scene("CafeShop");
    // A leftover text shows that a shop clears it and does not merely skip the pop-up.
    g.text_message = "old";
    g.message_spawn("Center", "нет");
    EXPECT_EQ(g.text_message, "");
    EXPECT_FALSE(g.message_activate);

    enter_scene("GeneralMenu");
    g.message_spawn("Center", "нет");
    g.message_spawn("Item", "\n+ Стрелы: 1");
    // Gives a spawn put off to the next step its chance to appear before the scene is found empty.
    h.step();
    EXPECT_FALSE(g.message_activate) << "a dropped pop-up leaves nothing marked on screen";
    EXPECT_EQ(h.tree().current_scene()->child_count(), 0u);
}

TEST_F(Popups, TheSettingsScreenHoldsItsPopupForTheNextScene) {
    enter_scene("GameSettings");
    g.message_spawn("Item", "\n+ Стрелы: 1");
    // The wait shows that the pop-up is held back, not just late; it then appears within 0.1 s of
    // entering the street.
    h.step_seconds(2);
    EXPECT_FALSE(g.message_activate);
    enter_test_scene("Street");
    h.step_seconds(0.1);
    ASSERT_EQ(gui()->child_count(), 1u);
    EXPECT_EQ(text_of(gui()->child(0)), "\n+ Стрелы: 1");
    EXPECT_TRUE(g.message_activate);
}

TEST_F(Popups, APopupOrFlashCutShortByASceneChangeClearsItsFlags) {
    enter_test_scene("TulvarMap");
    g.item_name = "\n+ Стрелы: 1";
    g.message_spawn("Item", g.item_name);
    g.damage_effect("Default");
    // Short enough that both the pop-up and the flash are still playing when the scene is replaced
    // under them.
    h.step_seconds(0.1);
    ASSERT_TRUE(g.message_activate);
    ASSERT_EQ(g.block_damage, 1);
    ASSERT_TRUE(h.tree().change_scene("Test/Street"));
    h.step();
    EXPECT_FALSE(g.message_activate);
    EXPECT_EQ(g.item_name, "");
    EXPECT_EQ(g.block_damage, 0);
    // A block_damage left at 1 would refuse this flash; the code 5 shows that the new one was
    // taken.
    g.damage_effect("Rage");
    EXPECT_EQ(g.block_damage, 5) << "the next blow gets its flash";
    EXPECT_NE(flash(), nullptr);
}

TEST_F(Popups, TheDamageFlashShowsOneAtATime) {
    // Kind, the code held in block_damage while the flash shows, and its animation. The animation
    // numbers do not follow the codes: code 2 plays Idle3 and code 3 plays Idle2.
    const std::tuple<const char*, int64_t, const char*> kinds[] = {{"Default", 1, "Idle"},
                                                                   {"Aggresive", 2, "Idle3"},
                                                                   {"Blocked", 3, "Idle2"},
                                                                   {"Parirovanie", 4, "Idle4"},
                                                                   {"Rage", 5, "Idle5"}};
    enter_test_scene("Street");
    for (auto [kind, code, animation] : kinds) {
        SCOPED_TRACE(kind);
        g.damage_effect(kind);
        EXPECT_EQ(g.block_damage, code);
        ASSERT_NE(flash(), nullptr);
        auto* anim = flash()->get_node_as<engine::AnimationPlayer>("AnimationPlayer");
        EXPECT_EQ(anim->current_animation(), animation);
        h.step_seconds(0.1);
        // This blow lands while the first flash is playing, so the code must stay that of the
        // first kind. By 0.6 s the flash is gone and the code is 0 again, which the next kind in
        // the loop needs.
        g.damage_effect("Default");
        EXPECT_EQ(g.block_damage, code) << "a second blow gets no flash of its own";
        EXPECT_EQ(flashes(), 1u);
        h.step_seconds(0.5);
        EXPECT_EQ(g.block_damage, 0);
        EXPECT_EQ(flashes(), 0u);
    }
}

TEST_F(Popups, TheToastShowsOneAtATimeAndOnlyOnTheTownMap) {
    enter_test_scene("Street");
    // Five kills earn ids 0 and 1, so two toasts are due.
    g.all_kills = 5;
    g.achivements_check();
    g.acvivements_message_spawn();
    h.step_seconds(10);
    EXPECT_TRUE(toasts().empty()) << "announcements wait for the town map";
    EXPECT_EQ(g.avivements_message, (std::vector<int64_t>{0, 1}));

    enter_test_scene("TulvarMap");
    h.step_seconds(0.1);
    ASSERT_EQ(toasts().size(), 1u) << "the spawn waiting since the street";
    EXPECT_EQ(toast_frame(), 0);
    EXPECT_EQ(toast_title(), "Убийца");
    EXPECT_TRUE(g.avivements_message_activate);

    // Starts with the frame already on screen and grows only when the frame changes, so 720 ticks
    // shrink to the order of toasts: 0, 1, then 12, which was queued a second in, and -1 once the
    // last has gone.
    std::vector<int> shown{0};
    size_t most = 1;
    for (int tick = 0; tick < 60 * 12; ++tick) {
        if (tick == 60) queue({12});
        if (tick == 90) g.achivements_check();  // the periodic check makes no second toast
        h.step();
        most = std::max(most, toasts().size());
        if (toast_frame() != shown.back()) shown.push_back(toast_frame());
    }
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 12, -1}));
    EXPECT_EQ(most, 1u);
    EXPECT_FALSE(g.avivements_message_activate);
    EXPECT_TRUE(g.avivements_message.empty());
}

TEST_F(Popups, IdsDoneElsewhereAreToastedSoonAfterReachingTheTown) {
    enter_test_scene("Street");
    g.all_deaths = 10;
    // The test never runs the achievement check itself; the game's periodic one has to find the
    // ten deaths within this time.
    h.step_seconds(3.5);
    EXPECT_EQ(g.avivements_message, (std::vector<int64_t>{13}));
    enter_test_scene("TulvarMap");
    int ticks = 0;
    // The limit of 240 ticks ends the loop if no toast comes; the check below then fails on the
    // tighter bound of 181, three seconds and one tick.
    while (toasts().empty() && ticks < 60 * 4) {
        h.step();
        ++ticks;
    }
    EXPECT_LE(ticks, 3 * 60 + 1);
    EXPECT_EQ(toast_frame(), 13);
}

// The toast replays only once no pop-up is on screen; a pop-up freed with its
// scene must not leave it waiting.
TEST_F(Popups, TheToastWaitsForPopupsAndAPopupCutShortFreesIt) {
    // The toast starts at 0 s and the pop-up at 2.5 s. At 3.2 s the toast is still on id 0 if the
    // pop-up plays on, but already on id 1 if the scene change removed it. At 5.2 s the pop-up is
    // over either way and id 1 shows; by 8.7 s both ids are done. The second pass needs the first
    // to end with no toast and a cleared flag.
    for (bool cut_short : {false, true}) {
        SCOPED_TRACE(cut_short ? "cut short" : "played out");
        enter_test_scene("TulvarMap");
        queue({0, 1});
        g.acvivements_message_spawn();
        h.step_seconds(2.5);
        g.message_spawn("Center", "подсказка");  // on screen until 5.0 s
        h.step_seconds(0.2);
        if (cut_short) {
            ASSERT_TRUE(h.tree().change_scene("Test/Street"));
        }
        h.step_seconds(0.5);
        EXPECT_EQ(toast_frame(), cut_short ? 1 : 0);
        h.step_seconds(2);
        EXPECT_EQ(toast_frame(), 1);
        h.step_seconds(3.5);
        EXPECT_TRUE(toasts().empty());
        EXPECT_FALSE(g.avivements_message_activate);
    }
}

TEST_F(Popups, AToastTakenAwayByAnyRoadLetsTheNextOneShow) {
    enter_test_scene("TulvarMap");
    queue({0, 1});
    g.acvivements_message_spawn();
    ASSERT_EQ(toasts().size(), 1u);
    // Frees the toast from outside, before its animation has ended, so the flag must be cleared by
    // its removal and not by the animation's end. Were it left set, the next spawn would show
    // nothing.
    toasts()[0]->queue_free();
    h.step();
    EXPECT_FALSE(g.avivements_message_activate);
    g.acvivements_message_spawn();
    EXPECT_EQ(toasts().size(), 1u);
}

// Every title and requirement of the table is shown whole: its lines lie
// within their label, and the labels within the toast's panel.
TEST_F(Popups, EveryAchievementTextFitsTheToast) {
    enter_test_scene("TulvarMap");
    queue({0});
    g.acvivements_message_spawn();
    ASSERT_EQ(toasts().size(), 1u);
    Node* picture = toasts()[0]->get_node("Picture");
    // The toast's script sits on its Picture node, not on the scene's top node.
    auto* toast = dynamic_cast<game::AchivmentPanelMessage*>(picture);
    ASSERT_NE(toast, nullptr);
    const auto* panel = picture->get_node_as<engine::ColorRect>("Panel");
    ASSERT_EQ(g.acvivements.size(), 41u);
    for (int64_t id = 0; id < int64_t(g.acvivements.size()); ++id) {
        // A queue of one id and a hand-made start of the animation refill the labels at once, so
        // the whole table is checked without playing 41 toasts.
        g.avivements_message = {id};
        toast->on_animation_started("Idle");
        for (const char* name : {"Title", "Text"}) {
            const auto* label = picture->get_node_as<engine::Label>(name);
            const std::string& text = label->text();
            SCOPED_TRACE(std::to_string(id) + " " + name + ": " + text);
            ASSERT_FALSE(text.empty());
            // The intersection equals the label's own rectangle only when the label lies wholly
            // inside the panel.
            EXPECT_EQ(panel->rect().intersection(label->rect()), label->rect())
                << "inside the panel";
            const engine::TextLayout& layout = label->layout();
            std::string joined;
            for (const auto& line : layout.lines) {
                EXPECT_LE(line.width, label->size.x) << line.text;
                EXPECT_GE(line.position.x, 0.0f);
                // Lines are joined with one space, the character a wrap takes away, so a lost word
                // or a cut ending makes the result differ from the full text.
                joined += (joined.empty() ? "" : " ") + line.text;
            }
            EXPECT_EQ(joined, text) << "nothing is dropped";
            EXPECT_LE(layout.size.y, label->size.y);
            EXPECT_GE(layout.lines.front().position.y, 0.0f);
        }
    }
}

// Saved for a look: the three pop-ups over the town and an achievement toast.
TEST_F(Popups, ScreenshotOfThePopupsAndAToast) {
    enter_test_scene("TulvarMap");
    g.message_spawn("Center", "Сначала вызови стенд");
    // Called for the pop-up it raises; the item calls after it supply the gathered gain and loss
    // lines.
    g.add_quest("", 2, "", {}, {}, "", "", "", "", false, "", "", "", "");
    g.add_item(6, 8);
    g.remove_item(1, 1);
    g.add_item(10, 2);
    queue({36});  // the longest requirement, on two lines
    g.acvivements_message_spawn();
    h.step_seconds(0.5);
    Screenshot shot = h.screenshot();
    ASSERT_TRUE(shot.ok());
    shot.save(::testing::TempDir() + "popups_and_toast.png");
    // Colours are compared with a tolerance, and the pixel positions below follow the present
    // layout, so moving or resizing a notice means choosing new ones.
    const Color gold{0.95f, 0.76f, 0.31f, 1}, panel{0.16f, 0.14f, 0.22f, 1};
    EXPECT_TRUE(near(shot.pixel(119, 90), gold, 0.05f)) << "the hint's border";
    EXPECT_TRUE(near(shot.pixel(480, 75), panel, 0.08f)) << "the hint's panel";
    EXPECT_TRUE(near(shot.pixel(149, 40), gold, 0.05f)) << "the toast's border";
    // Counts bright pixels among the 7000 in an area within the hint. Only red is read, and the
    // gold border's 0.95 would pass 0.8 as well, so the area has to keep clear of the border.
    int light = 0;  // the hint's text, white on the dark panel
    for (int y = 80; y < 105; ++y)
        for (int x = 200; x < 480; ++x) light += shot.pixel(x, y).r > 0.8f;
    EXPECT_GT(light, 100);
}

}  // namespace
}  // namespace test
