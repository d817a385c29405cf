#include "tests/support/ScriptedPlay.h"

#include <cmath>

#include "engine/scene/SceneLibrary.h"
#include "game/enemies/EnemyCore.h"
#include "game/state/General.h"
#include "game/state/GeneralMusicPlayer.h"

namespace test {

namespace {
// One round of play repeats every five seconds.
constexpr uint64_t kRound = 300;
// The town HUD's stick and buttons, in canvas points.
constexpr engine::Vec2 kStick{89, 273};
constexpr engine::Vec2 kAttack{548, 316};
constexpr engine::Vec2 kDash{610, 316};
constexpr engine::Vec2 kBlock{432, 324};
constexpr int kStickFinger = 1, kAttackFinger = 2, kOtherFinger = 3;

engine::Vec2 on_circle(uint64_t t, float radius) {
    const float a = float(t) / 40.0f;
    return {radius * std::cos(a), radius * std::sin(a)};
}
}  // namespace

std::string ScriptedPlay::scene_path(Scene scene) {
    return scene == Scene::Town ? "GeneralGameScenes/TulvarMap"
                                : "GeneralGameScenes/DefaultEnemyArena";
}

ScriptedPlay::ScriptedPlay(Scene scene) : scene_(scene) {
    // As the window has the game's scenes ready by the time play starts.
    for (const std::string& path : engine::SceneLibrary::all_scene_paths())
        if (!path.starts_with("Test/")) engine::SceneLibrary::prepare(path);
    auto root = engine::SceneLibrary::instantiate(scene_path(scene));
    engine::Node* current = h_.tree().set_current_scene(std::move(root));
    if (scene == Scene::Arena && current) {
        game::General& g = *game::General::find(h_.tree());
        g.stand_number = 2;
        g.stand_index_check();
    }
    // The music the scene's family plays, as the menu starts it on the way in.
    if (auto* music = game::GeneralMusicPlayer::find(h_.tree())) music->theme_resong();
    h_.step();
}

void ScriptedPlay::tick() {
    const uint64_t t = played_++;
    if (scene_ == Scene::Town) {
        town_touches(t);
    } else {
        arena_moves(t);
    }
    h_.step();
}

void ScriptedPlay::town_touches(uint64_t t) {
    engine::TouchFeed& touch = h_.touch();
    const uint64_t r = t % kRound;
    if (r == 0) touch.down(kStickFinger, kStick);
    if (r > 0 && r < 240) touch.move(kStickFinger, kStick + on_circle(r, 40.0f));
    if (r == 240) touch.up(kStickFinger);
    if (r % 30 == 5) touch.down(kAttackFinger, kAttack);
    if (r % 30 == 7) touch.up(kAttackFinger);
    if (r == 250) touch.down(kOtherFinger, kDash);
    if (r == 252) touch.up(kOtherFinger);
    if (r == 260) touch.down(kOtherFinger, kBlock);
    if (r == 290) touch.up(kOtherFinger);
}

void ScriptedPlay::arena_moves(uint64_t t) {
    game::General& g = *game::General::find(h_.tree());
    engine::Node* player = h_.node("YSorting/GGPlayer");
    const uint64_t r = t % kRound;
    // Neither side falls: the fight goes on for as long as the script plays.
    if (r == 0) {
        g.heart_points = g.hp_max;
        if (auto* enemy = h_.node_as<game::EnemyCore>("YSorting/Enemy"))
            enemy->health = enemy->max_hp;
    }
    g.velocity_player = r < 200 ? on_circle(r, 1.0f) : engine::Vec2{};
    if (r == 1 && !g.stand_activated) engine::call(player, "on_stand_activate");
    if (r % 20 == 10 && r < 200) engine::call(player, "on_attack_activate");
    if (r == 220) engine::call(player, "on_dash_activate");
}

}  // namespace test
