// The two hurt boxes: the gate, then the first row of the hit table whose
// damage group the entering area is in, its steps run in order.
#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Timer.h"
#include "game/enemies/EnemyCore.h"
#include "game/state/General.h"

namespace game {

// Runs as an area enters one of the boxes. A null area or an enemy without its General drops the
// hit. The row is not awaited, so several rows can be under way at once.
void EnemyCore::on_hurt_box_entered(engine::Node* area, HurtBox box) {
    if (!area || !g_) return;
    const General& g = *g_;
    // The gate is tested once, on entry: run_row does not ask again, so a row that already started
    // carries on through a cutscene or time stop that begins during its waits.
    if (policy_->intake_gate) {
        if (g.enemy_time_stop || g.enemy_cutscene_activate || warning_activate) return;
        if (box == HurtBox::Lower && !is_visible_in_tree()) return;
    }
    // The stand number at entry picks the row, but run_step reads it afresh for each amount. No
    // matching row means the hit does nothing.
    if (const HitRow* row = table_.find(*area, box, g.stand_number)) run_row(row);
}

// A row's waits hold only the row: later hits run their own rows meanwhile.
engine::Task<> EnemyCore::run_row(const HitRow* row) {
    // The row pointer is kept across the waits, so the table's rows must stay in place until the
    // last step has run.
    for (const HitStep& step : row->steps) {
        if (step.op == HitOp::Wait) {
            co_await engine::wait(step.seconds);
            continue;
        }
        run_step(step);
    }
}

void EnemyCore::run_step(const HitStep& step) {
    General& g = *g_;
    // The amount for stand 13 counts only if the step carries one; otherwise stand 13 gets the
    // common amount too.
    const Amount amount = step.has_z13 && g.stand_number == 13 ? step.with_z13 : step.amount;
    switch (step.op) {
        case HitOp::Damage:
            default_damage(amount, step.knockback, step.direction, step.breaks);
            return;
        case HitOp::Jump:
            jump_damage(amount, step.direction);
            return;
        case HitOp::Pull:
            garpun_damage(amount, step.direction);
            return;
        case HitOp::Throw:
            mundrel_jump_damage(amount, step.direction);
            return;
        case HitOp::Chop:
            chop_damage();
            return;
        case HitOp::Series:
            // The fields change meaning with the op: count belongs to the series here and in Burn,
            // but is a status code in AddStatus and RemoveStatus.
            passive_damage(step.seconds, step.count, amount, false);
            return;
        case HitOp::Burn:
            fire_damage(step.seconds, step.count, amount);
            return;
        case HitOp::Sound:
            damage_sound_->play(std::string(step.name));
            return;
        case HitOp::Evade:
            // With the window off, a counted step does not raise the hit count either, since
            // start_evasiv_timer does both.
            if (policy_->evasion_window) start_evasiv_timer(step.seconds, step.counted);
            return;
        case HitOp::Freeze:
            start_freeze(step.seconds);
            return;
        case HitOp::AddStatus:
            g.enemy_current_status.push_back(step.count);
            return;
        case HitOp::RemoveStatus:
            g.remove_status(step.count);
            return;
        case HitOp::Bomb:
            g.bomb_enemy_activated = true;
            return;
        case HitOp::Seal:
            g.simvol_enemy_activated = true;
            return;
        case HitOp::Effect:
            place_effect(step);
            return;
        case HitOp::EndCold:
            // 6 is kStatusCold: the cold is ended only on an enemy that carries it.
            if (std::find(g.enemy_current_status.begin(), g.enemy_current_status.end(), 6) !=
                g.enemy_current_status.end())
                cold_end_timer();
            return;
        case HitOp::EndBurn:
            if (std::find(g.enemy_current_status.begin(), g.enemy_current_status.end(), 5) !=
                g.enemy_current_status.end()) {
                // The signal goes up before the fire is ended and is left up here; a ClearStop
                // step lowers it.
                signal_to_stop_passive_damage = true;
                fire_end_timer();
            }
            return;
        case HitOp::ClearStop:
            signal_to_stop_passive_damage = false;
            return;
        case HitOp::BurnTimer:
            burn_timer_->start(step.seconds);
            return;
        case HitOp::ColdTimer:
            cold_timer_->start(step.seconds);
            return;
        // run_row awaits the waits itself, as this plain function cannot suspend.
        case HitOp::Wait:
            return;
    }
}

// The two OnEnemy places make the effect a child of the enemy, BesideEnemy makes it a sibling, and
// ArenaRoot passes no position at all.
engine::Node* EnemyCore::place_effect(const HitStep& step) {
    switch (step.place) {
        case EffectPlace::ArenaRoot:
            return spawn(step.name, arena_root(), std::nullopt, 0);
        case EffectPlace::OnEnemy:
            return spawn(step.name, this, global_position(), 2);
        case EffectPlace::OnEnemyCenter:
            return spawn(step.name, this, center_->global_position(), 2);
        case EffectPlace::BesideEnemy:
            return spawn(step.name, parent(), global_position(), 0);
    }
    return nullptr;
}

}  // namespace game
