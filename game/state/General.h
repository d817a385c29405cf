#pragma once
// The game's one blackboard: every shared flag, the fixed tables, the
// inventory and the save file. Scripts read and write its public fields
// directly; that is the design. Its operations live in one .cpp per concern
// (General*.cpp beside this header).
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Node.h"
#include "engine/core/Task.h"
#include "engine/core/TimerRef.h"
#include "engine/core/Variant.h"
#include "engine/math/Vec2.h"
#include "game/state/KeptService.h"

namespace engine {
class AudioServer;
class DisplayService;
class SceneTree;
}  // namespace engine

namespace game {

class SaveKeeper;

class General final : public engine::Node {
    ENGINE_CLASS(General, engine::Node)
public:
    General();
    // Waits for the last save to be on the disk.
    ~General() override;

    // The singleton of a tree; null before the game has booted.
    static General* find(const engine::SceneTree& tree);
    // The singleton of the node's tree; null outside a tree.
    static General* find(const engine::Node& node);

    void enter_tree() override;
    void physics_process(double delta) override;
    void process(double delta) override;

    // ---- Scene identity and bookkeeping -------------------------------------
    std::string current_scene_name;
    bool enabled_to_check_current_scene = true;
    std::string last_scene;
    bool is_saves_load = false;
    // GENERAL.save in the data folder; set at start-up, when the folder is known.
    std::string saves_file;
    double null_check_counter = 0.0;
    double achivments_check_timer = 0.0;

    // ---- Player progress ----------------------------------------------------
    int64_t money = 0;
    int64_t sell_money = 0;
    double hp_max = 100;
    double truly_hp_max = 100;
    double heart_points = 100;
    int64_t level_points = 1;
    int64_t expirience_points = 0;
    int64_t fennick_money_quest = 10000;
    bool dolbreckd_dialog_start = false;
    bool is_money_loosed = false;
    bool money_indicator_cratco = true;

