#pragma once
// The real town map with the real player and the town's HUD, for using the
// item in hand as a player does: items put in the inventory and taken in
// hand, quests granted, the item button pressed by its entry or a finger.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/AnimationPlayer.h"
#include "engine/input/TouchScreenButton.h"
#include "engine/render/Label.h"
#include "engine/scene/SceneLibrary.h"
#include "game/player/GGPlayer.h"
#include "game/state/General.h"
#include "game/state/MessagePopup.h"
#include "tests/support/GameHarness.h"
#include "tests/support/SavedFile.h"

namespace test {

// A fresh game on the town map; one per case where cases must not share state.
class Town {
public:
    Town() { enter_town(); }

    void enter_town() {
        h.tree().set_current_scene(
            engine::SceneLibrary::instantiate("GeneralGameScenes/TulvarMap"));
        h.step(2);
    }
    game::GGPlayer& player() { return *h.node_as<game::GGPlayer>("SortingY/GGPlayer"); }
    engine::AnimationPlayer& zezid() { return *player().stand_animations(); }

    // `count` of an item put in the inventory and the item taken in hand.
    void hold(int64_t item_id, int64_t count = 1) {
        g.add_item(item_id - 1, count, false);
        g.item_in_arm = std::to_string(item_id);
    }
    int64_t count_of(int64_t item_id) const { return g.check_array_item_count(item_id - 1); }
    // The item button's entry, as the HUD calls it.
    void use() { engine::call(&player(), "on_item_activate"); }

    void have_zezid(int64_t number, bool summoned) {
        g.stand_number = number;
        g.stand_index_check();
        h.step();
        if (!summoned) return;
        engine::call(&player(), "on_stand_activate");
        h.step_seconds(0.5);
        ASSERT_TRUE(g.stand_activated);
    }
    void grant(double quest) {
        g.add_quest("Tolvik", engine::Variant(quest), "q", {}, {}, "None", "", "", "", false,
                    "None", "", "", "");
    }
    bool active(double quest) const { return g.search_id(engine::Variant(quest)) >= 0; }

    // The pop-ups on screen that show exactly `text`.
    int popups_saying(const std::string& text) {
        int n = 0;
        engine::Node* gui = h.node("GUI");
        for (size_t i = 0; i < gui->child_count(); ++i) {
            engine::Node* c = gui->child(i);
            auto* label = c->get_node_as<engine::Label>("CenterTopMessage");
            if (dynamic_cast<game::MessagePopup*>(c) && label && label->text() == text) ++n;
        }
        return n;
    }
    std::string save_on_disk() const { return test::saved_file(g, h.data_dir()); }
    engine::Vec2 centre_of(const std::string& button) {
        auto* b = h.node_as<engine::TouchScreenButton>("GUI/" + button);
        return b->to_global(b->shape_center);
    }

    GameHarness h;
    game::General& g = *game::General::find(h.tree());
};

class ItemFixture : public ::testing::Test, public Town {};

}  // namespace test
