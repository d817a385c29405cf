// The player's side of the time powers: the time-stop and time-erase sounds,
// Zezid 8's foresight effect, and the dodge that used foresight ends in.
#include "engine/anim/AnimationPlayer.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/Names.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Task.h"
#include "engine/render/Node2D.h"
#include "engine/scene/SceneLibrary.h"
#include "game/player/GGPlayer.h"
#include "game/player/abilities/AbilitySteps.h"
#include "game/player/abilities/Dodge.h"
#include "game/player/abilities/TimeStop.h"
#include "game/player/abilities/ZezidFacts.h"
#include "game/state/General.h"
#include "game/state/SceneNames.h"

namespace game {

namespace {

const engine::ChildPath<GGPlayer, engine::AnimationPlayer> kDashSound{"DASH_SOUND_EFFECT"};
const engine::ChildPath<GGPlayer, engine::Node2D> kForesightMark{
    "YSort/Zezid/Stand_Texture/SorvaneEffectPos"};
constexpr int kForesightVfxOrder = 3;
// The dodge waits this long before it moves the player.
constexpr double kDodgeDelay = 0.05;

// Plays the row's opening sound, waits `rest` seconds and plays the shared closing sound. For
// Kelvane that is "TessivarStart", then "TessivarEnd" 12 s later. A Zezid without a row plays
// nothing.
engine::Task<> time_stop_sounds(GGPlayer& p, int64_t stand) {
    const TimeStop* stop = time_stop_of(stand);
    if (!stop) co_return;
    play_effect_sound(p, std::string(stop->start_sound));
    co_await engine::wait(stop->rest);
    play_effect_sound(p, std::string(kTimeStopEndSound));
}

// This handler and the two after it pass a fixed Zezid, so the row chosen does not depend on
// `stand_number` at the time of the call.
void tessivar_kv(GGPlayer& p) {
    time_stop_sounds(p, zezid::Kelvane);
}
void tessivar_ob(GGPlayer& p) {
    time_stop_sounds(p, zezid::OBKV);
}
void tessivar_pf(GGPlayer& p) {
    time_stop_sounds(p, zezid::PlonkarosFrobbinum);
}

engine::Task<> time_erase_dm(GGPlayer& p) {
    play_effect_sound(p, "TimeEraseStart");
    General* g = &general_of(p);
    // The erase has no fixed length here: the coroutine stays parked while `time_erase` is set,
    // and the closing sound follows once something else clears the flag.
    co_await engine::poll_while(p, [g] { return g->time_erase; });
    play_effect_sound(p, "TimeEraseEnd");
}

void sorvane_vfx_spawn(GGPlayer& p) {
    if (general_of(p).stand_number != zezid::Dunmerrow) return;
    engine::Node2D* mark = kForesightMark.in(p);
    auto vfx = engine::SceneLibrary::instantiate(scenes::kSorvaneDunmerrowVFX.path);
    // Both are checked before the mark takes ownership; an effect that finds no mark is still held
    // by `vfx` and is destroyed on return.
    if (!mark || !vfx) return;
    if (auto* item = dynamic_cast<engine::CanvasItem*>(vfx.get()))
        item->z_index = kForesightVfxOrder;
    mark->add_child(std::move(vfx));
}

// Moves the player to the dodge target after a short delay. The General is read after the wait, so
// the target, the arena and the Zezid are those at the moment of the move, not at the moment of
// the call.
engine::Task<> sorvane_damage(GGPlayer& p) {
    co_await engine::wait(kDodgeDelay);
    General& g = general_of(p);
    // Without a scene tree this is false, and the ordinary `kDodgeBehind` applies.
    const bool boss = p.tree() && p.tree()->current_scene_name() == scenes::kVarkonEnemyArena.name;
    const engine::Vec2 to = dodge_target(g, boss ? kDodgeBehindBoss : kDodgeBehind);
    if (g.stand_number == zezid::Ombrisk)
        if (engine::AnimationPlayer* dash = kDashSound.in(p)) dash->play("TC_Dash");
    p.set_global_position(to);
    // The positions kept in the General move together with the node. Code that reads `player_pos`,
    // such as the tilt in BarrageSimvol, would otherwise still work from the place before the
    // dodge.
    g.player_pos_start_erase = to;
    g.player_pos = to;
    p.povorot_check(true);
}

}  // namespace

ENGINE_EXTEND(GGPlayer, TimePowerAbilities) {
    cls.method("tessivar_kv", &tessivar_kv);
    cls.method("tessivar_ob", &tessivar_ob);
    cls.method("tessivar_pf", &tessivar_pf);
    // The lambda drops the task that the coroutine returns, so the bound method returns nothing
    // and its caller does not wait for the erase to end. `sorvane_damage` is bound in the same
    // way.
    cls.method(
        "time_erase_dm", +[](GGPlayer& p) { time_erase_dm(p); });
    cls.method("sorvane_vfx_spawn", &sorvane_vfx_spawn);
    cls.method(
        "sorvane_damage", +[](GGPlayer& p) { sorvane_damage(p); });
}

}  // namespace game
