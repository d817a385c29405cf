// The barrage handlers of every Zezid that has one, and the pieces the
// barrage throws while its "_Mid" loops: a fist, or for Zezid 6 a nail. The
// ability buttons call the handlers by name once a press has passed its
// gates; the player's loop calls the spawns 12 times a second.
#include <functional>
#include <string>
#include <string_view>

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/Names.h"
#include "engine/core/Random.h"
#include "engine/core/Task.h"
#include "engine/render/Node2D.h"
#include "game/player/GGPlayer.h"
#include "game/player/abilities/AbilitySteps.h"
#include "game/player/abilities/ZezidFacts.h"
#include "game/state/General.h"
#include "game/state/SceneNames.h"

namespace game {

namespace {

using engine::Vec2;

const engine::ChildPath<GGPlayer, engine::Node2D> kStandSprite{"YSort/Zezid/Stand_Texture"};
const engine::ChildPath<GGPlayer, engine::AnimationPlayer> kBarrageSound{"BARRAGE_STANDS"};

constexpr float kFistStop = 15;
constexpr double kTick = 1.0 / 60;

bool has(const std::string& text, std::string_view part) {
    return text.find(part) != std::string::npos;
}

// Zezid 3 lets any running step finish; the others wait only for a summon or
// a dismiss.
bool must_wait(const engine::AnimationPlayer& zezid, bool any_step) {
    if (!zezid.is_playing()) return false;
    const std::string& cur = zezid.current_animation();
    if (any_step) return !has(cur, "Idle") && !has(cur, "Move");
    return has(cur, "Show") || has(cur, "Hiden");
}

engine::Task<> barrage_attack(GGPlayer& p, std::string_view sound, bool any_step = false) {
    General* g = General::find(p);
    engine::AnimationPlayer* zezid = p.stand_animations();
    if (!g || !zezid) co_return;
    // Until the animation running now is over, whether it ends or another
    // cuts it (a cut one never reports an end).
    const std::string running = must_wait(*zezid, any_step) ? zezid->current_animation() : "";
    const std::function<bool()> still_running = [zezid, running] {
        return zezid->is_playing() && zezid->current_animation() == running;
    };
    if (!running.empty()) co_await engine::poll_while(p, still_running, kTick);
    p.stand_attack_anim(std::string(zezid_facts(g->stand_number).barrage));
    if (!sound.empty())
        if (auto* sounds = kBarrageSound.in(p)) sounds->play(std::string(sound));
}

void barrage_kv_attack(GGPlayer& p) {
    barrage_attack(p, "BarrageKelvane");
}
void barrage_ob_attack(GGPlayer& p) {
    barrage_attack(p, "BarrageOmbrisk");
}
void barrage_pb_attack(GGPlayer& p) {
    barrage_attack(p, "BarragePemb", true);
}
void barrage_m1_attack(GGPlayer& p) {
    barrage_attack(p, "");
}
void barrage_brs_attack(GGPlayer& p) {
    barrage_attack(p, "BarrageBrisolde");
}
void barrage_obkv_attack(GGPlayer& p) {
    barrage_attack(p, "BarrageOmbrisk");
}

void barrage_arm_spawn(GGPlayer& p) {
    const General* g = General::find(p);
    engine::Node2D* sprite = kStandSprite.in(p);
    if (!g || !sprite) return;
    engine::Random& r = engine::Random::global();
    const Vec2 zezid = sprite->global_position();
    const Vec2 at = zezid + Vec2{float(r.randi_range(-10, 10)), float(r.randi_range(-20, 25))};
    const bool left = g->player_direct == "left";
    const Vec2 stop = zezid + Vec2{left ? -kFistStop : kFistStop, 0};
    spawn_beside_player(p, scenes::kBarrageArm, at,
                        [stop](engine::Node& fist) { fist.set("start_position", stop); });
}

void barrage_nail_spawn(GGPlayer& p) {
    const General* g = General::find(p);
    engine::Node2D* sprite = kStandSprite.in(p);
    if (!g || !sprite) return;
    engine::Random& r = engine::Random::global();
    const Vec2 spread{float(r.randi_range(-10, 30)), float(r.randi_range(-10, 20))};
    const bool left = g->player_direct == "left";
    const Vec2 zezid = sprite->global_position();
    spawn_beside_player(p, scenes::kMundrelAct1Nails, left ? zezid - spread : zezid + spread);
}

}  // namespace

ENGINE_EXTEND(GGPlayer, BarrageAbilities) {
    cls.method("barrage_kv_attack", &barrage_kv_attack);
    cls.method("barrage_ob_attack", &barrage_ob_attack);
    cls.method("barrage_pb_attack", &barrage_pb_attack);
    cls.method("barrage_m1_attack", &barrage_m1_attack);
    cls.method("barrage_brs_attack", &barrage_brs_attack);
    cls.method("barrage_obkv_attack", &barrage_obkv_attack);
    cls.method("barrage_arm_spawn", &barrage_arm_spawn);
    cls.method("barrage_nail_spawn", &barrage_nail_spawn);
}

}  // namespace game
