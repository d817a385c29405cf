/*
 * Throws a coin along an arc that is written into its own animation at creation, then turns it
 * into a blast when the enemy's feet touch it. The creator must set the start point and velocity
 * before ready() runs, because the arc is built there once. The throw's animation drives the
 * movement and calls anim_stop() on landing.
 */
#include "game/player/projectiles/CoinCV.h"

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/Names.h"
#include "engine/physics/Area.h"
#include "game/player/projectiles/ExplosionDamage.h"
#include "game/state/General.h"
#include "game/state/SceneNames.h"

namespace game {

ENGINE_REGISTER(CoinCV) {
    cls.property("start_pos", &CoinCV::start_pos);
    cls.property("velocity", &CoinCV::velocity);
    cls.method("anim_stop", &CoinCV::anim_stop);
}

namespace {

const engine::ChildPath<CoinCV, engine::AnimationPlayer> kThrow{"PositionAnimation"};
const engine::ChildPath<CoinCV, engine::AnimationPlayer> kSpin{"FrameAnimation"};
const engine::ChildPath<CoinCV, engine::Area> kHitArea{"HitArea"};

}  // namespace

void CoinCV::ready() {
    g_ = General::find(*this);
    if (g_) g_->pre_bullet_direct = g_->player_direct;
    const bool left = velocity.x < 0;
    const std::string arc = left ? "Left" : "Right";
    if (auto* thrown = kThrow.in(*this)) {
        if (engine::Animation* a = thrown->animation(arc); a && a->track_count() > 0) {
            engine::AnimationTrack& path = a->track(0);
            for (size_t i = 0; i < kArc.size() && i < path.key_count(); ++i) {
                const engine::Vec2 k = kArc[i];
                // Only the sideways part is mirrored. From a start of (500, 300) the second key is
                // (523, 277) thrown right and (477, 277) thrown left.
                path.set_key_value(i, start_pos + engine::Vec2{left ? -k.x : k.x, k.y});
            }
        }
        thrown->play(arc);
    }
    if (auto* spin = kSpin.in(*this)) spin->play("Spin");
    if (auto* area = kHitArea.in(*this))
        area->area_entered.connect(this, [this](engine::Node* other) { on_feet_touched(other); });
}

void CoinCV::anim_stop() {
    if (auto* spin = kSpin.in(*this)) {
        spin->speed_scale = 0;
        spin->stop();
    }
    frame = kLyingFrame;
}

void CoinCV::on_feet_touched(engine::Node* area) {
    if (bursting_ || !area || !area->is_in_group("EnemyNiz")) return;
    // Set before the wait in burst(), so further touches during a time stop cannot start a second
    // blast.
    bursting_ = true;
    burst();
}

engine::Task<> CoinCV::burst() {
    co_await engine::poll_while(*this, [this] { return g_ && g_->enemy_time_stop; });
    // The position is read after the wait, so the blast appears where the coin is by then. It goes
    // to the coin's parent and so outlives the coin.
    ExplosionDamage::spawn(scenes::kExplosionDamage, parent(), global_position() - kBlastOffset,
                           kBlastScale, kBlastSpeed, kBlastOrder);
    queue_free();
}

}  // namespace game
