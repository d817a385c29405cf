/*
 * Moves the roller at an even pace until its hit area meets an ItemBoxNiz area, then runs the
 * whole landing as one coroutine, from hiding the player to freeing itself. Physics ticks go on
 * beside that coroutine, so the fall is ended by setting speed to zero. The explosions are added
 * to the parent, not to the roller, so they neither hide nor go away with it.
 */
#include "game/boss/BrallochVarkon.h"

#include <array>

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Names.h"
#include "engine/physics/Area.h"
#include "engine/render/Particles.h"
#include "engine/scene/SceneLibrary.h"
#include "game/boss/BossNames.h"
#include "game/state/General.h"

namespace game {

using engine::Vec2;

ENGINE_REGISTER(BrallochVarkon) {
    cls.property("velocity", &BrallochVarkon::velocity);
    cls.property("speed", &BrallochVarkon::speed);
}

namespace {

const engine::ChildPath<BrallochVarkon, engine::Area> kHitArea{"HitArea"};
const engine::ChildPath<BrallochVarkon, engine::Area> kDustArea{"DustArea"};
const engine::ChildPath<BrallochVarkon, engine::AnimationPlayer> kAnimations{"Animations"};
const engine::ChildPath<BrallochVarkon, engine::Particles> kDustLeft{"DustLeft"};
const engine::ChildPath<BrallochVarkon, engine::Particles> kDustRight{"DustRight"};
const engine::MethodName kPlayerInvisible{"player_invisible", {"GGPlayer"}};
const engine::MethodName kPlayerVisible{"player_visible", {"GGPlayer"}};

constexpr std::array<Vec2, 10> kOffsets{{{0, 0},
                                         {25, 50},
                                         {50, 25},
                                         {125, -72},
                                         {60, 100},
                                         {0, 0},
                                         {-25, 50},
                                         {50, -25},
                                         {125, -72},
                                         {-60, 100}}};

// Looked up again for each use, as the current scene may change during a wait; null when there is
// no scene.
engine::Node* player_of(engine::SceneTree* tree) {
    engine::Node* scene = tree ? tree->current_scene() : nullptr;
    return scene ? scene->get_node("YSorting/GGPlayer") : nullptr;
}

}  // namespace

Vec2 BrallochVarkon::explosion_offset(int k) {
    // k counts from 1 and must not be lower: 1 gives entry 0, 10 gives entry 9, and 11 starts
    // again at entry 0.
    return kOffsets[size_t((k - 1) % 10)];
}

void BrallochVarkon::ready() {
    g_ = General::find(*this);
    hit_area_ = kHitArea.in(*this);
    if (hit_area_)
        hit_area_->area_entered.connect(this, [this](engine::Node* a) {
            if (!landed_ && a && a->is_in_group("ItemBoxNiz")) land();
        });
    if (auto* dust = kDustArea.in(*this))
        dust->area_entered.connect(this, [this](engine::Node* other) { on_dust(other); });
}

// It passes through walls: it moves by its position, not by a slide.
void BrallochVarkon::physics_process(double delta) {
    // delta counts twice, so speed is not in pixels per second: with a delta of 1/60, the default
    // 200000 moves it 200000 / 3600, about 55.6 pixels, in a tick.
    set_position(position() + velocity * float(speed * delta * delta));
}

void BrallochVarkon::on_dust(engine::Node* area) {
    if (!area || !area->is_in_group("ItemBoxNiz")) return;
    for (auto* p : {kDustLeft.in(*this), kDustRight.in(*this)})
        if (p) p->set_emitting(true);
}

engine::Task<> BrallochVarkon::land() {
    // Set before the first wait, so another area entered meanwhile cannot start a second landing.
    landed_ = true;
    hit_area_->queue_free();
    hit_area_ = nullptr;
    speed = 0;
    if (auto* a = kAnimations.in(*this)) a->play("Start");
    co_await engine::wait(0.1);
    kPlayerInvisible(player_of(tree()));
    // Holds the landing for as long as the enemy's time stop lasts; without General it goes
    // straight on.
    co_await engine::poll_while(*this, [this] { return g_ && g_->enemy_time_stop; });
    kPlayerVisible(player_of(tree()));
    hide();
    for (int k = 1; k <= 20; ++k) {
        // The first blast comes at once and the other 19 follow 0.1 s apart, so the last goes off
        // about 1.9 s after the first.
        if (k > 1) co_await engine::wait(0.1);
        auto blast = engine::SceneLibrary::instantiate(boss_scene::kExplosion);
        if (blast && parent()) {
            if (auto* n = dynamic_cast<engine::Node2D*>(blast.get())) {
                n->set_scale({3, 3});
                n->z_index = 100;
            }
            engine::Node* added = parent()->add_child(std::move(blast));
            // Placed once it is in the parent, so the parent's transform counts. The offset is
            // subtracted: for k = 2, (25, 50) puts the blast 25 to the left and 50 above.
            if (auto* n = dynamic_cast<engine::Node2D*>(added))
                n->set_global_position(global_position() - explosion_offset(k));
        }
        if (g_) {
            g_->damage_effect("Rage");
            // Taken for each blast, even if its scene could not be made: 20 x 0.75 is 15 points in
            // all.
            g_->heart_points -= 0.75;
        }
    }
    co_await engine::wait(0.1);
    queue_free();
}

}  // namespace game
