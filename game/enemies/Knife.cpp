/*
 * Flies a knife along its velocity and frees it after it hits something or has left the screen.
 * ready looks up the children and connects the signals, on_area_entered filters contacts, and
 * hit_player carries out the hit. spent_ joins these paths: once it is set, movement stops and
 * further contacts are ignored.
 */
#include "game/enemies/Knife.h"

#include "engine/audio/AudioStreamPlayer.h"
#include "engine/core/Names.h"
#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/render/Sprite.h"
#include "engine/render/VisibilityNotifier.h"
#include "game/state/General.h"

namespace game {

ENGINE_REGISTER(Knife) {
    cls.property("velocity", &Knife::velocity);
    cls.property("speed", &Knife::speed);
    cls.property("is_big_count", &Knife::is_big_count);
}

namespace {

const engine::ChildPath<Knife, engine::Area> kNormalArea{"KnifeArea"};
const engine::ChildPath<Knife, engine::CollisionShape> kNormalShape{"KnifeArea/Shape"};
const engine::ChildPath<Knife, engine::Area> kRingArea{"KnifeBigCountArea"};
const engine::ChildPath<Knife, engine::CollisionShape> kRingShape{"KnifeBigCountArea/Shape"};
const engine::ChildPath<Knife, engine::AudioStreamPlayer> kThrowSound{"ThrowSound"};
const engine::ChildPath<Knife, engine::AudioStreamPlayer> kHitSound{"HitSound"};
const engine::ChildPath<Knife, engine::Sprite> kSprite{"Sprite"};
const engine::ChildPath<Knife, engine::VisibilityNotifier> kOnScreen{"VisibilityNotifier"};

}  // namespace

void Knife::ready() {
    g_ = General::find(*this);
    normal_area_ = kNormalArea.in(*this);
    ring_area_ = kRingArea.in(*this);
    hit_sound_ = kHitSound.in(*this);
    sprite_ = kSprite.in(*this);
    if (auto* s = kThrowSound.in(*this)) s->play();
    // Only one of the two areas hits: the ring knife's or the ordinary one's.
    if (auto* unused = is_big_count ? kNormalShape.in(*this) : kRingShape.in(*this))
        unused->disabled = true;
    for (engine::Area* a : {normal_area_, ring_area_})
        if (a)
            a->area_entered.connect(this, [this](engine::Node* other) { on_area_entered(other); });
    if (auto* n = kOnScreen.in(*this))
        n->screen_exited.connect(this, [this] { leave_after_screen(); });
}

void Knife::physics_process(double delta) {
    if (!g_ || spent_) return;
    // Runs before the time-stop test, so the ring knife's x scale is held at 1 even while time
    // stands still.
    if (is_big_count && sprite_) sprite_->set_scale({1, sprite_->scale().y});
    if (g_->time_stopped()) return;
    move_and_slide(velocity * float(speed * delta * g_->enemy_time_scale));
}

void Knife::on_area_entered(engine::Node* area) {
    if (spent_ || !g_ || !area || !area->is_in_group("ItemBox")) return;
    // A contact during a time stop or erase is dropped, not stored for later.
    if (g_->time_stop || g_->time_erase) return;
    hit_player();
}

engine::Task<> Knife::hit_player() {
    // Set before the wait on the sound, so a second contact in the meantime cannot start another
    // hit.
    spent_ = true;
    for (engine::Area* a : {normal_area_, ring_area_})
        if (a) a->queue_free();
    // The areas are already queued for deletion, so the pointers are cleared before they can
    // dangle.
    normal_area_ = ring_area_ = nullptr;
    hide();
    // A missing or zero-length sound skips the wait, so the knife does not hang on a finish signal
    // that might not come.
    if (hit_sound_ && hit_sound_->stream_length() > 0) {
        hit_sound_->play();
        co_await hit_sound_->finished;
    }
    queue_free();
}

engine::Task<> Knife::leave_after_screen() {
    co_await engine::wait(5.0);
    // If time is stopped when the five seconds are over, the knife stays until it runs again; a
    // null g_ ends the wait at once.
    co_await engine::poll_while(*this, [this] { return g_ && g_->time_stopped(); });
    queue_free();
}

}  // namespace game
