/*
 * Runs a walking bomb as a few coroutines beside the physics step. arm() waits, then switches on
 * the hit shape and moving_; from then on physics_process() steers toward the enemy's position
 * while on_feet_touched() decides between a blast and a re-arm. moving_ and the hit shape together
 * form the armed state, and blasts_ counts toward the end. The voice loop runs on its own from
 * ready() onwards.
 */
#include "game/player/projectiles/GRV.h"

#include <array>
#include <string>

#include "engine/audio/AudioStreamPlayer.h"
#include "engine/core/Names.h"
#include "engine/core/Random.h"
#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/render/AnimatedSprite.h"
#include "game/player/projectiles/ExplosionDamage.h"
#include "game/state/General.h"
#include "game/state/SceneNames.h"

namespace game {

ENGINE_REGISTER(GRV) {
    cls.property("speed", &GRV::speed);
}

namespace {

const engine::ChildPath<GRV, engine::AnimatedSprite> kTexture{"Texture"};
const engine::ChildPath<GRV, engine::CollisionShape> kBodyShape{"BodyShape"};
const engine::ChildPath<GRV, engine::Area> kHitArea{"HitArea"};
const engine::ChildPath<GRV, engine::CollisionShape> kHitShape{"HitArea/Shape"};
const engine::ChildPath<GRV, engine::AudioStreamPlayer> kRunSound{"RunSound"};
const engine::ChildPath<GRV, engine::AudioStreamPlayer> kKaboomSound{"Kaboom"};
const engine::ChildPath<GRV, engine::AudioStreamPlayer> kVoice{"Voice"};
const engine::ChildPath<GRV, engine::Node2D> kKaboomSpawn{"KaboomSpawn"};

// Its three calls, drawn at random; the same call twice running is drawn again once.
constexpr std::array<const char*, 3> kVoiceClips{"music/SudaSmorti1.mp3", "music/SudaSmotri2.mp3",
                                                 "music/SudaSmorti3.mp3"};
constexpr int64_t kVoiceShortest = 3;
constexpr int64_t kVoiceLongest = 6;

}  // namespace

std::string_view GRV::heading(engine::Vec2 d) {
    const bool down = d.y > 0;
    // The bands are cut by the x part of a unit vector: (0.1, 0.99) is Down, (0.6, -0.8) is
    // DiagonalUpRight, and (0.99, 0.14) is Right whatever the sign of y. A zero vector falls in
    // the first band and gives Up.
    if (d.x >= -0.2f && d.x < 0.2f) return down ? "Down" : "Up";
    if (d.x >= 0.2f && d.x < 0.98f) return down ? "DiagonalDownRight" : "DiagonalUpRight";
    if (d.x >= 0.98f) return "Right";
    if (d.x <= -0.98f) return "Left";
    return down ? "DiagonalDownLeft" : "DiagonalUpLeft";
}

void GRV::ready() {
    g_ = General::find(*this);
    if (g_) g_->pre_bullet_direct = g_->player_direct;
    texture_ = kTexture.in(*this);
    body_shape_ = kBodyShape.in(*this);
    hit_shape_ = kHitShape.in(*this);
    run_sound_ = kRunSound.in(*this);
    kaboom_spawn_ = kKaboomSpawn.in(*this);
    // Off until arm() finishes, so an enemy already standing here cannot set it off during the
    // delay.
    set_hit_shape(false);
    if (g_) g_->grv_activated = true;
    if (auto* area = kHitArea.in(*this))
        area->area_entered.connect(this, [this](engine::Node* other) { on_feet_touched(other); });
    arm();
    voice();
}

bool GRV::time_stopped() const {
    return g_ && g_->time_stopped();
}

bool GRV::held() const {
    // Wider than time_stopped(): time_erase also halts the walk, but it neither silences the voice
    // nor turns a touch into a re-arm.
    return time_stopped() || (g_ && g_->time_erase);
}

void GRV::set_hit_shape(bool on) {
    if (hit_shape_) hit_shape_->disabled = !on;
}

engine::Task<> GRV::arm() {
    co_await engine::wait(kArmDelay);
    set_hit_shape(true);
    moving_ = true;
}

void GRV::physics_process(double delta) {
    if (!g_) return;
    const engine::Vec2 to = g_->enemy_position - global_position();
    // On the exact spot of the enemy there is no direction to normalize, so a zero vector is used
    // and the bomb stays put.
    const engine::Vec2 d = to.length() > 0 ? to.normalized() : engine::Vec2{};
    const bool still = held();
    if (body_shape_) body_shape_->disabled = still;
    if (texture_) {
        texture_->speed_scale = still ? 0.0f : 1.0f;
        if (!still) texture_->play(std::string(heading(d)));
    }
    const bool walking = moving_ && !still;
    if (run_sound_) {
        if (walking && !run_sound_->is_playing()) run_sound_->play();
        // Pausing instead of stopping keeps the sound's place while the bomb rests or is held.
        run_sound_->set_stream_paused(!walking);
    }
    if (walking) move_and_slide(d * float(speed * delta));
}

void GRV::on_feet_touched(engine::Node* area) {
    if (!area || !area->is_in_group("EnemyNiz")) return;
    if (!moving_ || blasts_ >= kMostBlasts) return;
    // Switched off before either branch, so one touch leads to one outcome until a coroutine
    // switches the shape on again.
    set_hit_shape(false);
    if (time_stopped()) {
        re_arm_after_time_stop();
        return;
    }
    blast_and_rest();
}

engine::Task<> GRV::re_arm_after_time_stop() {
    co_await engine::poll_while(*this, [this] { return time_stopped(); });
    // Only the shape needs restoring, because this path leaves moving_ set and counts no blast.
    set_hit_shape(true);
}

engine::Task<> GRV::blast_and_rest() {
    if (auto* kaboom = kKaboomSound.in(*this)) kaboom->play();
    ++blasts_;
    // Started without being awaited, so its half second runs alongside the rest below: the blast
    // comes 0.5 s after the touch, the next walk 3 s after it.
    spawn_blast();
    moving_ = false;
    if (blasts_ >= kMostBlasts) {
        // The bomb stays for the same delay as its last blast, which still needs its position and
        // parent.
        co_await engine::wait(kBlastDelay);
        if (g_) g_->grv_activated = false;
        queue_free();
        co_return;
    }
    co_await engine::wait(kRest);
    set_hit_shape(true);
    moving_ = true;
}

engine::Task<> GRV::spawn_blast() {
    co_await engine::wait(kBlastDelay);
    // Read after the delay, from the spawn point if the scene has one, otherwise from the bomb
    // itself.
    const engine::Vec2 at = kaboom_spawn_ ? kaboom_spawn_->global_position() : global_position();
    ExplosionDamage::spawn(scenes::kExplosionDamageGRV, parent(), at, kBlastScale, kBlastSpeed,
                           kBlastOrder);
}

engine::Task<> GRV::voice() {
    engine::Random& random = engine::Random::global();
    int64_t remembered = 0;
    while (true) {
        co_await engine::wait(double(random.randi_range(kVoiceShortest, kVoiceLongest)));
        int64_t r = random.randi_range(1, int64_t(kVoiceClips.size()));
        if (remembered == 0) {
            remembered = r;
        } else if (r == remembered) {
            r = random.randi_range(1, int64_t(kVoiceClips.size()));
            remembered = r;
        }
        // A call that falls in a time stop is dropped, not postponed; the next one comes after a
        // fresh wait of 3 to 6 s.
        if (time_stopped()) continue;
        if (auto* v = kVoice.in(*this)) {
            v->set_stream(kVoiceClips[size_t(r - 1)]);
            v->play();
        }
    }
}

}  // namespace game
