/*
 * Drives the HUD from flags in `General` on each physics tick. A tick either starts the timed
 * `white_screen` sequence or goes straight to `serve`, which shows or hides the groups, answers
 * one-shot requests and updates the town's buttons; the sequence calls `serve` itself at its end.
 * The HudRules given at construction decide which groups and foods take part.
 */
#include "game/fight_ui/UserInterface.h"

#include <algorithm>

#include "engine/core/Names.h"
#include "engine/render/CanvasItem.h"
#include "engine/render/Control.h"
#include "engine/scene/SceneLibrary.h"
#include "game/state/BlackLinesVertical.h"
#include "game/state/General.h"
#include "game/state/PlayerNode.h"
#include "game/state/SceneNames.h"

namespace game {

namespace {
// Only the town's HUD has them.
const engine::ChildPath<UserInterface, engine::Control> kTreeButton{"Right_Less/MiniGameTreeButton",
                                                                    engine::Presence::sometimes};
const engine::ChildPath<UserInterface, engine::CanvasItem> kEquip{"Right_Less/Equip",
                                                                  engine::Presence::sometimes};
}  // namespace

// Scenes and signals reach these members by the strings given here, so a string must change
// together with whatever uses it.
ENGINE_REGISTER(UserInterface) {
    cls.property("dialog_window_scene", &UserInterface::dialog_window_scene);
    cls.property("quest_panel_scene", &UserInterface::quest_panel_scene);
    cls.property("settings_scene", &UserInterface::settings_scene);
    cls.property("fight_start_panel_scene", &UserInterface::fight_start_panel_scene);
    cls.property("select_stand_scene", &UserInterface::select_stand_scene);
    cls.property("select_tehcnic_scene", &UserInterface::select_tehcnic_scene);
    cls.signal("inventory_will_activate", &UserInterface::inventory_will_activate);
    cls.method("dialog_spawn", &UserInterface::dialog_spawn);
    cls.method("fight_panel_spawn", &UserInterface::fight_panel_spawn);
    cls.method("_on_JoystickV2_use_move_vector", &UserInterface::_on_JoystickV2_use_move_vector);
    cls.method("_on_InventoryButton_invent_activate",
               &UserInterface::_on_InventoryButton_invent_activate);
    cls.method("_on_QuestButton_quest_activate", &UserInterface::_on_QuestButton_quest_activate);
    cls.method("_on_SettingsButton_pressed", &UserInterface::_on_SettingsButton_pressed);
    cls.method("_on_SelectStandButton_pressed", &UserInterface::_on_SelectStandButton_pressed);
    cls.method("_on_SelectTehcnicButton_pressed", &UserInterface::_on_SelectTehcnicButton_pressed);
    cls.method("_on_MenuButton_pressed", &UserInterface::_on_MenuButton_pressed);
    cls.method("_on_MiniGameTreeButton_pressed", &UserInterface::_on_MiniGameTreeButton_pressed);
    cls.method("_on_Equip_pressed", &UserInterface::_on_Equip_pressed);
}

General* UserInterface::general() const {
    return general_.of(*this);
}

// The starting groups are shown on entering the tree, before the first tick applies the cutscene
// rules.
void UserInterface::enter_tree() {
    show_groups(rules_.shown_at_start, true);
}

void UserInterface::physics_process(double) {
    General* g = general();
    if (!g) return;
    // The boss lowers the flag on its next tick, so each tick that sees it
    // starts a sequence, and this tick's remaining steps wait for its end.
    if (rules_.hides_for_cutscenes && g->rage_mod_white_screen_activate) {
        // The task is not awaited: it carries on across later ticks while this one returns.
        white_screen();
        return;
    }
    serve(*g);
}

// Counted from its start, the sequence hides the groups at 2.5 s, ends the black lines at 7.5 s,
// and at 8.5 s enables the interface and shows the groups again.
engine::Task<> UserInterface::white_screen() {
    co_await engine::wait(kWhiteScreenWait);
    show_groups(rules_.hidden_for_cutscenes, false);
    co_await engine::wait(kHiddenWait);
    if (auto* lines = BlackLinesVertical::find(*tree())) lines->end_lines();
    co_await engine::wait(kLinesWait);
    // Looked up again after the waits, since the `General` seen at the start may be gone by now.
    General* g = general();
    if (!g) co_return;
    // Must be cleared before `serve`, which would otherwise hide the groups again at once.
    g->interface_disabled = false;
    show_groups(rules_.shown_after_cutscenes, true);
    serve(*g);
}

void UserInterface::serve(General& g) {
    if (rules_.hides_for_cutscenes) {
        if (g.interface_disabled)
            show_groups(rules_.hidden_for_cutscenes, false);
        else
            show_groups(rules_.shown_after_cutscenes, true);
    }
    if (g.dialog_create_signal) {
        dialog_spawn();
        // Lowered after the spawn so that one request opens one window. It is lowered even when
        // the scene is missing, so the request is not retried on each tick.
        g.dialog_create_signal = false;
    }
    if (g.signal_create_fight_panel) {
        fight_panel_spawn();
        g.signal_create_fight_panel = false;
    }
    // Both buttons are updated on the town map alone; in other scenes their visibility is left as
    // it is.
    if (tree()->current_scene_name() == scenes::kTulvarMap.name) {
        // Runs before the equip button's update, so the tree button is placed by the equip
        // visibility left from the previous tick.
        update_tree_button(g);
        update_equip_button(g);
    }
}

// Finds the node cache by the address of `groups`, not by its contents. Callers must therefore
// pass a list that lives as long as the HUD and stays in place, as the members of `rules_` do; a
// temporary list would leave a dangling key.
void UserInterface::show_groups(const std::vector<std::string>& groups, bool shown) {
    auto list = std::find_if(group_lists_.begin(), group_lists_.end(),
                             [&groups](const GroupList& l) { return l.names == &groups; });
    // The iterator is taken from `insert`, because growing the vector may move its elements and
    // invalidate the old one.
    if (list == group_lists_.end()) list = group_lists_.insert(list, GroupList{&groups, {}});
    // Keeps one node slot per name at the same index; after the first call for a list the size
    // already fits.
    list->nodes.resize(groups.size());
    for (size_t i = 0; i < groups.size(); ++i)
        if (auto* item = list->nodes[i].at(this, groups[i])) item->set_visible(shown);
}

engine::Control* UserInterface::tree_button() const {
    return kTreeButton.in(*this);
}

// Shows the tree button while the player touches the tree, holds the quest and has games left,
// then places it. A hidden button is not moved.
void UserInterface::update_tree_button(const General& g) {
    auto* button = tree_button();
    if (!button) return;
    const bool quest_held = g.search_id(kTreeQuest) != -1;
    // A limit of 0 means no limit; a limit of 3 allows the game while 0, 1 or 2 are completed.
    const bool games_left =
        rules_.tree_games_limit == 0 || g.tree_gold_mini_game_completed < rules_.tree_games_limit;
    button->set_visible(g.tree_mini_game_collision && quest_held && games_left);
    if (!button->visible()) return;
    const auto* equip = kEquip.in(*this);
    // Beside a visible equip button the tree button stands 91 units further left, at x 435 instead
    // of 526.
    button->set_position(equip && equip->visible() ? kTreeBesideEquip : kTreeAlone);
}

void UserInterface::update_equip_button(const General& g) {
    if (auto* equip = kEquip.in(*this)) equip->set_visible(equippable_in_hand(g) != 0);
}

// Decides both whether the equip button shows and what a press equips, so the two cannot disagree
// on the rule. An id of 0 doubles as "nothing" here and as the mark of a free slot in
// `equip_inventory`.
int64_t UserInterface::equippable_in_hand(const General& g) const {
    const auto& slots = g.equip_inventory;
    // With no free slot nothing can be equipped, whatever is in hand.
    if (std::find(slots.begin(), slots.end(), 0) == slots.end()) return 0;
    // The item in hand is kept as text, so id 12 matches "12". A food that already sits in a slot
    // gives 0, which keeps it from taking a second one.
    for (int64_t id : rules_.equippable)
        if (g.item_in_arm == std::to_string(id))
            return std::find(slots.begin(), slots.end(), id) == slots.end() ? id : 0;
    return 0;
}

std::unique_ptr<engine::Node> UserInterface::load(const std::string& scene_path) {
    // Checked first so that a missing scene gives null, which the callers treat as nothing to
    // open.
    if (!engine::SceneLibrary::exists(scene_path)) return nullptr;
    return engine::SceneLibrary::instantiate(scene_path);
}

void UserInterface::dialog_spawn() {
    // The HUD becomes the window's parent and owner, so the window leaves together with the HUD.
    if (auto window = load(dialog_window_scene)) add_child(std::move(window));
}

void UserInterface::fight_panel_spawn() {
    if (auto panel = load(fight_start_panel_scene)) add_child(std::move(panel));
}

}  // namespace game
