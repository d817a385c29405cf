// The press of an ability button: the gates, the steps of its dispatch row in
// order, and the timed ends of the time powers that a press starts.
#include <algorithm>

#include "engine/core/Names.h"
#include "engine/core/SceneTree.h"
#include "engine/scene/SceneLibrary.h"
#include "game/enemies/Enemy.h"
#include "game/fight_ui/DopButton.h"
#include "game/player/abilities/AbilityTable.h"
#include "game/player/abilities/TimeStop.h"
#include "game/player/abilities/ZezidFacts.h"
#include "game/state/General.h"
#include "game/state/GeneralMusicPlayer.h"
#include "game/state/PlayerNode.h"
#include "game/state/SceneNames.h"

namespace game {

namespace {
const engine::ScenePath<Enemy> kEnemy{"YSorting/Enemy", scenes::kArenas};
const engine::MethodName kOstravelCharge{"ostravel_bubble_brs_start", {"GGPlayer"}};

// The foresight and the time erase end on their own after these, unless
// something has ended them first.
constexpr double kForesightCheck = 9.5;
constexpr double kTimeEraseCheck = 7.5;
// Added to either check: the foresight ends 9.5 + 0.5 = 10 s after the press, the time erase 7.5 +
// 0.5 = 8 s after it.
constexpr double kLastHalfSecond = 0.5;
// The enemy runs at a tenth of its speed until power_end puts the scale back to 1.0, unless
// something else ends the erase sooner.
constexpr double kErasedTimeScale = 0.1;

void pause_music(const engine::SceneTree* tree, bool paused) {
    if (auto* music = tree ? GeneralMusicPlayer::find(*tree) : nullptr)
        music->set_stream_paused(paused);
}
}  // namespace

// The pressed look is set before the gates, so a refused press still shows under the finger. A
// slot with no row for the current Zezid does nothing.
void DopButton::_on_DopButton_pressed() {
    pressed_activate = true;
    General* g = general();
    if (!g || !common_gates(*g)) return;
    const AbilityRow* row = ability_row(g->stand_number, attack_id);
    if (row && row_gates(*row, *g)) run(*row, *g);
}

// Holds for every row alike. Because barrage_activate stays set for 0.3 s after a barrage's
// release, presses in that time are refused too.
bool DopButton::common_gates(const General& g) const {
    return !g.stands_panel_activate && !g.stand_activate_activated && !g.barrage_activate &&
           g.dostup_combo && !g.player_block_attack && enabled && !g.dashed && !g.attacked &&
           !g.enemy_time_stop && !g.enemy_cutscene_activate;
}

// Cooldown, block and player_block_all stop every row; the remaining tests apply only if the row's
// gates mask has their bit.
bool DopButton::row_gates(const AbilityRow& row, const General& g) const {
    if (!is_ready() || g.blocked || g.player_block_all) return false;
    auto needs = [&row](uint8_t gate) { return (row.gates & gate) != 0; };
    if (needs(gate::Shown) && !g.stand_activated) return false;
    if (needs(gate::NoStep) && g.player_attack_activate) return false;
    // At 50 arms the press is refused; at 49 it still passes.
    if (needs(gate::ArmsLeft) && g.arm_barrage_count >= kBarrageCap) return false;
    // One entry equal to 1 in nail_count is enough to pass.
    if (needs(gate::NailReady) &&
        std::find(g.nail_count.begin(), g.nail_count.end(), 1) == g.nail_count.end())
        return false;
    // Refused at full health: 100 of 100 fails, 99 of 100 passes.
    if (needs(gate::Hurt) && g.heart_points >= g.hp_max) return false;
    if (needs(gate::NoOstravel) && g.is_bubble_ostravel_activate) return false;
    return true;
}

// Tells whether the enemy carries the mark this row reacts to. It selects both the icon and the
// steps; a row without a mark reads as unmarked, so its Unmarked steps run and its Marked ones do
// not.
bool DopButton::marked(const AbilityRow& row, const General& g) const {
    switch (row.mark) {
        case AbilityMark::Seal:
            return g.simvol_enemy_activated;
        case AbilityMark::Bomb:
            return g.bomb_enemy_activated;
        case AbilityMark::None:
            break;
    }
    return false;
}

// Returns a pointer to this button's live counter so that steps can change it in place, or null
// for a Zezid without charges, whose charge steps then do nothing.
int64_t* DopButton::charges(const General& g) {
    switch (zezid_facts(g.stand_number).charges) {
        case Charges::Knives:
            return &knife_count;
        case Charges::Balls:
            return &balls_obkv_count;
        case Charges::None:
            break;
    }
    return nullptr;
}

// Executes the row's steps in table order up to the first End. charges_out_ starts false and is
// set by SpendCharge, so a ChargesOut step has to stand after the spending step in the row.
void DopButton::run(const AbilityRow& row, General& g) {
    // Read once: the enemy's answer to the press clears the mark it acts on.
    const bool mark = marked(row, g);
    charges_out_ = false;
    for (const AbilityStep& step : row.steps) {
        if (step.op == AbilityOp::End) break;
        const bool runs = step.when == AbilityWhen::Always ||
                          (step.when == AbilityWhen::Marked && mark) ||
                          (step.when == AbilityWhen::Unmarked && !mark) ||
                          (step.when == AbilityWhen::ChargesOut && charges_out_);
        if (runs) run_step(step, row, g);
    }
}

void DopButton::run_step(const AbilityStep& step, const AbilityRow& row, General& g) {
    switch (step.op) {
        case AbilityOp::End:
            break;
        case AbilityOp::Player:
            engine::call(player(), step.name);
            break;
        case AbilityOp::Enemy:
            // The step holds a pointer to an Enemy method; with no enemy in the scene the step is
            // skipped and the rest of the row still runs.
            if (Enemy* e = enemy()) (e->*step.enemy)();
            break;
        case AbilityOp::Cooldown:
            // A step's own name wins; an empty one falls back to the row's cooldown.
            play_cooldown(std::string(step.name.empty() ? row.cooldown : step.name));
            break;
        case AbilityOp::CountAttack:
            ++g.count_attacks;
            break;
        case AbilityOp::SpendCharge:
            // From 3 charges the first two presses leave 2 and 1 and keep charges_out_ false; the
            // third leaves 0 and sets it, which lets the ChargesOut steps of that same press run.
            if (int64_t* c = charges(g)) charges_out_ = --*c <= 0;
            break;
        case AbilityOp::RefillCharges:
            if (int64_t* c = charges(g)) *c = kCharges;
            break;
        case AbilityOp::TimeStop:
            g.time_stop = true;
            break;
        case AbilityOp::CountTimeStop:
            // Time stops in a scene with "Training" in its name are not counted.
            if (tree() && tree()->current_scene_name().find("Training") == std::string::npos)
                ++g.time_stop_count;
            break;
        case AbilityOp::TimeErase:
            g.time_erase = true;
            g.enemy_time_scale = kErasedTimeScale;
            break;
        case AbilityOp::Foresight:
            g.sorvane_enabled = true;
            break;
        case AbilityOp::ForesightScreen:
            add_to_scene_root(sorvane_effect);
            break;
        case AbilityOp::Barrage:
            g.barrage_activate = true;
            break;
        case AbilityOp::TreeMarkOff:
            g.metka_tree_enabled = false;
            break;
        case AbilityOp::OstravelHold:
            ostravel_hold(g);
            break;
        case AbilityOp::TimeStopEnd:
            // The timed ends wait as tasks of their own, so the row's next step does not wait for
            // them.
            time_stop_end(row.stand);
            break;
        case AbilityOp::TimeEraseEnd:
            power_end(kTimeEraseCheck, &General::time_erase);
            break;
        case AbilityOp::ForesightEnd:
            power_end(kForesightCheck, &General::sorvane_enabled);
            break;
    }
}

// Starts the charged bubble. The two flags stay set until the shot or a cancel clears them, and
// the start animation is the one ostravel_cancel looks for. After 0.95 s the timer calls
// bubble_ostravel_end, unless a release or a hit stops it first.
void DopButton::ostravel_hold(General& g) {
    g.is_bubble_ostravel_activate = true;
    ++g.count_attacks;
    play_cooldown(kOstravelStart);
    g.player_attack_activate = true;
    kOstravelCharge(player());
    if (engine::Timer* t = bubble_ostravel_timer_.get()) t->start();
}

// The overlay becomes a child of the current scene, not of this button. Without a scene, or if the
// overlay cannot be instantiated, nothing is added.
void DopButton::add_to_scene_root(const std::string& scene) const {
    engine::Node* root = tree() ? tree()->current_scene() : nullptr;
    if (!root) return;
    if (auto overlay = engine::SceneLibrary::instantiate(scene))
        root->add_child(std::move(overlay));
}

engine::Node* DopButton::player() const {
    return tree() ? find_player(*tree()) : nullptr;
}

// Looked up afresh on each call, so no pointer outlives a scene change; null when there is no tree
// or no enemy at that path.
Enemy* DopButton::enemy() const {
    return tree() ? kEnemy.in(*tree()) : nullptr;
}

// The Zezid is passed by value from the row, so a switch during the waits cannot change the length
// of the stop. Time stands still for kMusicPause plus rest seconds, and the music is silent for
// the rest part only.
engine::Task<> DopButton::time_stop_end(int64_t stand) {
    const TimeStop* stop = time_stop_of(stand);
    if (!stop) co_return;
    co_await engine::wait(TimeStop::kMusicPause);
    pause_music(tree(), true);
    co_await engine::wait(stop->rest);
    // General is fetched again after the waits instead of being held across them.
    if (General* g = general()) g->time_stop = false;
    pause_music(tree(), false);
}

// Serves both powers through a pointer to their flag in General. The flag is tested once, at the
// check: if already down, the task leaves everything alone; otherwise the power ends half a second
// later.
engine::Task<> DopButton::power_end(double check, bool General::*power) {
    co_await engine::wait(check);
    General* g = general();
    // A hit on the enemy or a dodge may have ended it already; then nothing is left to do.
    if (!g || !(g->*power)) co_return;
    co_await engine::wait(kLastHalfSecond);
    g->*power = false;
    // Only the time erase slowed the enemy, so the end of a foresight must not touch the scale.
    if (power == &General::time_erase) g->enemy_time_scale = 1.0;
}

}  // namespace game
