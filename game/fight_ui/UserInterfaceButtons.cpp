// The HUD's handlers: the relays of the joystick and the inventory button,
// and the buttons that open overlays, leave the scene or equip a food.
#include <algorithm>

#include "engine/core/Names.h"
#include "engine/render/Control.h"
#include "game/fight_ui/DopButton.h"
#include "game/fight_ui/Flags.h"
#include "game/fight_ui/UserInterface.h"
#include "game/state/General.h"
#include "game/state/SceneChange.h"

namespace game {

namespace {
// The list is made here, so its name is ours to give.
constexpr const char* kQuestPanelName = "QuestPanel";

// The three ability slots, where the HUD has them.
using Slot = engine::ChildPath<UserInterface, DopButton>;
// These paths may be absent from a HUD, so users of the slots must accept null.
const Slot kSlot3{"Right_Less/TouchScreenButton3", engine::Presence::sometimes};
const Slot kSlot4{"Right_Less/TouchScreenButton4", engine::Presence::sometimes};
const Slot kSlot5{"Right_Less/TouchScreenButton5", engine::Presence::sometimes};
}  // namespace

void UserInterface::_on_JoystickV2_use_move_vector(engine::Vec2 move) {
    // Each signal overwrites the last vector, which stays in `General` until the next one.
    if (General* g = general()) g->velocity_player = move;
}

void UserInterface::_on_InventoryButton_invent_activate() {
    inventory_will_activate.emit();
}

// Works as a toggle on `quest_panel_activate`: a raised flag closes the list, a lowered one opens
// it.
void UserInterface::_on_QuestButton_quest_activate() {
    General* g = general();
    if (!g) return;
    if (g->quest_panel_activate) {
        // Finds the list by the name given to it on opening. The flag is lowered even when no such
        // node exists, so the next press can open a list.
        if (engine::Node* list = get_node(kQuestPanelName)) list->queue_free();
        g->quest_panel_activate = false;
        return;
    }
    auto list = load(quest_panel_scene);
    // Returns before the flag is raised; otherwise a missing scene would make the next press try
    // to close a list that never opened.
    if (!list) return;
    list->set_name(kQuestPanelName);
    g->quest_panel_activate = true;
    add_child(std::move(list));
}

void UserInterface::_on_SettingsButton_pressed() {
    General* g = general();
    // `settings_activate` and `player_block_all` are both raised below, so a second press while
    // the overlay is open stops here.
    if (!g || !none_of({g->settings_activate, g->is_invent_show, g->dialog_activate,
                        g->quest_panel_activate, g->mini_game_activate, g->catscene_activated,
                        g->player_block_all}))
        return;
    auto settings = load(settings_scene);
    if (!settings) return;
    // Raised only once the scene has loaded; a failed load would otherwise block the player with
    // no overlay on screen.
    g->player_block_all = true;
    g->settings_activate = true;
    add_child(std::move(settings));
}

// True as soon as one slot's button reports a running charge; a slot this HUD lacks counts as not
// charging.
bool UserInterface::ability_charging() const {
    for (const Slot* slot : {&kSlot3, &kSlot4, &kSlot5}) {
        const auto* button = slot->in(*this);
        if (button && button->bubble_ostravel_running()) return true;
    }
    return false;
}

// Serves both the stand and the technique panel. They share `stands_panel_activate`, so while one
// is open neither can be opened.
void UserInterface::open_quick_panel(const std::string& scene_path) {
    General* g = general();
    if (!g || ability_charging() ||
        !none_of({g->stands_panel_activate, g->player_attack_activate, g->player_block_all,
                  g->time_stop, g->time_erase, g->barrage_activate, g->sorvane_enabled}))
        return;
    auto panel = load(scene_path);
    if (!panel) return;
    add_child(std::move(panel));
    // Raised only after a successful load, so a missing scene does not lock both buttons.
    g->stands_panel_activate = true;
}

void UserInterface::_on_SelectStandButton_pressed() {
    open_quick_panel(select_stand_scene);
}

void UserInterface::_on_SelectTehcnicButton_pressed() {
    open_quick_panel(select_tehcnic_scene);
}

void UserInterface::_on_MenuButton_pressed() {
    const General* g = general();
    // An open quick panel or a blocked player keeps the menu from opening. Unlike the tree
    // mini-game, this exit does not write `player_pos_save`.
    if (g && !g->stands_panel_activate && !g->player_block_all)
        change_scene(*tree(), scenes::kGeneralMenu.path, kFadeBlack);
}

void UserInterface::_on_MiniGameTreeButton_pressed() {
    General* g = general();
    const auto* button = tree_button();
    // Testing the button's visibility brings in the conditions of `update_tree_button` (collision,
    // quest and games left) without repeating them here.
    if (!g || !button || !button->visible() ||
        !none_of({g->dialog_activate, g->is_invent_show, g->quest_panel_activate,
                  g->mini_game_activate, g->catscene_activated, g->player_block_all, g->attacked,
                  g->dashed}))
        return;
    change_scene(*tree(), scenes::kGarrowinAct2MiniGame.path, kFadeBlack);
    // Keeps the position from which the player left for the mini-game.
    g->player_pos_save = g->player_pos;
}

// Moves the food in hand into the first free slot, takes one from the inventory, empties the hand
// and saves.
void UserInterface::_on_Equip_pressed() {
    General* g = general();
    if (!g) return;
    // Asked again at the press instead of relying on the button being visible. A result other than
    // 0 also proves that a free slot exists, so the `find` below cannot return `end()` and may be
    // dereferenced.
    const int64_t id = equippable_in_hand(*g);
    if (id == 0) return;
    *std::find(g->equip_inventory.begin(), g->equip_inventory.end(), 0) = id;
    g->remove_item(id, 1, false);
    g->rechek_buff_stats = true;
    // The hand holds text, so "0" stands for empty; the next update then finds nothing to equip
    // and hides the button.
    g->item_in_arm = "0";
    // Saving comes last so that the filled slot, the removed item and the empty hand are already
    // set when it runs.
    g->save_save();
}

}  // namespace game
