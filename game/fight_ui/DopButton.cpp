/*
 * Keeps an ability button in step with General and handles what follows a press. Each tick
 * refreshes the slot's availability, ends or cuts a barrage, cancels an interrupted bubble hold
 * and updates the icon. The charged bubble ends in one of two ways, by its timer running out or by
 * a release, and both clear the player's attack flag and send the letterbox bars away. Waits run
 * as tasks, so ticks go on between their steps.
 */
#include "game/fight_ui/DopButton.h"

#include "engine/core/Names.h"
#include "engine/core/SceneTree.h"
#include "engine/render/Sprite.h"
#include "game/player/abilities/AbilityTable.h"
#include "game/player/abilities/ZezidFacts.h"
#include "game/state/BlackLinesVertical.h"
#include "game/state/General.h"
#include "game/state/PlayerNode.h"
#include "game/state/SceneNames.h"

namespace game {

namespace {
const engine::ChildPath<DopButton, engine::Sprite> kIcon{"Icon"};
const engine::MethodName kOstravelShot{"ostravel_bubble_brs", {"GGPlayer"}};
}  // namespace

ENGINE_REGISTER(DopButton) {
    cls.property("attack_id", &DopButton::attack_id);
    cls.property("pressed_activate", &DopButton::pressed_activate);
    cls.property("enabled", &DopButton::enabled);
    cls.property("knife_count", &DopButton::knife_count);
    cls.property("balls_obkv_count", &DopButton::balls_obkv_count);
    cls.property("sorvane_effect", &DopButton::sorvane_effect);
    cls.method("_on_DopButton_pressed", &DopButton::_on_DopButton_pressed);
    // The lambda drops the Task, so callers by name get no return value while the coroutine runs
    // on.
    cls.method(
        "_on_DopButton_released", +[](DopButton& b) { b._on_DopButton_released(); });
    cls.method("first_attack_kd", &DopButton::first_attack_kd);
    cls.method("second_attack_kd", &DopButton::second_attack_kd);
    cls.method("three_attack_kd", &DopButton::three_attack_kd);
    cls.method("barrage_end", &DopButton::barrage_end);
    cls.method(
        "bubble_ostravel_end", +[](DopButton& b) { b.bubble_ostravel_end(); });
    cls.method("black_lines", &DopButton::black_lines);
    cls.method("mundrel_m1_simvol_end", &DopButton::mundrel_m1_simvol_end);
}

// The free function takes the Zezid first and the slot second; the game:: prefix is needed because
// this method hides it.
std::string DopButton::slot_cooldown(int slot, int64_t stand_number) {
    return std::string(game::slot_cooldown(stand_number, slot));
}

void DopButton::ready() {
    FightButton::ready();
    // One timer serves all holds: a press starts it and a cancel only stops it, so it must not be
    // freed in between.
    auto* timer = make_child<engine::Timer>(kOstravelHold, true);
    timer->set_name("BubbleOstravelTimer");
    timer->timeout.connect(this, [this] { bubble_ostravel_end(); });
    bubble_ostravel_timer_ = timer->ref<engine::Timer>();
}

// A missing animation player counts as ready. While an animation plays, only the one the row names
// in ready_during lets a press through, and an empty name matches nothing.
bool DopButton::is_ready() const {
    const auto* anim = cooldown();
    if (!anim || !anim->is_playing()) return true;
    const General* g = general();
    const AbilityRow* row = g ? ability_row(g->stand_number, attack_id) : nullptr;
    return row && !row->ready_during.empty() && anim->current_animation() == row->ready_during;
}

bool DopButton::bubble_ostravel_running() const {
    const engine::Timer* t = bubble_ostravel_timer_.get();
    return t && !t->is_stopped();
}

bool DopButton::is_barrage_slot(const General& g) const {
    const AbilityRow* row = barrage_row(g.stand_number);
    return row && row->slot == attack_id;
}

void DopButton::tick(General& g) {
    // Recomputed each tick, so the slot opens by itself once grv_activated drops. The "Disabled"
    // look waits for an idle player and so does not cut a running cooldown.
    enabled = !(g.grv_activated && attack_id == 3 && g.stand_number == zezid::Corvessa);
    if (!enabled && cooldown_idle()) play_cooldown(kDisabled);
    const bool training = tree() && tree()->current_scene_name() == scenes::kTrainingArena.name;
    if ((g.enemy_health <= 0 || g.heart_points <= 0) && !training) barrage_end();
    ostravel_cancel_on_hit(g);
    // A released barrage keeps its count: one left at 30 resumes from 30 and has 20 arms before
    // the cap of 50. Reaching the cap resets the count to 0 and starts the cooldown.
    if (g.arm_barrage_count >= kBarrageCap && g.barrage_activate && is_barrage_slot(g))
        barrage_end();
    icon_and_visibility(g);
    // Only the matching slot writes these two flags, otherwise the three buttons would overwrite
    // each other's answer. The tree flag follows readiness, the coin flag its opposite.
    if (attack_id == 3 && g.stand_number == zezid::Pemb) g.metka_tree_enabled = is_ready();
    if (attack_id == 2 && g.stand_number == zezid::Corvessa) g.coin_cv_kd_enabled = !is_ready();
    // A hit cuts the barrage short: no cooldown, and the arms already spent still count.
    if (g.barrage_activate && g.attacked && is_barrage_slot(g)) g.barrage_activate = false;
}

// A slot without a row for the current Zezid is hidden. A negative marked_icon means the row has
// no second icon, so the plain one stays even while marked.
void DopButton::icon_and_visibility(const General& g) {
    const AbilityRow* row = ability_row(g.stand_number, attack_id);
    set_visible(row != nullptr);
    if (!row) return;
    if (auto* icon = kIcon.in(*this))
        icon->frame = marked(*row, g) && row->marked_icon >= 0 ? row->marked_icon : row->icon;
}

// Treats a hit or an enemy cutscene during the hold as a release. bubble_ost_stop is set while a
// cancel is under way, which keeps a second one from starting.
void DopButton::ostravel_cancel_on_hit(General& g) {
    if (attack_id != 2 || g.stand_number != zezid::Brisolde || !bubble_ostravel_running() ||
        g.bubble_ost_stop || !(g.attacked || g.enemy_cutscene_activate))
        return;
    // A finger still on the button keeps it drawn pressed.
    const bool finger = pressed_activate;
    // The release clears pressed_activate before its first wait, so the saved value can be put
    // back right after the call.
    _on_DopButton_released();
    pressed_activate = finger;
}

engine::Task<> DopButton::_on_DopButton_released() {
    pressed_activate = false;
    General* gp = general();
    if (!gp) co_return;
    General& g = *gp;
    if (g.barrage_activate && is_barrage_slot(g)) {
        // Arms keep coming meanwhile; the count keeps them for the next barrage.
        co_await engine::wait(kBarrageRelease);
        g.barrage_activate = false;
    }
    if (bubble_ostravel_running()) co_await ostravel_cancel(g);
}

// Drops the hold without a shot. The caller must have checked bubble_ostravel_running, which also
// guarantees that the timer exists.
engine::Task<> DopButton::ostravel_cancel(General& g) {
    // The timer stays the button's: only stopped, so the next press starts a working hold.
    bubble_ostravel_timer_->stop();
    g.bubble_ost_stop = true;
    g.is_bubble_ostravel_activate = false;
    // Only the hold's own start animation is swapped; another cooldown playing by now is left
    // alone.
    if (cooldown_name() == kOstravelStart) play_cooldown(kOstravelRestart);
    g.player_attack_activate = false;
    co_await engine::wait(0.5);
    g.bubble_ost_stop = false;
    co_await lines_out_after(0);
}

// Fires the shot when the hold timer runs out, then frees the player to act; the bars follow half
// a second later.
engine::Task<> DopButton::bubble_ostravel_end() {
    General* gp = general();
    if (!gp) co_return;
    General& g = *gp;
    kOstravelShot(player());
    g.player_attack_activate = false;
    g.is_bubble_ostravel_activate = false;
    g.bubble_go_ostravel_start_activate = false;
    co_await lines_out_after(0.5);
}

engine::Task<> DopButton::lines_out_after(double seconds) {
    if (seconds > 0) co_await engine::wait(seconds);
    General* g = general();
    if (g) co_await engine::poll_while(*this, [g] { return g->enemy_cutscene_activate; });
    if (auto* lines = tree() ? BlackLinesVertical::find(*tree()) : nullptr) lines->end_lines();
}

// Without a barrage row for the current Zezid the flag and the count are still reset, but no
// cooldown plays.
void DopButton::barrage_end() {
    General* g = general();
    if (!g) return;
    g->barrage_activate = false;
    if (const AbilityRow* row = barrage_row(g->stand_number))
        play_cooldown(std::string(row->cooldown));
    g->arm_barrage_count = 0;
}

void DopButton::black_lines() {
    if (auto* lines = tree() ? BlackLinesVertical::find(*tree()) : nullptr) lines->start_lines();
}

void DopButton::start_slot_cooldown(int slot) {
    const General* g = general();
    if (!g) return;
    const std::string name = slot_cooldown(slot, g->stand_number);
    // An empty name means this Zezid has no cooldown for the slot, so the current animation is
    // kept.
    if (!name.empty()) play_cooldown(name);
}

void DopButton::mundrel_m1_simvol_end() {
    const General* g = general();
    // The slot and Zezid test makes the call harmless on the other buttons and after a change of
    // Zezid.
    if (g && attack_id == 1 && g->stand_number == zezid::MundrelAct1)
        play_cooldown("KD_Glush_M1_Mini");
}

}  // namespace game
