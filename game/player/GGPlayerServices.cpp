// What the player's touch sensor reports, and the small services other
// subsystems call on the player: the dialog request, healing, the donors'
// hall, the held-item entry and the end of a missed spin-lesson try.
#include "engine/core/Names.h"
#include "engine/core/SceneTree.h"
#include "engine/physics/Area.h"
#include "engine/render/CanvasItem.h"
#include "game/enemies/Enemy.h"
#include "game/player/GGPlayer.h"
#include "game/player/items/HeldItemUse.h"
#include "game/player/items/SpinTrial.h"
#include "game/state/General.h"
#include "game/state/SceneChange.h"
#include "game/state/SceneNames.h"
#include "game/town/FightOfferRecord.h"

namespace game {

namespace {

struct Interaction {
    const char* group;
    float code;
};
// The InteractionCode of each area the item box can stand at. The first
// eleven are matched first, before the knives; the last two after them.
constexpr Interaction kInteractions[] = {
    {"Brennic", 1},     {"Pellam", 2}, {"Tolvik", 3},        {"Fennick", 4},
    {"Hollan", 5},      {"Tamsel", 6}, {"DefaultEnemy", -1}, {"BullingEnemy", -1.01f},
    {"Varkon", -1.02f}, {"Cafe", -2},  {"CafeDoor", -2.01f}, {"Coffee", -2.02f},
    {"Fontan", -2.03f},
};
constexpr size_t kFirstMatched = 11;

// The held item's use, by the item's id.
const engine::MethodName kItemActivate{"item_activate", {"GGPlayer"}};

}  // namespace

void GGPlayer::on_item_box_entered(engine::Node* other) {
    if (!other) return;
    General& g = *g_;
    for (size_t i = 0; i < kFirstMatched; ++i) {
        if (other->is_in_group(kInteractions[i].group)) {
            g.collision_npc = {1, kInteractions[i].code};
            break;
        }
    }
    const bool time_held = g.time_stopped();
    if (other->is_in_group("Knife") && !time_held)
        if (Enemy* e = enemy()) e->knife_player_attack();
    if (other->is_in_group("KnifeBigCount")) {
        if (!time_held)
            if (Enemy* e = enemy()) e->knife_player_attack_big();
    } else if (other->is_in_group("TreeMiniGame")) {
        g.tree_mini_game_collision = true;
    } else {
        for (size_t i = kFirstMatched; i < std::size(kInteractions); ++i) {
            if (other->is_in_group(kInteractions[i].group)) {
                g.collision_npc = {1, kInteractions[i].code};
                break;
            }
        }
    }
}

void GGPlayer::on_item_box_exited(engine::Node* other) {
    if (!other) return;
    General& g = *g_;
    // Leaving any such area clears the code, even while another is still touched.
    for (const Interaction& i : kInteractions)
        if (other->is_in_group(i.group)) g.collision_npc = {0, 0};
    if (other->is_in_group("TreeMiniGame")) g.tree_mini_game_collision = false;
}

void GGPlayer::on_dialog_activate() {
    General& g = *g_;
    if (g.dialog_activate || g.is_invent_show || g.quest_panel_activate || g.mini_game_activate ||
        g.catscene_activated || g.player_block_all)
        return;
    const float code = g.collision_npc.y;
    const char* fight = nullptr;
    if (code == -1.0f) fight = "DefaultEnemy";
    if (code == -1.01f) fight = "BullingEnemy";
    if (code == -1.02f && g.time == "night") fight = "VarkonEnemy";
    if (fight) {
        g.enemy_collision_name = fight;
        g.enemy_collision_stats = fight_offer_record(fight);
        g.signal_create_fight_panel = true;
        g.player_pos_save = global_position();
    }
}

void GGPlayer::dialog_create(const engine::Variant& ans1, const engine::Variant& ans2,
                             const engine::Variant& ans3, const engine::Variant& ans4,
                             const engine::Variant& ans5, const std::string& text,
                             const std::string& name, const std::string& eng_name) {
    General& g = *g_;
    g.dialog_create_signal = true;
    g.answer_1 = ans1;
    g.answer_2 = ans2;
    g.answer_3 = ans3;
    g.answer_4 = ans4;
    g.answer_5 = ans5;
    g.text_dialog = text;
    g.npc_name = name;
    g.npc_eng_name = eng_name;
}

void GGPlayer::health_up(double amount) {
    General& g = *g_;
    if (g.heart_points <= g.hp_max - amount)
        g.heart_points += amount;
    else
        g.heart_points = g.hp_max;
    engine::Node* burst =
        spawn(scenes::kHealthUpParticles, nullptr, [amount](engine::Node& particles) {
            particles.set("one_shot", true);
            particles.set("amount", int64_t(amount * 4));
            particles.set("z_index", 1);
        });
    if (burst) burst->set("global_position", g.player_pos - engine::Vec2{0, 30});
}

void GGPlayer::thanks_panel_activate() {
    g_->player_pos_save = global_position();
    change_scene(*tree(), scenes::kFullestThanks.path, kFadeBlack);
}

void GGPlayer::on_item_activate() {
    const General& g = *g_;
    // The mini-game flag is not asked: the spin lesson is pressed through it.
    if (!ui_gate_open(false) || g.attacked || g.dashed) return;
    kItemActivate(this, g.item_in_arm);
}

void GGPlayer::item_activate(const std::string& index) {
    HeldItemUse(*this, *g_).use(index);
}

void GGPlayer::false_lesson_timer_end() {
    SpinTrial::timeout_end(*this, *g_);
}

}  // namespace game
