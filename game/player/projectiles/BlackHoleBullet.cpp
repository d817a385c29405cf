/*
 * Runs a timed sequence beside the per-tick motion. life() steps through the stages and sets
 * speed_, hole_ and homing_, which physics_process() reads to choose between falling, standing
 * still and chasing the enemy. Touching an "EnemyNiz" area starts end_at_feet(), which waits out a
 * time stop before freeing the shot.
 */
#include "game/player/projectiles/BlackHoleBullet.h"

#include "engine/audio/AudioStreamPlayer.h"
#include "engine/core/Names.h"
#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneLibrary.h"
#include "game/player/effects/PlaceAt.h"
#include "game/player/effects/TrailLine.h"
#include "game/state/General.h"
#include "game/state/SceneNames.h"

namespace game {

ENGINE_REGISTER(BlackHoleBullet) {}

namespace {

const engine::ChildPath<BlackHoleBullet, engine::Sprite> kLook{"Sprite"};
const engine::ChildPath<BlackHoleBullet, engine::Area> kHitArea{"HitArea"};
const engine::ChildPath<BlackHoleBullet, engine::CollisionShape> kHitShape{"HitArea/Shape"};

constexpr int kNailFrame = 0;
constexpr int kHoleFrame = 8;
constexpr float kFallTurn = 270;
constexpr float kTrailWidth = 5;
constexpr int64_t kTrailPoints = 25;
constexpr engine::Color kTrailColour{0, 0, 30.0f / 255.0f, 1};

}  // namespace

void BlackHoleBullet::ready() {
    g_ = General::find(*this);
    if (g_) g_->pre_bullet_direct = g_->player_direct;
    look_ = kLook.in(*this);
    hit_shape_ = kHitShape.in(*this);
    if (look_) {
        look_->set_rotation_degrees(kFallTurn);
        look_->frame = kNailFrame;
    }
    // Kept off through the fall, so the nail can neither hurt nor end on an enemy until life()
    // turns the shape on.
    if (hit_shape_) hit_shape_->disabled = true;
    if (auto* area = kHitArea.in(*this))
        area->area_entered.connect(this, [this](engine::Node* other) {
            if (!ending_ && other && other->is_in_group("EnemyNiz")) end_at_feet();
        });
    play_sound("NailShoot");
    life();
}

bool BlackHoleBullet::time_stopped() const {
    return g_ && g_->time_stopped();
}

void BlackHoleBullet::play_sound(const char* name) {
    // A sound missing under "Sounds" is skipped.
    if (auto* s = get_node_as<engine::AudioStreamPlayer>(std::string("Sounds/") + name)) s->play();
}

engine::Task<> BlackHoleBullet::life() {
    co_await engine::wait(kOpens);
    hole_ = true;
    speed_ = 0;
    play_sound("BlackHole");
    // The waits are differences between stage times: 0.2 s, then 0.1 s, then 0.5 s put the stages
    // at 0.2, 0.3 and 0.8 s.
    co_await engine::wait(kLive - kOpens);
    auto* trail = make_child<TrailLine>();
    trail->set_name("TrailLine");
    trail->width = kTrailWidth;
    trail->leng = kTrailPoints;
    trail->default_color = kTrailColour;
    if (auto burst = engine::SceneLibrary::instantiate(scenes::kBlackHoleEffect.path);
        burst && parent()) {
        burst->set("one_shot", true);
        burst->set("emitting", true);
        // The burst goes under the shot's parent, so freeing the shot does not take it along.
        add_at(*parent(), std::move(burst), look_ ? look_->global_position() : global_position());
    }
    if (look_) {
        look_->frame = kHoleFrame;
        look_->set_rotation_degrees(0);
    }
    if (hit_shape_) hit_shape_->disabled = false;
    co_await engine::wait(kHomes - kLive);
    speed_ = kHomingSpeed;
    homing_ = true;
}

void BlackHoleBullet::physics_process(double delta) {
    if (!g_ || time_stopped()) return;
    engine::Vec2 direction{0, 1};
    // Tested before hole_, which stays true to the end; the other order would hold the shot still
    // for good.
    if (homing_) {
        const engine::Vec2 to = g_->enemy_position - global_position();
        const float length = to.length();
        // Exactly on the target the length is 0, and a zero direction avoids dividing by it.
        direction = length > 0 ? to / length : engine::Vec2{};
    } else if (hole_) {
        return;
    }
    // At a delta of 1/60 the fall passes about 333 downwards, and homing about 167 towards the
    // enemy.
    move_and_slide(direction * float(speed_ * delta));
}

engine::Task<> BlackHoleBullet::end_at_feet() {
    // Raised before the wait, so another contact during a time stop does not start a second
    // ending.
    ending_ = true;
    co_await engine::poll_while(*this, [this] { return time_stopped(); });
    queue_free();
}

}  // namespace game
