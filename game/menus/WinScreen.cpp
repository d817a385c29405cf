/*
 * Marks the achievements for remaining health at once, then lets a coroutine book the win and fill
 * in the labels half a second later. fill() ends by playing "Idle"; the handler that ready()
 * connected sets animation_end when an animation ends, and only then does input() act on a touch.
 * General brings the fight's figures in and takes the counters back.
 */
#include "game/menus/WinScreen.h"

#include <cmath>

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Names.h"
#include "engine/render/Label.h"
#include "engine/scene/SceneLibrary.h"
#include "game/enemies/DecimalText.h"
#include "game/menus/FightResultExit.h"
#include "game/state/AnimationContract.h"
#include "game/state/General.h"
#include "game/state/SceneNames.h"

namespace game {

ENGINE_REGISTER(WinScreen) {}

namespace {

template <class T>
using Part = engine::ChildPath<WinScreen, T>;
const Part<engine::AnimationPlayer> kAnimation{"Animation"};
const Part<engine::Label> kLines[] = {
    Part<engine::Label>{"Canvas/WinPanel/First"}, Part<engine::Label>{"Canvas/WinPanel/Second"},
    Part<engine::Label>{"Canvas/WinPanel/Third"}, Part<engine::Label>{"Canvas/WinPanel/Fourth"},
    Part<engine::Label>{"Canvas/WinPanel/Fifth"}};
const Part<engine::Label> kReward{"Canvas/RewardPanel/Reward"};

}  // namespace

void WinScreen::ready() {
    General* g = General::find(*this);
    if (!g) return;
    // Both marks can fall together when hp_max is 5 or less.
    if (g->heart_points <= 5) g->acvivement_mark(35);
    if (g->heart_points == g->hp_max) g->acvivement_mark(34);
    // Kept to one decimal: 12.34 becomes 123.4, rounds to 123 and is stored as 12.3.
    g->damage_for_player_counts = std::round(g->damage_for_player_counts * 10) / 10;
    animation_end = false;
    // Connected before fill() starts "Idle", so that its end cannot be missed.
    if (auto* a = kAnimation.in(*this))
        on_animation_end(*a, *this, [this](const std::string&) {
            animation_end = true;
            confetti();
        });
    fill();
}

engine::Task<> WinScreen::fill() {
    co_await engine::wait(0.5);
    confetti();
    General& g = *General::find(*this);
    ++g.all_kills;
    ++g.all_wins;
    if (g.stand_number == 0 && g.techic_number == 1) g.acvivement_mark(22);
    if (g.stand_number == 0 && g.techic_number == 0) g.acvivement_mark(23);
    if (g.stand_number == 7 && g.techic_number == 0) g.acvivement_mark(32);
    // Whole per cent, cut rather than rounded: 3 hits of 8 attacks give 37.5 and show as 37. With
    // no attacks the result is 0, which avoids a division by zero.
    const int64_t hits =
        g.count_attacks == 0 ? 0 : int64_t(g.popadania / double(g.count_attacks) * 100);
    const std::string lines[] = {
        "- кол-во пропущенного урона врага: " + decimal_text(g.damage_for_player_counts),
        "- оставшееся здоровье: " + decimal_text(g.heart_points),
        "- время боя: " + std::to_string(int64_t(g.fight_timer)) + " c.",
        "- процент попадания: " + std::to_string(hits) + "%",
        "- общий урон: " + decimal_text(g.damage_for_enemy_counts),
    };
    // Text and label pair up by index, so lines and kLines must keep the same order and length.
    for (size_t i = 0; i < std::size(lines); ++i)
        if (auto* label = kLines[i].in(*this)) label->set_text(lines[i]);
    const std::string reward = g.enemy_collision_stats.get("REWARD_TEXT").as_string();
    if (auto* label = kReward.in(*this))
        label->set_text(reward.empty() ? "награда не заработана" : "награда: " + reward);
    if (auto* a = kAnimation.in(*this)) a->play("Idle");
}

// Called at the half-second mark and again when an animation ends; each burst is a node of its
// own, which frees itself.
void WinScreen::confetti() {
    if (auto made = engine::SceneLibrary::instantiate(scenes::kWinParticlesFull.path))
        add_child(std::move(made));
}

void WinScreen::input(const engine::InputEvent& event) {
    using Kind = engine::InputEvent::Kind;
    if (event.kind != Kind::TouchDown && event.kind != Kind::TouchUp) return;
    if (animation_end && tree()) leave_to_town(*tree());
}

void WinScreen::validate(std::vector<std::string>& errors) const {
    require_animations(*this, kAnimation, {"Idle"}, errors);
    for (const auto& line : kLines)
        if (!line.in(*this)) errors.push_back("WinScreen lacks a statistics label");
    if (!kReward.in(*this)) errors.push_back("WinScreen lacks its reward label");
}

}  // namespace game
