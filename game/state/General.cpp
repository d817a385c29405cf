/*
 * Builds the shared state node, exposes its operations to call-by-name, finds it from a tree or
 * node, and runs its start-up and per-frame upkeep. The constructor makes what must exist before
 * General is in a tree, and enter_tree then fixes the save path, fills the tables and loads the
 * save, in a set order. After that, process counts time and every few seconds runs the repair and
 * the achievement check. The operations called here work on the same public fields, so the order
 * of calls decides what each one finds.
 */
#include "game/state/General.h"

#include "engine/core/NodeCast.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Timer.h"
#include "engine/io/DataDir.h"
#include "game/state/SaveKeeper.h"
#include "game/state/SceneNames.h"

namespace game {

ENGINE_REGISTER(General) {
    cls.signal("arrow_activated", &General::arrow_activated);
    cls.method("save_save", &General::save_save);
    cls.method("load_save", &General::load_save);
    cls.method("saves_exist_check", &General::saves_exist_check);
    cls.method("check_variables_null", &General::check_variables_null);
    cls.method("audio_settings_check", &General::audio_settings_check);
    cls.method("remove_status", &General::remove_status);
    cls.method("items_all_add", &General::items_all_add);
    cls.method("items_shop_add", &General::items_shop_add);
    cls.method("items_cafe_add", &General::items_cafe_add);
    // These two names go to the by-name wrappers, not to add_item and remove_item themselves,
    // because a call by name does not apply the C++ default argument.
    cls.method("add_item", &General::add_item_by_name);
    cls.method("remove_item", &General::remove_item_by_name);
    cls.method("delete_item", &General::delete_item);
    cls.method("check_array", &General::check_array);
    cls.method("check_array_counts", &General::check_array_counts);
    cls.method("check_array_item_count", &General::check_array_item_count);
    cls.method("check_array_invent_zero", &General::check_array_invent_zero);
    cls.method("all_item_count_inv", &General::all_item_count_inv);
    cls.method("enemy_add", &General::enemy_add);
    cls.method("tutorials_add", &General::tutorials_add);
    cls.method("tutorial_general_add", &General::tutorial_general_add);
    cls.method("check_tutorial_array", &General::check_tutorial_array);
    cls.method("add_thanks", &General::add_thanks);
    cls.method("achivements_add", &General::achivements_add);
    cls.method("achivements_check", &General::achivements_check);
    cls.method("item_collection_check", &General::item_collection_check);
    cls.method("acvivements_message_spawn", &General::acvivements_message_spawn);
    cls.method("add_quest", &General::add_quest);
    cls.method("search_id", &General::search_id);
    cls.method("check_selected_quests", &General::check_selected_quests);
    cls.method("complete_quest_check", &General::complete_quest_check);
    cls.method("quest_treb_check", &General::quest_treb_check);
    cls.method("quest_complete", &General::quest_complete);
    cls.method("full_quest_delete", &General::full_quest_delete);
    cls.method("id_set", &General::id_set);
    cls.method("stand_index_check", &General::stand_index_check);
    cls.method("stand_append_collections", &General::stand_append_collections);
    cls.method("add_stand_to_slot", &General::add_stand_to_slot);
    cls.method("return_stand_from_slot", &General::return_stand_from_slot);
    cls.method("restand_to_slot", &General::restand_to_slot);
    cls.method("message_spawn", &General::message_spawn);
    cls.method("damage_effect", &General::damage_effect);
    cls.method("timer_fennick_start", &General::timer_fennick_start);
    cls.method("fennick_money_up", &General::fennick_money_up);
    cls.method("nail_timer_start", &General::nail_timer_start);
    cls.method("nail_plus", &General::nail_plus);
    cls.method("on_anim_activate_end", &General::on_anim_activate_end);
}

General::General() : save_keeper_(std::make_unique<SaveKeeper>()) {
    // The busy-flag timers exist from the start; the three that General runs
    // itself are made when it enters the tree.
    block_glush = make_timer("block_glush");
    tea_timer = make_timer("tea_timer");
    combo_timer = make_timer("combo_timer");
    combo_enemy_timer = make_timer("combo_enemy_timer");
    glush_enemy_timer = make_timer("glush_enemy_timer");
    parirovanie = make_timer("parirovanie");
}

// Defined here and not in the header, where SaveKeeper is only declared: destroying the unique_ptr
// needs the complete type.
General::~General() = default;

// Looks the node up on each call and caches nothing, so the result follows the tree that was
// passed in.
General* General::find(const engine::SceneTree& tree) {
    return engine::node_cast<General>(tree.singleton(scenes::kGeneral.name));
}

General* General::find(const engine::Node& node) {
    return node.tree() ? find(*node.tree()) : nullptr;
}

void General::enter_tree() {
    // A path set before General enters the tree is kept; only an empty one gets the default.
    if (saves_file.empty()) saves_file = engine::DataDir::file("GENERAL.save").string();
    timer = make_timer("timer");
    nail_timer = make_timer("nail_timer");
    timer_spin = make_timer("timer_spin");
    // The order is the game's: the default file is written before the
    // achievement table exists, so a first file holds an empty table.
    check_array_invent_zero();
    enemy_add();
    items_shop_add();
    // Comes before saves_exist_check, so the folder has been dealt with by the time the file is
    // looked for. With no path there is no folder to check.
    if (!saves_file.empty()) save_keeper_->check_folder(saves_file);
    saves_exist_check();
    tutorials_add();
    items_cafe_add();
    items_all_add();
    achivements_add();
    add_thanks();
    // Runs last, when the tables are filled and there is an achievement flag for each row.
    load_save();
}

// The per-frame callback: the periodic repair and achievement check.
void General::process(double delta) {
    // Both counters add up frame time and go back to 0 when they fire, so the overshoot is
    // dropped: 2.99 plus a frame of 0.02 gives 3.01, which fires, and the next wait starts at 0,
    // not 0.01. Exactly 3 does not fire yet.
    null_check_counter += delta;
    achivments_check_timer += delta;
    if (null_check_counter > 3) {
        null_check_counter = 0;
        check_variables_null();
        stand_index_check();
    }
    // While the flag is off, the last name stays in place. The item pop-ups go by this stored
    // name, whereas the achievement toast asks the tree itself, so holding the name affects only
    // the former of the two.
    if (enabled_to_check_current_scene && tree()) current_scene_name = tree()->current_scene_name();
    if (achivments_check_timer > 3) {
        achivments_check_timer = 0;
        achivements_check();
    }
}

}  // namespace game