    // ---- Zezid and technique ------------------------------------------------
    int64_t stand_number = 0;
    std::string stand_index = "None";
    std::string stand_direction_set = "Left";
    int64_t techic_number = 0;
    std::string techic_index = "None";
    std::vector<int64_t> techic_all;
    std::vector<int64_t> stand_select;
    std::vector<int64_t> stand_slots{0, 0, 0};
    std::vector<std::vector<int64_t>> stand_select_slots{{}, {}, {}};
    int64_t count_slots = 3;
    int64_t current_price_slot = 100;
    std::vector<int64_t> stand_collection_player = std::vector<int64_t>(12, 0);
    std::vector<int64_t> stand_collection_all{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
    std::string vfx_stand_random = "GarrowinAct1";

    // ---- Items --------------------------------------------------------------
    static constexpr size_t kInventorySlots = 72;
    static constexpr size_t kEquipSlots = 6;
    // Slots are (ItemId, count); 71 until the upkeep pads them to 72.
    std::vector<engine::Vec2> items_inventory = std::vector<engine::Vec2>(71);
    std::vector<int64_t> equip_inventory = std::vector<int64_t>(6, 0);
    std::string item_in_arm = "0";
    std::vector<engine::Dict> items_all_shop;  // row n is ItemId n
    std::vector<engine::Dict> items_shop;      // ID is an ItemIndex
    std::vector<engine::Dict> cafe_shop;       // ID is an ItemIndex
    int64_t selected_item_id_shop = -1;
    std::string type_current_shop = "Shop";
    int64_t check_array_invnet = 0;
    std::string item_name;
    bool rechek_buff_stats = false;
    bool item_arm_message_activate = false;

    // ---- Quests -------------------------------------------------------------
    std::vector<engine::Dict> quests;
    // Ids keep the kind they were granted with (2 an int, 2.05 a real).
    engine::VariantList complete_quests;
    bool signal_deleted_for_rechek = false;
    bool signal_animation = false;
    bool quest_animation_play = false;
    bool quest_will_complete = false;
    int64_t id_for_check = 0;
    bool pizza_8_yes = false;
    bool mini_true_game_complete = false;
    double mini_game_first_number = 0;
    double mini_game_second_number = 0;
    bool signal_reset_spin_bar_lesson = false;
    int64_t tree_gold_mini_game_completed = 0;
    int64_t gold_listya_count = 0;
    bool hollan_dialog_complete = false;
    bool varkon_kill = false;
    bool tamsel_quest_enabled = false;

    // ---- Achievements and counters ------------------------------------------
    std::vector<engine::Dict> acvivements;
    std::vector<bool> completed_acvivements = std::vector<bool>(32, false);
    std::vector<int64_t> avivements_message;
    bool avivements_message_activate = false;
    bool already_have_100k_dollars = false;
    int64_t all_kills = 0;
    int64_t all_deaths = 0;
    int64_t all_complete_quest = 0;
    int64_t time_stop_count = 0;
    int64_t all_wins = 0;
    double menu_timer = 0.0;

    // ---- Dialog and talk ----------------------------------------------------
    engine::Vec2 collision_npc;
    std::string text_dialog;
    // A text, or the whole number 0 for a disabled answer slot.
    engine::Variant answer_1 = 0;
    engine::Variant answer_2 = 0;
    engine::Variant answer_3 = 0;
    engine::Variant answer_4 = 0;
    engine::Variant answer_5 = 0;
    std::string npc_name;
    std::string npc_eng_name;
    bool dialog_create_signal = false;
    bool dialog_destroy_signal = false;
    bool dialog_recheck = false;
    bool text_get_animated = false;
    bool enabled_to_answer_dialog = false;
    double text_speed = 0.05;
    std::string qa_text;

    // ---- Fight offer --------------------------------------------------------
    std::string enemy_collision_name = "None";
    engine::Dict enemy_collision_stats{
        {"NAME", "None"},
        {"NAMERUS", ""},
        {"DMG", 0},
        {"HP", 0},
        {"DEF", 0},
        {"OSOBENNOSTI", ""},
        {"OSOBENNOSTIRUS", ""},
        {"RAGE", 0},
        {"REWARD_TEXT", ""},
        {"FULL_REWARD", engine::VariantList{}},
    };
    bool signal_create_fight_panel = false;
    bool reward_panel_activate = false;

    // ---- UI modes -----------------------------------------------------------
    bool is_invent_show = false;
    bool dialog_activate = false;
    bool quest_panel_activate = false;
    bool podrobnosti_activate = false;
    bool mini_game_activate = false;
    bool catscene_activated = false;
    bool player_block_all = false;
    bool settings_activate = false;
    bool qa_activate = false;
    bool qa_text_activate = false;
    bool stands_panel_activate = false;
    bool interface_disabled = false;
    bool panel_help_tutor_enabled = false;

    // ---- Player action state ------------------------------------------------
    bool attacked = false;
    bool blocked = false;
    bool dashed = false;
    bool player_attack_activate = false;
    bool dostup_combo = true;
    bool barrage_activate = false;
    bool player_block_attack = false;
    bool stand_activated = false;
    bool stand_activate_activated = false;
    int64_t default_attack_count = 0;
    int64_t max_default_attack_count = 3;
    int64_t count_attacks = 0;
    bool run_activate = false;
    double run_scale = 1.0;
    std::string direct = "None";
    std::string player_direct = "left";
    std::string pre_bullet_direct = "None";

    // ---- Player published state (the player writes these every tick) -------
    engine::Vec2 player_pos;
    engine::Vec2 velocity_player;
    engine::Vec2 player_pos_save;
    engine::Vec2 player_pos_start_erase;
    double player_scale = 1;
    engine::Vec2 player_warning_position;
    engine::Vec2 stand_pos;
    engine::Vec2 cam_pos_player;
    int64_t player_current_frame = 1;
    bool player_on_ysort_area = false;
    engine::Vec2 player_navigation_pos_rt;
    engine::Vec2 player_navigation_pos_lt;
    engine::Vec2 player_navigation_pos_rb;
    engine::Vec2 player_navigation_pos_lb;

    // ---- Time powers and ability flags --------------------------------------
    bool time_stop = false;
    bool time_erase = false;
    bool sorvane_enabled = false;
    double enemy_time_scale = 1.0;
    bool enemy_time_stop = false;
    // The player's time stop or the boss's: whatever flies or waits stands still.
    bool time_stopped() const { return time_stop || enemy_time_stop; }
    bool kd_end = false;
    bool metka_tree_enabled = true;
    bool bubble_go_ostravel_start_activate = false;
    bool is_bubble_ostravel_activate = false;
    bool bubble_ost_stop = false;
    bool bomb_enemy_activated = false;
    bool simvol_enemy_activated = false;
    bool grv_activated = false;
    bool coin_cv_kd_enabled = false;
    int64_t arm_barrage_count = 0;
    std::vector<int64_t> nail_count = std::vector<int64_t>(10, 1);

    // ---- Enemy published state ----------------------------------------------
    engine::Vec2 enemy_position;
    std::string enemy_direct = "left";
    double enemy_health = 100;
    bool enemy_block_all = false;
    std::vector<int64_t> enemy_current_status;
    std::vector<int64_t> enemy_panel_status;
    std::vector<engine::Dict> enemy_list;  // row = the enemy's id - 1
    double count_default_hit = 0;
    bool enemy_cutscene_activate = false;
    bool rage_mod_white_screen_activate = false;
    bool death_mode_cutscene_start = false;
    double enemy_damage_boost = 0;
    double enemy_speed_boost = 0;
    std::string damage_text = "-0";

    // ---- Fight bonuses and statistics ---------------------------------------
    double speed_boost = 0.0;
    double regen_boost = 0.0;
    double damage_boost = 0.0;
    double lucky_boost = 0.0;
    int64_t health_boost = 0;
    double popadania = 0;
    double damage_for_player_counts = 0;
    double damage_for_enemy_counts = 0;
    double fight_timer = 0;
    double all_damage_tren = 0;

    // ---- Bounds, world and time of day --------------------------------------
    engine::Vec2 left_block_position;
    engine::Vec2 right_block_position;
    engine::Vec2 top_block_position;
    engine::Vec2 bottom_block_positon;
    engine::Vec2 top_enemy_block_position;
    engine::Vec2 bottom_enemy_block_positon;
    std::string time = "day";
    double day_night_animation_second = 0.0;
    bool tree_mini_game_collision = false;
    std::vector<int64_t> general_map_enabled{1, 2, 3, 4};

    // ---- Settings -----------------------------------------------------------
    double camera_speed = 7;
    engine::Vec2 camera_scale{1, 1};
    bool fps_show_enabled = false;
    bool vsync_enabled = true;
    bool music_enabled = true;
    bool sfx_enabled = true;
    double db_music = -10.0;
    double db_sfx = -3.0;
    std::vector<std::string> general_codes{"plumtrail273", "pashmirel", "52qalmind", "lampsorter",
                                           "falwip"};
    std::vector<std::string> activate_codes;

    // ---- Login screens (written there, read by nothing) ---------------------
    std::string current_emai;
    std::string last_email;
    bool non_interner_mode = false;

    // ---- Reference tables ---------------------------------------------------
    std::vector<engine::Dict> tutorial_array;
    std::string tutorial_text;
    double tutorial_id = 0.0;
    std::vector<engine::Dict> thanks_array;
    std::vector<engine::Dict> thanks_copy_array;
    int64_t thanks_id_start = 0;

    // ---- Pop-ups, flash and shared timers -----------------------------------
    std::string text_message;
    bool message_activate = false;
    int64_t block_damage = 0;
    // Busy flags: a user sets the wait and one-shot mode, attaches the timer
    // (attach_timer) and starts it; readers only ask whether it runs. A timer
    // whose node was freed reads stopped until the repair replaces it.
    engine::TimerRef timer;  // the money pool's refill
    engine::TimerRef nail_timer;
    engine::TimerRef timer_spin;
    engine::TimerRef block_glush;
    engine::TimerRef tea_timer;
    engine::TimerRef combo_timer;
    engine::TimerRef combo_enemy_timer;
    engine::TimerRef glush_enemy_timer;
    // Nothing starts it yet; a scene change keeps it, like timer_spin.
    engine::TimerRef parirovanie;

    engine::Signal arrow_activated;

    // ---- Save file (GeneralSave.cpp) ----------------------------------------
    void save_save();
    void load_save();
    void saves_exist_check();
    // The 43 saved values as the file holds them.
    std::string encode_save() const;
    // Saves are written on a thread of their own; this returns once every
    // save asked for so far is on the disk (or has failed).
    void wait_for_saves();

    // ---- Repair and upkeep (GeneralUpkeep.cpp) ------------------------------
    void check_variables_null();
    void audio_settings_check();
    void remove_status(int64_t status);

    // ---- Items and inventory (GeneralInventory.cpp) -------------------------
    void items_all_add();
    void items_shop_add();
    void items_cafe_add();
    void add_item(int64_t item_index, int64_t count, bool show_message = true);
    void remove_item(int64_t item_id, int64_t count, bool show_message = true);
    void delete_item(int64_t item_id);
    int64_t check_array(int64_t item_index);
    int64_t check_array_counts(int64_t item_index, int64_t count) const;
    int64_t check_array_item_count(int64_t item_index) const;
    void check_array_invent_zero();
    int64_t all_item_count_inv() const;

    // ---- Reference tables (GeneralTables.cpp) -------------------------------
    void enemy_add();
    void tutorials_add();
    void tutorial_general_add(double id, const std::string& text);
    int64_t check_tutorial_array(double id) const;
    void add_thanks();

    // ---- Quests (GeneralQuests.cpp) -----------------------------------------
    // A QuestId is family.stage; it keeps the kind it was granted in (2 an
    // integer, 2.05 a real) and compares by value.
    void add_quest(const std::string& author, const engine::Variant& id, const std::string& name,
                   const engine::VariantList& trebovania, const engine::VariantList& reward,
                   const std::string& stand, const std::string& rusname,
                   const std::string& rusauthor, const std::string& russtand, bool is_last,
                   const std::string& technic, const std::string& rustechnic,
                   const std::string& custom_treb, const std::string& custom_reward);
    int64_t search_id(const engine::Variant& id) const;
    bool check_selected_quests(const engine::Variant& id) const;
    // The whole completion test of one record (items, Zezid and technique,
    // the stage's own condition), as the talk and the quest list apply it.
    bool quest_can_complete(const engine::Dict& quest) const;
    // The stage's own condition (pizzas, money, a mini-game...), true for none.
    bool quest_stage_condition(const engine::Variant& id) const;
    void complete_quest_check(const engine::Variant& family);
    void quest_treb_check(int64_t position);
    void quest_complete(const engine::Variant& id, const engine::VariantList& reward, bool last,
                        const engine::VariantList& trebovania);
    void full_quest_delete(const engine::Variant& id);
    // full_quest_delete of each id, in the order given, that is active or
    // among the completed stages; the others are left alone.
    void delete_known_quests(std::initializer_list<double> ids);
    void id_set();

    // ---- Achievements (GeneralAchievements.cpp) -----------------------------
    void achivements_add();
    void achivements_check();
    bool item_collection_check() const;
    void acvivements_message_spawn();
    // The one road for marking an achievement done from outside: sets the flag
    // and queues the id, both only when the flag was false. False for an id
    // outside the table.
    bool acvivement_mark(int64_t id);

    // ---- Zezid names, storage and collection (GeneralStands.cpp,
    //      GeneralStorage.cpp) --------------------------------------------------
    void stand_index_check();
    void stand_append_collections(int64_t stand);
    void add_stand_to_slot(int64_t slot);
    void return_stand_from_slot(int64_t slot);
    void restand_to_slot(int64_t slot);
    // What giving up the current Zezid costs: the quest chain tied to it, each
    // stage deleted only when it is active or completed. The disc uses it too.
    void stand_quest_chain_delete();

    // ---- Pop-ups, flash and timers (GeneralMessages.cpp, GeneralTimers.cpp) -
    void message_spawn(const std::string& kind, const std::string& text);
    void damage_effect(const std::string& kind);
    void timer_fennick_start(double seconds);
    void fennick_money_up();
    void nail_timer_start();
    void nail_plus();
    void on_anim_activate_end();
    // A fresh stopped timer, attached to General.
    engine::TimerRef make_timer(const std::string& name);
    // Puts a fresh stopped timer in place of a shared one. Nothing reads the
    // old one through General any more: a running one still runs out and
    // fires what it is connected to, and every old one is then freed, so
    // replaced timers never pile up under General.
    void renew_timer(engine::TimerRef& timer, const std::string& name);
    // Moves the timer under `owner` (its life then ends with that node).
    static void attach_timer(const engine::TimerRef& t, engine::Node& owner);

    // What call-by-name reaches as "add_item" and "remove_item": there a
    // missing third argument would read as false, but it means true.
    void add_item_by_name(int64_t item_index, int64_t count, const engine::Variant& show_message);
    void remove_item_by_name(int64_t item_id, int64_t count, const engine::Variant& show_message);

private:
    void upkeep_stands();
    bool scene_holds_back_item_lines() const;
    bool storage_slot_exists(int64_t slot) const;
    void storage_exchange(int64_t slot, bool acts);
    // Coroutines take their arguments by value: the frame outlives the caller.
    engine::Task<> message_show(std::string kind, std::string text);
    engine::Task<> acvivements_message_show();

    engine::NodeRef<engine::Timer> fennick_connected_;
    engine::NodeRef<engine::Timer> nail_connected_;
    // The player's own refill step is connected once per timer and player.
    engine::NodeRef<engine::Timer> nail_player_timer_;
    engine::NodeRef<engine::Node> nail_player_;
    std::unique_ptr<SaveKeeper> save_keeper_;
    // Set from the settings on every tick.
    KeptService<engine::DisplayService> display_;
    KeptService<engine::AudioServer> audio_;
};

}  // namespace game
