// The Zezid: summon and dismiss, its sheet, the attack entries of the two
// attack buttons, the combo chain and what follows the end of each of its
// animations, and its idle upkeep.
#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Names.h"
#include "engine/render/Sprite.h"
#include "game/enemies/Enemy.h"
#include "game/player/GGPlayer.h"
#include "game/player/StandSheet.h"
#include "game/player/abilities/ZezidFacts.h"
#include "game/state/General.h"
#include "game/state/SceneNames.h"

namespace game {

namespace {

// The big attack's button shows its cooldown.
const engine::ScenePath<engine::Node> kBigAttackButton{"GUI/Right_Less/BigAttackTextureButton",
                                                       scenes::kPlayScenes};
const engine::MethodName kAttackKdStart{"attack_kd_start", {"PlayerBigAttackButton"}};
// The enemy's keyed moves, where the chop shows whether it caught the enemy.
const engine::ScenePath<engine::AnimationPlayer> kEnemyMoves{"YSorting/FightAnimations",
                                                             scenes::kArenas};

}  // namespace

void GGPlayer::on_stand_activate() {
    const General& g = *g_;
    const std::string& cur = stand_anim_->current_animation();
    if (g.stand_index == "None") return;
    if (!(has(cur, "Idle") || has(cur, "Move")) || has(cur, "_Mid")) return;
    if (!ui_gate_open() || g.attacked || g.dashed) return;
    stand_activate();
}

void GGPlayer::stand_activate() {
    General& g = *g_;
    if (g.stand_index == "None" || g.player_attack_activate || g.barrage_activate) return;
    stand_activate_activated = true;
    if (!g.stand_activated) {
        stand_sprite_->show();
        stand_set_texture();
        if (auto* effect =
                engine::node_cast<engine::Node2D>(spawn(scenes::kStandEffectFull, parent())))
            effect->set_global_position(global_position());
        stand_anim_->play("Show" + g.stand_direction_set);
        g.stand_activated = true;
        play_sound(summon_sound_, g.stand_index + "StandSummon");
    } else {
        stand_anim_->play("Hiden" + g.stand_direction_set);
    }
}

void GGPlayer::stand_set_texture() {
    const int64_t n = g_->stand_number;
    if (n < 1 || n > int64_t(kStandSheets.size())) return;
    const StandSheet& s = kStandSheets[size_t(n - 1)];
    for (engine::Sprite* sprite : {stand_sprite_, stand_idle_pose_}) {
        if (!sprite) continue;
        sprite->texture = std::string(kStandSheetFolder) + s.name;
        sprite->hframes = s.hframes;
        sprite->vframes = s.vframes;
    }
}

bool GGPlayer::zezid_can_attack() const {
    const General& g = *g_;
    return g.stand_index != "None" && g.stand_index != "MundrelAct0" && ui_gate_open() &&
           !g.attacked && !g.dashed && !g.blocked && g.stand_activated && !stand_activate_activated;
}

bool GGPlayer::body_can_attack() const {
    const General& g = *g_;
    if (!ui_gate_open() || g.attacked || g.dashed || g.blocked) return false;
    return !g.stand_activated || g.stand_index == "MundrelAct0";
}

void GGPlayer::on_attack_activate() {
    attack_entry(false);
}

void GGPlayer::on_attack_activate_big() {
    attack_entry(true);
}

// Both attack buttons: the Zezid's blow when it can strike, else the body's.
void GGPlayer::attack_entry(bool big) {
    General& g = *g_;
    if (g.stands_panel_activate || g.stand_activate_activated || g.barrage_activate ||
        g.player_block_attack || !g.dostup_combo)
        return;
    if (zezid_can_attack()) {
        attack_with_zezid(big);
    } else if (body_can_attack()) {
        dash(big ? "AttackBigDash" : "AttackDash");
        play_sound(attack_sound_, "EPMTYPUNCH");
        g.count_attacks += 1;
    }
}

void GGPlayer::attack_with_zezid(bool big) {
    General& g = *g_;
    if (nail_stand()) {
        if (big) {
            dash("AttackBigDash");
            play_sound(attack_sound_, "EPMTYPUNCH");
        } else if (nail_ready()) {
            body_anim_->play("GarrowinAct1Nail");
            stand_attack_anim("StandDefaultAttack");
            g.count_attacks += 1;
        } else {
            g.message_spawn("Center", "У вас недостаточно ногтей");
        }
        return;
    }
    if (big) {
        start_kd_default_attack(true);
        dash("MiniDash");
        play_sound(attack_sound_, "EPMTYPUNCH");
        body_anim_->play("IdleBEZ");
        stand_attack_anim("StandBigAttack");
        if (zezid_facts(g.stand_number).strength_cry) play_sound(strength_sound_, g.stand_index);
    } else {
        body_anim_->play("IdleBEZ");
        dash("MiniDash");
        stand_attack_anim("StandDefaultAttack");
    }
    g.count_attacks += 1;
}

void GGPlayer::start_kd_default_attack(bool is_strength) {
    if (g_->dostup_combo && is_strength) kAttackKdStart(kBigAttackButton.in(scene_root()));
}

void GGPlayer::stand_attack_anim(const std::string& anim_name) {
    combo_step(anim_name);
}

engine::Task<> GGPlayer::combo_step(std::string anim_name) {
    General& g = *g_;
    if (!g.dostup_combo || stand_activate_activated) co_return;
    const std::string cur = stand_anim_->current_animation();
    if (has(cur, "_Up") || has(cur, "_Mid")) {
        // A step of some attack runs: cut to the middle of the new one (after
        // the bomb's detonation, Zezid 11 starts the new attack afresh).
        const bool afresh = g.stand_number == 11 && has(cur, "MiniDopAttack");
        const std::string next = g.stand_index + anim_name + (afresh ? "_Up" : "_Mid");
        if (!stand_anim_->has_animation(next)) co_return;
        stand_anim_->stop();
        stand_anim_->play(next);
    } else {
        const std::string next = g.stand_index + anim_name + "_Up";
        if (!stand_anim_->has_animation(next)) co_return;
        // A retreat, a summon or a dismiss finishes first; its end's own
        // handling runs before this resumes, so the new step follows it.
        if (stand_anim_->is_playing() && !has(cur, "Idle") && !has(cur, "Move"))
            co_await stand_anim_->animation_finished;
        stand_anim_->play(next);
    }
    if (anim_name == "StandDefaultAttack") g.default_attack_count += 1;
    g.player_attack_activate = true;
    g.dostup_combo = false;
    if (anim_name == "StandDefaultAttack") play_sound(attack_sound_, "EPMTYPUNCH");
    position_first = global_position();
}

void GGPlayer::barrage_start(const std::string& anim_name) {
    General& g = *g_;
    if (!g.player_attack_activate) stand_anim_->play(g.stand_index + anim_name + "_Up");
    g.player_attack_activate = true;
    position_first = global_position();
}

void GGPlayer::attack_combo_dostup() {
    g_->dostup_combo = true;
}

void GGPlayer::attack_stop() {
    General& g = *g_;
    g.dostup_combo = true;
    if (g.player_attack_activate) stand_anim_->play(g.stand_index + "StandDefaultAttack_Back");
    g.player_attack_activate = false;
}

void GGPlayer::dash_attack_end() {
    g_->dashed = false;
    g_->player_attack_activate = false;
}

void GGPlayer::end_anim_check() {
    const engine::AnimationPlayer* fa = kEnemyMoves.in(scene_root());
    // The chop goes on only once it has caught the enemy.
    if (!fa || fa->current_animation() != "ChopDamage")
        stand_anim_->play("DunmerrowStandSecondDopAttack_Back");
}

void GGPlayer::play_stand_idle() {
    const General& g = *g_;
    const bool walks = g.stand_number == 7 && g.velocity_player != engine::Vec2{};
    stand_anim_->play(g.stand_direction_set + (walks ? "Move" : "Idle"));
}

void GGPlayer::on_stand_animation_finished(const std::string& name) {
    General& g = *g_;
    if (has(name, "Show")) {
        play_stand_idle();
        stand_activate_activated = false;
        g.stand_activated = true;
        return;
    }
    if (has(name, "_Back")) {
        play_stand_idle();
        g.player_attack_activate = false;
        g.dostup_combo = true;
        return;
    }
    if (has(name, "Hiden")) {
        stand_sprite_->hide();
        stand_activate_activated = false;
        g.stand_activated = false;
        return;
    }
    if (!has(name, "_Up") && !has(name, "_Mid")) return;
    auto play = [&](const char* attack, const char* step) {
        stand_anim_->play(g.stand_index + attack + step);
    };
    // A barrage loops the middle of its own attack instead of going back.
    const std::string_view barrage = zezid_facts(g.stand_number).barrage;
    const bool barrage_second = barrage == "StandSecondDopAttack";
    const bool barrage_three = barrage == "StandThreeDopAttack";
    if (has(name, "StandDefaultAttack")) {
        play("StandDefaultAttack", "_Back");
    } else if (has(name, "StandFirstDopAttack")) {
        play("StandFirstDopAttack", "_Back");
    } else if (has(name, "StandMiniDopAttack")) {
        const bool v2 = g.stand_number == 11 && has(name, "Mid");
        play("StandMiniDopAttack", v2 ? "_BackV2" : "_Back");
    } else if (has(name, "StandSecondDopAttack") && !barrage_second) {
        play("StandSecondDopAttack", "_Back");
        if (g.stand_number == 8)
            if (Enemy* e = enemy()) e->chop_end();
    } else if (has(name, "StandBigAttack")) {
        play("StandBigAttack", "_Back");
    } else if (has(name, "StandThreeDopAttack") && !barrage_three) {
        play("StandThreeDopAttack", "_Back");
    } else if (has(name, "StandSecondDopAttack")) {
        // The barrages loop their middle until the barrage loop ends them.
        play("StandSecondDopAttack", "_Mid");
    } else if (has(name, "StandThreeDopAttack")) {
        play("StandThreeDopAttack", "_Mid");
    }
}

// A summon or dismiss that something else cuts short still completes, so the
// Zezid's attacks are not barred for good by a switch that never ended.
void GGPlayer::settle_stand_switch() {
    const std::string& cur = stand_anim_->current_animation();
    if (has(cur, "Show")) {
        stand_activate_activated = false;
        g_->stand_activated = true;
    } else if (has(cur, "Hiden")) {
        stand_sprite_->hide();
        stand_activate_activated = false;
        g_->stand_activated = false;
    }
}

void GGPlayer::stand_animation() {
    const std::string& cur = stand_anim_->current_animation();
    if (!has(cur, "Hiden") && (has(cur, "Idle") || has(cur, "Show"))) stand_sprite_->frame = 0;
    if (!g_->stand_activated) {
        stand_sprite_->hide();
        stand_anim_->play("LeftIdle");
    }
}

void GGPlayer::move_stand_anim() {
    const General& g = *g_;
    if (!g.stand_activated || g.player_attack_activate || stand_activate_activated || g.dashed ||
        g.attacked)
        return;
    const std::string idle = g.stand_direction_set + "Idle";
    if (g.stand_number != 7) {
        stand_anim_->play(idle);
        return;
    }
    // The walking Zezid: a run of its walk starts again while the player
    // moves; once the player stands still the run that plays finishes first.
    const std::string walk = g.stand_direction_set + "Move";
    if (g.velocity_player != engine::Vec2{}) {
        stand_anim_->play(walk);
    } else if (!stand_anim_->is_playing() || stand_anim_->current_animation() != walk) {
        stand_anim_->play(idle);
    }
}

}  // namespace game
