/*
 * Homes on the enemy's position and swaps itself for an explosion at the feet. ready() sets the
 * look and switches the hit shape off, start() later switches it on together with moving_, and
 * from then on physics_process() steers anew at each tick until on_feet_touched() ends the flight.
 * A time stop holds back the start, the movement and the burst; erased time holds only the
 * movement.
 */
#include "game/player/projectiles/PLONKARA.h"

#include <array>

#include "engine/core/Names.h"
#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/render/Sprite.h"
#include "game/player/projectiles/ExplosionDamage.h"
#include "game/state/General.h"
#include "game/state/SceneNames.h"

namespace game {

ENGINE_REGISTER(PLONKARA) {
    cls.property("type", &PLONKARA::type);
    cls.property("speed", &PLONKARA::speed);
}

namespace {

const engine::ChildPath<PLONKARA, engine::Sprite> kTexture{"Texture"};
const engine::ChildPath<PLONKARA, engine::Area> kHitArea{"HitArea"};
const engine::ChildPath<PLONKARA, engine::CollisionShape> kHitShape{"HitArea/Shape"};

struct Look {
    const char* texture;
    float scale;
};
constexpr std::array<Look, 3> kLooks{{{"textures/effects/PLONKARA.png", 1.0f},
                                      {"textures/effects/BIGPLONKARA.png", 2.0f},
                                      {"textures/effects/ABSOLUTE.png", 1.0f}}};

}  // namespace

void PLONKARA::ready() {
    g_ = General::find(*this);
    if (g_) g_->pre_bullet_direct = g_->player_direct;
    hit_shape_ = kHitShape.in(*this);
    // A type outside 0 to 2 falls back to entry 0: type 1 gives the big texture at scale 2, type 7
    // the small one at scale 1.
    const Look& look = kLooks[type >= 0 && type < int64_t(kLooks.size()) ? size_t(type) : 0];
    if (auto* texture = kTexture.in(*this)) texture->texture = look.texture;
    set_scale({look.scale, look.scale});
    if (hit_shape_) hit_shape_->disabled = true;
    if (auto* area = kHitArea.in(*this))
        area->area_entered.connect(this, [this](engine::Node* other) { on_feet_touched(other); });
    start();
}

bool PLONKARA::time_stopped() const {
    return g_ && g_->time_stopped();
}

bool PLONKARA::held() const {
    return time_stopped() || (g_ && g_->time_erase);
}

engine::Task<> PLONKARA::start() {
    co_await engine::wait(kStartDelay);
    // The stop is checked after the half second, so a shot whose delay ends in stopped time stays
    // unarmed until time runs again.
    co_await engine::poll_while(*this, [this] { return time_stopped(); });
    if (hit_shape_) hit_shape_->disabled = false;
    moving_ = true;
}

void PLONKARA::physics_process(double delta) {
    if (!g_ || !moving_ || held()) return;
    const engine::Vec2 to = g_->enemy_position - global_position();
    // Standing exactly on the target leaves no direction to normalise.
    if (to.length() <= 0) return;
    move_and_slide(to.normalized() * float(speed * delta));
}

void PLONKARA::on_feet_touched(engine::Node* area) {
    if (burst_ || !area || !area->is_in_group("EnemyNiz")) return;
    // Touched while held, the contact is lost; a later entry sets it off.
    if (!moving_ || time_stopped()) return;
    // queue_free() takes effect later, so the flag keeps a second contact in the meantime from
    // spawning another blast.
    burst_ = true;
    ExplosionDamage::spawn(scenes::kExplosionBigDamage, parent(), global_position(), kBlastScale,
                           kBlastSpeed, kBlastOrder);
    queue_free();
}

}  // namespace game
