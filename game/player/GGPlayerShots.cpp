// The player's ranged attacks: `attack_bullet` picks what leaves by the shot
// type and the current Zezid, spends a nail where the Zezid shoots nails, and
// places the shot and its nail flash.
#include <algorithm>
#include <array>
#include <optional>

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/MethodName.h"
#include "engine/core/Names.h"
#include "engine/render/CanvasItem.h"
#include "engine/render/Node2D.h"
#include "game/player/GGPlayer.h"
#include "game/player/abilities/ZezidFacts.h"
#include "game/state/General.h"
#include "game/state/SceneNames.h"

namespace game {

using engine::Vec2;

namespace {

// Both markers are looked up at the moment of the shot and may be missing; the shot then starts
// from the position already chosen.
const engine::ChildPath<GGPlayer, engine::Node2D> kHoleCreate{"GarrowinHoleCreate"};
const engine::ChildPath<GGPlayer, engine::Node2D> kCoinCreate{"CoinBulletCreate"};
const engine::MethodName kTechnicCooldown{"techinc_first_attack_start_kd", {"GGPlayer"}};

enum class Shot { Bullet, Plonkara, BlackHole, Coin, Symbol, SpinBall };
// Mirrored flips the flash by its x scale when the player faces left; SceneFacing also shows the
// flash but leaves the scale its scene gives it.
enum class Flash { None, Mirrored, SceneFacing };
// Where a shot starts: the player's shot marker, the marker in front of the
// player, or Zezid 9's hole behind the enemy.
enum class From { Marker, Ahead, Hole };

// Copied onto a bullet's properties while its scene is set up; the other kinds of shot ignore
// them.
struct Flags {
    bool second = false;
    bool three = false;
    bool strength = false;
    int64_t bubble_id = 0;  // 0: not a bubble
};

// Drawing order under the scene root and under the y-sorting node; none
// keeps the scene's own.
struct Order {
    int root;
    int ysort;
};

// One shot, found by attack type and Zezid together. The defaults describe a plain bullet: no
// flash, started at the shot marker, z_index set to 0 under either parent. An order of nullopt is
// different from {0, 0}: it leaves the z_index alone.
struct ShotRow {
    double type;
    std::array<int64_t, 4> stands;  // -1: any Zezid (the technique shot)
    bool nail;
    Shot shot;
    Flags flags = {};
    Flash flash = Flash::None;
    std::optional<Order> order = Order{0, 0};
    From from = From::Marker;
    int64_t kind = 0;            // PLONKARA's `type`, the symbol's `type`
    double speed = 0;            // PLONKARA's `speed`
    const char* body = nullptr;  // body animation played with the shot
};

using namespace zezid;
constexpr int64_t kAny = -1;
// The search compares the padding as well, so this must stay a value that stand_number never
// takes.
constexpr int64_t kNo = -2;  // pads a row's Zezid list

constexpr Order kHigh{3, 1};

// clang-format off
const ShotRow kShots[] = {
    {.type = 1, .stands = {GarrowinAct1, GarrowinAct2, GarrowinAct3, kNo}, .nail = true,
     .shot = Shot::Bullet, .flash = Flash::Mirrored},
    {.type = 1, .stands = {MundrelAct1, MundrelAct2, Kelvane, OBKV}, .nail = false,
     .shot = Shot::Bullet},
    {.type = 1, .stands = {Brisolde, kNo, kNo, kNo}, .nail = false, .shot = Shot::Bullet,
     .flags = {.bubble_id = 1}},
    {.type = 1, .stands = {PlonkarosFrobbinum, kNo, kNo, kNo}, .nail = false,
     .shot = Shot::Plonkara, .order = std::nullopt, .from = From::Ahead, .kind = 0, .speed = 10000},
    {.type = 1.5, .stands = {GarrowinAct1, GarrowinAct2, GarrowinAct3, kNo}, .nail = true,
     .shot = Shot::Bullet, .flash = Flash::Mirrored},
    {.type = 1.5, .stands = {MundrelAct1, MundrelAct2, kNo, kNo}, .nail = false,
     .shot = Shot::Bullet, .flags = {.strength = true}},
    {.type = 2, .stands = {GarrowinAct2, kNo, kNo, kNo}, .nail = true, .shot = Shot::BlackHole,
     .order = std::nullopt, .body = "GarrowinAct2HoleAttack"},
    {.type = 2, .stands = {MundrelAct1, kNo, kNo, kNo}, .nail = false, .shot = Shot::Bullet,
     .flags = {.second = true}},
    {.type = 2, .stands = {Brisolde, kNo, kNo, kNo}, .nail = false, .shot = Shot::Bullet,
     .flags = {.strength = true, .bubble_id = 2}, .flash = Flash::SceneFacing},
    {.type = 2, .stands = {GarrowinAct3, kNo, kNo, kNo}, .nail = true, .shot = Shot::Bullet,
     .flags = {.second = true}, .order = kHigh, .from = From::Hole,
     .body = "GarrowinAct3HoleAttack"},
    {.type = 2, .stands = {Corvessa, kNo, kNo, kNo}, .nail = false, .shot = Shot::Coin},
    {.type = 2, .stands = {MundrelAct2, kNo, kNo, kNo}, .nail = false, .shot = Shot::Symbol,
     .kind = 1},
    {.type = 2, .stands = {PlonkarosFrobbinum, kNo, kNo, kNo}, .nail = false,
     .shot = Shot::Plonkara, .order = std::nullopt, .from = From::Ahead, .kind = 1, .speed = 5000},
    {.type = 3, .stands = {GarrowinAct1, GarrowinAct2, GarrowinAct3, kNo}, .nail = true,
     .shot = Shot::Bullet, .flags = {.three = true}, .flash = Flash::Mirrored, .order = kHigh},
    {.type = 3, .stands = {MundrelAct2, kNo, kNo, kNo}, .nail = false, .shot = Shot::Symbol,
     .kind = 2},
    {.type = 4, .stands = {MundrelAct2, kNo, kNo, kNo}, .nail = false, .shot = Shot::Symbol,
     .kind = 3},
    {.type = -1, .stands = {kAny, kNo, kNo, kNo}, .nail = false, .shot = Shot::SpinBall,
     .order = Order{1, 1}},
};
// clang-format on

const ShotRow* shot_row(double type, const General& g) {
    // The first fitting row wins. Type 2 with GarrowinAct3 passes the GarrowinAct2, MundrelAct1
    // and Brisolde rows and stops at the hole row. Types are compared exactly, which works because
    // 1.5 and the whole numbers have exact double values. A pair with no row, such as type 4
    // outside MundrelAct2, gives null.
    for (const ShotRow& r : kShots) {
        if (r.type != type) continue;
        // The technique row ignores the Zezid and depends on techic_number alone; any number but 1
        // ends the search with null.
        if (r.stands[0] == kAny) return g.techic_number == 1 ? &r : nullptr;
        if (std::find(r.stands.begin(), r.stands.end(), g.stand_number) != r.stands.end())
            return &r;
    }
    return nullptr;
}

Vec2 facing(bool left) {
    return {left ? -1.0f : 1.0f, 0};
}

// A node that is no CanvasItem, or a row without an order, keeps its drawing order.
void set_order(engine::Node* node, const std::optional<Order>& order, bool ysort) {
    auto* item = dynamic_cast<engine::CanvasItem*>(node);
    if (item && order) item->z_index = ysort ? order->ysort : order->root;
}

// Bullet leaves the switch and takes the return below it, so a value outside the enum would also
// get the bullet scene.
const engine::SceneId& scene_of(Shot shot) {
    switch (shot) {
        case Shot::Plonkara:
            return scenes::kPLONKARA;
        case Shot::BlackHole:
            return scenes::kBlackHoleBullet;
        case Shot::Coin:
            return scenes::kCoinCV;
        case Shot::Symbol:
            return scenes::kSimvolMundrel2;
        case Shot::SpinBall:
            return scenes::kSpinBall;
        case Shot::Bullet:
            break;
    }
    return scenes::kBulletAttack;
}

}  // namespace

// An entry of 1 is a nail ready to shoot, and the first one found is used: 0, 1, 1 becomes 0, 0,
// 1. With none ready the player gets a message and the caller must drop the shot.
bool GGPlayer::spend_nail() {
    General& g = *g_;
    auto ready = std::find(g.nail_count.begin(), g.nail_count.end(), 1);
    if (ready == g.nail_count.end()) {
        g.message_spawn("Center", "У вас недостаточно ногтей");
        return false;
    }
    // Called while the chosen entry still reads 1; the nail is marked as spent just after.
    g.nail_timer_start();
    *ready = 0;
    return true;
}

// Checks come first and effects later: the row, then the nail, then the body animation, then the
// scenes. A refused shot therefore plays no animation and spawns nothing.
void GGPlayer::attack_bullet(double attack_type) {
    General& g = *g_;
    const ShotRow* row = shot_row(attack_type, g);
    if (!row) return;
    // The nail is asked for last in the condition, so rows without a nail never touch the supply
    // or show its message.
    if (row->nail && !spend_nail()) return;
    if (row->body) body_anim_->play(row->body);

    const bool left = facing_left();
    const bool ysort = g.player_on_ysort_area;
    // These two become siblings of the player; the other shots go under effects_parent(). Their
    // rows carry no order, so their scenes keep their own z_index.
    const bool beside = row->shot == Shot::Plonkara || row->shot == Shot::BlackHole;
    engine::Node* where = beside ? parent() : effects_parent();
    Vec2 at = bullet_create_->global_position();
    if (row->shot == Shot::BlackHole)
        if (engine::Node2D* m = kHoleCreate.in(*this)) at = m->global_position();
    // Measured from the player and not from the shot marker: at x 300 the shot starts at 250
    // facing left and at 350 facing right.
    if (row->from == From::Ahead) at = global_position() + Vec2{left ? -50.0f : 50.0f, 0};
    if (row->from == From::Hole) at = garrowin_3_hole_position;
    // Shifted 36 against the facing and 60 along y: facing right, (100, 100) becomes (64, 160).
    if (row->shot == Shot::Symbol) at += Vec2{left ? 36.0f : -36.0f, 60};

    const Flags f = row->flags;
    // The setup captures this call's locals by reference, so it may run only while attack_bullet
    // is still active.
    engine::Node* shot = spawn(scene_of(row->shot), where, [&](engine::Node& n) {
        switch (row->shot) {
            case Shot::Bullet:
                n.set("is_dop_attack_second", f.second);
                n.set("is_dop_attack_three", f.three);
                n.set("is_attack_strength", f.strength);
                // Derived from the id so that the two cannot disagree: id 0 gives false, ids 1 and
                // 2 give true.
                n.set("bubble", f.bubble_id != 0);
                n.set("bubble_id", f.bubble_id);
                break;
            case Shot::Plonkara:
                n.set("type", row->kind);
                n.set("speed", row->speed);
                break;
            case Shot::Symbol:
                n.set("type", row->kind);
                break;
            case Shot::Coin: {
                // The coin gets its start and direction here, during setup, which is why the
                // velocity step further down leaves it out.
                engine::Node2D* m = kCoinCreate.in(*this);
                n.set("start_pos", m ? m->global_position() : at);
                n.set("velocity", facing(left));
                break;
            }
            case Shot::BlackHole:
            case Shot::SpinBall:
                break;
        }
    });
    // Without a shot there is no attack count, technique cooldown or flash.
    if (!shot) return;
    shot->set("global_position", at);
    if (row->shot == Shot::Bullet || row->shot == Shot::SpinBall) {
        // A shot from the hole flies by the enemy's direction, not the player's: "Left" gives (-1,
        // 0) and any other text gives (1, 0).
        const bool by_enemy = row->from == From::Hole;
        shot->set("velocity", facing(by_enemy ? g.enemy_direct == "Left" : left));
    }
    set_order(shot, row->order, ysort);
    if (row->shot == Shot::Plonkara) g.count_attacks += 1;
    // Started by name on the player, and not before the ball exists, so a failed spawn starts no
    // cooldown.
    if (row->shot == Shot::SpinBall) kTechnicCooldown(this);

    if (row->flash == Flash::None) return;
    // Shares the shot's parent, position and order, so both are drawn at the same level.
    engine::Node* flash = spawn(scenes::kGarrowinNailVFX, where, [](engine::Node& n) {
        n.set("one_shot", true);
        n.set("emitting", true);
    });
    if (!flash) return;
    flash->set("global_position", at);
    if (row->flash == Flash::Mirrored) flash->set("scale", Vec2{left ? -1.0f : 1.0f, 1});
    set_order(flash, row->order, ysort);
}

// Registers the method under its name for calls that go by name.
ENGINE_EXTEND(GGPlayer, Shots) {
    cls.method("attack_bullet", &GGPlayer::attack_bullet);
}

}  // namespace game
