// The fight upkeep of the loop: the barrage loops, the damage groups of the
// hit areas, the arena bounds, the ability marks, the foresight symbols and
// the wanderer's visits.
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/anim/AnimationPlayer.h"
#include "engine/audio/AudioStreamPlayer.h"
#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/render/Sprite.h"
#include "game/player/DamageGroup.h"
#include "game/player/GGPlayer.h"
#include "game/player/abilities/ZezidFacts.h"
#include "game/state/General.h"
#include "game/state/SceneNames.h"

namespace game {

using engine::Vec2;

namespace {

// A row gives a stand number and the middle of an animation name: barrage_loops puts stand_index
// before it and _Up, _Mid or _Back after it. No stand number occurs twice, so at most one row
// applies per call.
struct Barrage {
    int64_t stand;
    const char* attack;
};
constexpr Barrage kBarrages[] = {
    {3, "StandSecondDopAttack"}, {2, "StandSecondDopAttack"}, {13, "StandSecondDopAttack"},
    {1, "StandThreeDopAttack"},  {10, "StandThreeDopAttack"}, {6, "StandThreeDopAttack"},
};

// The area and its shape are in a damage group together or not at all.
void set_group(engine::Node& area, engine::Node& shape, std::string_view group, bool join) {
    // Only the area is asked, and its answer stands for the shape too. Groups are therefore
    // touched only when membership flips, not on every tick.
    if (join == area.is_in_group(group)) return;
    for (engine::Node* n : {&area, &shape}) {
        if (join)
            n->add_to_group(std::string(group));
        else
            n->remove_from_group(group);
    }
}

// The wanderer's advice, one floating line each.
constexpr const char* kHollanLines[] = {
    "Не стреляй, пока сомневаешься.",
    "Рука, что дрожит, не попадёт.",
    "Слушай своё сердце.",
};

// Whether `name` holds `what` directly followed by `suffix`. Asked 39 times a
// tick, so the joined text is not built.
bool has_joined(std::string_view name, std::string_view what, std::string_view suffix) {
    // The search resumes one character after a failed hit, because an earlier occurrence may have
    // another suffix: in "AB_MidAB_Up", "AB" with "_Up" fails at 0 and matches at 6.
    for (size_t at = name.find(what); at != std::string_view::npos; at = name.find(what, at + 1))
        if (name.substr(at + what.size()).starts_with(suffix)) return true;
    return false;
}

}  // namespace

void GGPlayer::fight_all_check() {
    // Runs before damage_groups, which reads the stand animation this call may have just changed.
    barrage_loops();
    damage_groups();
    clamp_to_bounds();
}

void GGPlayer::barrage_loops() {
    const General& g = *g_;
    // While this flag is set a barrage is neither started nor ended; the next call after it clears
    // compares the state afresh.
    if (stand_activate_activated) return;
    for (const Barrage& b : kBarrages) {
        if (b.stand != g.stand_number) continue;
        const std::string base = g.stand_index + b.attack;
        const std::string& cur = stand_anim_->current_animation();
        // The animation name itself is the loop's state. _Back does not count as looping, so a
        // barrage requested during the wind-down goes straight to _Up again.
        const bool looping = cur == base + "_Up" || cur == base + "_Mid";
        if (g.barrage_activate && !looping) {
            stand_anim_->play(base + "_Up");
        } else if (!g.barrage_activate && looping) {
            stand_anim_->play(base + "_Back");
            barrage_sound_->stop();
            barrage_audio_->stop();
        }
    }
}

void GGPlayer::damage_groups() {
    const std::string& zezid = stand_anim_->current_animation();
    const std::string& body = body_anim_->current_animation();
    // The nail users never hit with the Zezid itself.
    const bool nails = zezid_facts(g_->stand_number).nail_user;
    // The namespace is needed: inside this method the bare name would find the member itself,
    // which returns nothing.
    for (const DamageGroupInfo& d : game::damage_groups()) {
        const std::string_view what = d.carrier.what;
        if (d.carrier.kind == CarrierKind::ZezidArea) {
            // For nail users join is false but set_group is still called, so a membership left
            // from another stand is removed. _Back matches neither suffix, which ends the damage
            // as the barrage winds down.
            const bool join =
                !nails && (has_joined(zezid, what, "_Up") || has_joined(zezid, what, "_Mid"));
            set_group(*stand_area_, *stand_shape_, d.name, join);
        } else if (d.carrier.kind == CarrierKind::PunchArea) {
            set_group(*attack_area_, *attack_shape_, d.name, body == what);
        }
    }
}

void GGPlayer::clamp_to_bounds() {
    const General& g = *g_;
    const float top =
        g.enemy_cutscene_activate ? g.top_enemy_block_position.y : g.top_block_position.y;
    const float bottom =
        g.enemy_cutscene_activate ? g.bottom_enemy_block_positon.y : g.bottom_block_positon.y;
    Vec2 p = global_position();
    const Vec2 was = p;
    // A player past a bound lands inside it, not on it: with the bound at 500, x 510 becomes 465,
    // while exactly 500 stays.
    if (p.x > g.right_block_position.x) p.x = g.right_block_position.x - 35;
    if (p.x < g.left_block_position.x) p.x = g.left_block_position.x + 35;
    if (p.y < top) p.y = top + 25;
    if (p.y > bottom) p.y = bottom - 25;
    if (p != was) set_global_position(p);
}

void GGPlayer::place_marks() {
    const General& g = *g_;
    coin_mark_->set_visible(g.stand_number == 11 && !g.coin_cv_kd_enabled &&
                            !g.enemy_cutscene_activate);
    coin_mark_->set_position({-200, coin_mark_->position().y});
    const float dx = g.player_pos.x - g.enemy_position.x;
    const float dy = g.player_pos.y - g.enemy_position.y;
    // A negative dx means the enemy is to the right. Equal x counts as the left side.
    const bool in_front = (dx < 0 && !facing_left()) || (dx >= 0 && facing_left());
    const bool reach = -50 < dy && dy < 50 && std::abs(dx) <= 100 && in_front;
    // With the player at 100 facing right and the enemy at 160 on the same height, dx is -60 and
    // so is the offset; out of reach it is -103. The mark copies this x next, so the order
    // matters.
    tree_spawn_->set_position({reach ? -std::abs(dx) : -103.0f, tree_spawn_->position().y});
    tree_mark_->set_position({tree_spawn_->position().x, tree_mark_->position().y});
    tree_mark_->set_visible(g.metka_tree_enabled && !g.enemy_cutscene_activate &&
                            g.stand_number == 3);
}

void GGPlayer::foresight_symbol(double delta) {
    foresight_accumulator_ += delta;
    if (foresight_accumulator_ <= 0.3) return;
    // Reset before the ability is checked, so the clock also runs while the ability is off. Time
    // beyond 0.3 is dropped, not carried over.
    foresight_accumulator_ = 0;
    const General& g = *g_;
    if (!g.sorvane_enabled || g.stand_number != 2) return;
    const auto rx = float(random_.randi_range(-20, 20));
    const auto ry = float(random_.randi_range(-20, 20));
    // The extra offset keeps symbols off the centre, 55 above the player: rx 5 becomes 22 and 0
    // becomes -17, so x is at least 17 away and y at least 10.
    const Vec2 at = g.player_pos - Vec2{0, 55} +
                    Vec2{rx + (rx > 0 ? 17.0f : -17.0f), ry + (ry > 0 ? 10.0f : -10.0f)};
    // Placed before it enters: the symbol leans by where it stands then.
    auto* beside = dynamic_cast<engine::Node2D*>(parent());
    if (!beside) return;
    spawn(scenes::kBarrageSimvol, beside, [at, beside](engine::Node& s) {
        s.set("type", int64_t(5));
        // The point is global, but position is relative to the parent.
        s.set("position", beside->to_local(at));
    });
}

void GGPlayer::hollan_check(double delta) {
    hollan_accumulator_ += delta;
    if (hollan_accumulator_ <= 10) return;
    // Cleared before the conditions, so a refused or unlucky try costs another ten seconds.
    hollan_accumulator_ = 0;
    const General& g = *g_;
    const bool quest_active = g.search_id(2.2) != -1;
    if ((g.stand_number != 4 && g.stand_number != 5) || g.hollan_dialog_complete ||
        g.dialog_activate || !quest_active || g.heart_points < 30 || g.attacked ||
        g.player_attack_activate || g.player_block_all || g.dashed || stand_activate_activated)
        return;
    const double r = random_.randf();
    // About one eligible try in ten succeeds.
    if (0.5 < r && r < 0.6) hollan_dialog();
}

void GGPlayer::hollan_dialog() {
    hollan_steps();
}

engine::Task<> GGPlayer::hollan_steps() {
    hollan_anim_->play("Show");
    // Set before the first wait: the visit takes about 12 seconds, longer than the gap between
    // tries, so a later flag could let a second visit start.
    g_->hollan_dialog_complete = true;
    co_await engine::wait(0.8);
    hollan_anim_->play("Idle");
    co_await engine::wait(2.3);
    for (const char* line : kHollanLines) {
        engine::Node* label = spawn(scenes::kHollanLabel, parent(), [line](engine::Node& l) {
            l.set("label_text", std::string(line));
        });
        // The anchor is read anew for each line, so a label starts where the text point is at that
        // moment. Without a label the three-second wait still runs.
        if (label) label->set("global_position", hollan_text_->global_position());
        co_await engine::wait(3);
    }
    hollan_anim_->play("Hide");
}

}  // namespace game
