/*
 * Drives one player shot from launch to its end. ready() settles the kind once, and kind_ then
 * gives the animation, damage group and start sound, while physics_process() only moves the shot.
 * The slower parts are tasks running beside it: showing the texture, landing a hit, a bubble's
 * lifetime and expiry off screen. They can overlap, so spent_, popped_, stopped_ and screen_exits_
 * keep them from ending the shot twice or too early.
 */
#include "game/player/projectiles/BulletAttack.h"

#include <cmath>

#include "engine/anim/AnimationPlayer.h"
#include "engine/audio/AudioStreamPlayer.h"
#include "engine/core/MethodName.h"
#include "engine/core/Names.h"
#include "engine/physics/Area.h"
#include "engine/render/Sprite.h"
#include "engine/render/VisibilityNotifier.h"
#include "engine/scene/SceneLibrary.h"
#include "game/player/DamageGroup.h"
#include "game/player/abilities/ZezidFacts.h"
#include "game/player/effects/PlaceAt.h"
#include "game/player/effects/YSortDepth.h"
#include "game/state/General.h"
#include "game/state/SceneNames.h"

namespace game {

// ready() reads the kind flags to choose the bullet, so they must be set before the shot enters
// the tree; later changes do not alter kind_.
ENGINE_REGISTER(BulletAttack) {
    cls.property("velocity", &BulletAttack::velocity);
    cls.property("is_dop_attack_second", &BulletAttack::is_dop_attack_second);
    cls.property("is_dop_attack_three", &BulletAttack::is_dop_attack_three);
    cls.property("is_attack_strength", &BulletAttack::is_attack_strength);
    cls.property("bubble", &BulletAttack::bubble);
    cls.property("bubble_id", &BulletAttack::bubble_id);
    cls.property("speed", &BulletAttack::speed);
}

namespace {

const engine::ChildPath<BulletAttack, engine::Sprite> kTexture{"BulletTexture"};
const engine::ChildPath<BulletAttack, engine::Node2D> kTrail{"TrailLine"};
const engine::ChildPath<BulletAttack, engine::AnimationPlayer> kKinds{"Animations"};
const engine::ChildPath<BulletAttack, engine::Area> kHitArea{"HitArea"};
const engine::ChildPath<BulletAttack, engine::Area> kYSortSensor{"YSortSensor"};
const engine::ChildPath<BulletAttack, engine::Node> kStartSounds{"SOUND_EFFECT_START"};
const engine::ChildPath<BulletAttack, engine::Node> kEndSounds{"SOUND_EFFECT_END"};
const engine::ChildPath<BulletAttack, engine::VisibilityNotifier> kOnScreen{"VisibilityNotifier"};
const engine::ScenePath<engine::Node> kSlot1Button{"GUI/Right_Less/TouchScreenButton3",
                                                   scenes::kArenas};
const engine::MethodName kSealShotEnded{"mundrel_m1_simvol_end", {"DopButton"}};

// Texture frames the code reads: the nails', the knife's, the seal shot's
// and the one that ends with the heavy sound.
constexpr int kKnifeFrame = 7;
constexpr int kSealFrame = 9;
constexpr int kHeavyFrame = 11;
bool nail_frame(int frame) {
    return frame == 0 || frame == 1 || frame == 10;
}

// Measured along x alone, with the limit itself counted as close: 50 apart is silent, 51 is heard.
constexpr float kNailSoundDistance = 50;
constexpr int64_t kKnifeScatter = 5;

}  // namespace

void BulletAttack::ready() {
    g_ = General::find(*this);
    texture_ = kTexture.in(*this);
    hit_area_ = kHitArea.in(*this);
    if (!g_) return;
    General& g = *g_;
    g.pre_bullet_direct = g.player_direct;
    // The choice draws on a random source, so it is made once and stored; asking again could give
    // a look and a damage group that do not match.
    kind_ = choose_bullet_kind(
        g.stand_index,
        {is_dop_attack_second, is_dop_attack_three, is_attack_strength, bubble, bubble_id},
        engine::Random::global());
    if (!kind_.nail_look.empty()) g.vfx_stand_random = kind_.nail_look;
    join_damage_group();
    if (texture_) {
        // Hidden until show_when_drawn() finds a frame worth showing.
        texture_->hide();
        place_texture();
    }
    if (auto* kinds = kKinds.in(*this); kinds && kinds->has_animation(kind_.animation))
        kinds->play(kind_.animation);
    play_start_sound();
    show_when_drawn();

    if (hit_area_)
        hit_area_->area_entered.connect(
            this, [this](engine::Node* other) { on_hit_area_entered(other); });
    if (auto* sensor = kYSortSensor.in(*this)) follow_ysort_areas(*this, *sensor);
    // Each exit gets its own number, by which expire_off_screen() can tell whether a later exit
    // has replaced it.
    if (auto* n = kOnScreen.in(*this))
        n->screen_exited.connect(this, [this] { expire_off_screen(++screen_exits_); });
    if (plain_bubble()) plain_bubble_life();
    if (charged_bubble()) charged_bubble_life();
}

void BulletAttack::join_damage_group() {
    if (!hit_area_) return;
    // Takes off every known damage group first, so a group set on the scene cannot add to the one
    // chosen. A kind with no group leaves the area with none of them.
    for (const DamageGroupInfo& d : damage_groups())
        hit_area_->remove_from_group(std::string(d.name));
    if (!kind_.damage_group.empty()) hit_area_->add_to_group(std::string(kind_.damage_group));
}

void BulletAttack::play_start_sound() {
    if (kind_.start_sound.empty()) return;
    // A nail fired from close by makes no start sound.
    if (kind_.is_nail && std::abs(g_->player_pos.x - g_->enemy_position.x) <= kNailSoundDistance)
        return;
    if (auto* s = sound("SOUND_EFFECT_START", kind_.start_sound)) s->play();
}

engine::AudioStreamPlayer* BulletAttack::sound(std::string_view player,
                                               std::string_view name) const {
    // Builds a path such as "SOUND_EFFECT_END/Bubble"; callers check for null, so a kind may lack
    // a sound.
    return get_node_as<engine::AudioStreamPlayer>(std::string(player) + "/" + std::string(name));
}

bool BulletAttack::time_stopped() const {
    return g_ && g_->time_stopped();
}

double BulletAttack::flight_speed() const {
    // Comes first because a popped bubble that must stand still is still a bubble and would
    // otherwise get its flight speed. The speed property counts only for shots that are not
    // bubbles.
    if (stopped_) return 0;
    if (plain_bubble()) return kPlainBubbleSpeed;
    if (charged_bubble()) return kChargedBubbleSpeed;
    return speed;
}

// Needs both texture_ and g_, which ready() has checked. Taking abs() first lets the facing alone
// decide the sign: an x scale of 2 or -2 becomes -2 facing right and 2 facing left.
void BulletAttack::place_texture() {
    // The sheet is drawn flying left; it faces the way the player faced when it
    // left, even where the shot then flies by the enemy's facing (the hole nail).
    texture_->set_scale(
        {std::abs(texture_->scale().x) * (g_->player_direct == "right" ? -1.0f : 1.0f),
         texture_->scale().y});
    // Thrown knives scatter a little about their line.
    if (g_->stand_number == zezid::Kelvane) {
        engine::Random& r = engine::Random::global();
        texture_->set_position({float(r.randi_range(-kKnifeScatter, kKnifeScatter)),
                                float(r.randi_range(-kKnifeScatter, kKnifeScatter))});
    }
}

void BulletAttack::physics_process(double delta) {
    if (!g_ || time_stopped()) return;
    move_and_slide(velocity * float(flight_speed() * delta));
}

// Frame 0 stands for "not set yet" here, but it is also a real nail frame, so a nail waiting for
// it to change could stay hidden.
engine::Task<> BulletAttack::show_when_drawn() {
    // Nails show at once; other kinds once their animation has set a frame.
    if (texture_ && g_->stand_index.find("Garrowin") == std::string::npos)
        co_await engine::poll_while(*this, [this] { return texture_->frame == 0; });
    if (texture_) texture_->show();
    if (auto* trail = kTrail.in(*this)) trail->show();
}

void BulletAttack::on_hit_area_entered(engine::Node* area) {
    if (spent_ || !area || !area->is_in_group("Enemy")) return;
    // Set before hit() begins, because that may wait through a time stop while more areas are
    // entered.
    spent_ = true;
    hit();
}

void BulletAttack::switch_hit_area_off() {
    if (!hit_area_) return;
    // The pointer is cleared along with the node, so a later call, such as pop() after hit(),
    // finds nothing to do.
    hit_area_->queue_free();
    hit_area_ = nullptr;
}

engine::Task<> BulletAttack::hit() {
    // A hit made while time is stopped takes effect only when time runs again.
    co_await engine::poll_while(*this, [this] { return time_stopped(); });
    // Removed before the kinds part ways, so a charged bubble that flies on cannot strike again.
    switch_hit_area_off();
    const int frame = texture_ ? texture_->frame : 0;
    // The seal shot reports to the slot button and then ends like an ordinary shot, with
    // "DefaultDamage".
    if (frame == kSealFrame)
        if (tree()) kSealShotEnded(kSlot1Button.in(*tree()));
    if (plain_bubble()) {
        // False leaves stopped_ unset, so the hidden bubble keeps moving while its sound plays;
        // the timed pop passes true and halts it.
        co_await pop(false);
        co_return;
    }
    if (charged_bubble()) co_return;  // flies on through the enemy
    std::string_view end = "DefaultDamage";
    if (frame == kKnifeFrame) end = "BloodKnife";
    if (frame == kHeavyFrame) end = "BigDamage";
    if (nail_frame(frame)) {
        // A nail that lands cuts off whatever start sound is still playing, leaving its end sound
        // alone.
        if (auto* starts = kStartSounds.in(*this))
            for (size_t i = 0; i < starts->child_count(); ++i)
                if (auto* s = engine::node_cast<engine::AudioStreamPlayer>(starts->child(i)))
                    s->stop();
        end = "GarrowinNail";
    }
    co_await end_with_sound(end);
}

engine::Task<> BulletAttack::pop(bool stop) {
    // A popped bubble is gone for the enemy too: no hit area, and a second
    // pop (its 3 s running out after a hit pop) does nothing.
    if (popped_) co_return;
    popped_ = true;
    // Bars a new contact from starting hit() after a timed pop. If a hit is already waiting for
    // time to resume, its own pop() stops at popped_.
    spent_ = true;
    switch_hit_area_off();
    stopped_ = stop;
    add_bubble_end_effect();
    co_await end_with_sound("Bubble");
}

engine::Task<> BulletAttack::end_with_sound(std::string_view name) {
    // The shot vanishes at once but must live until the sound finishes, since the player is its
    // child and would be freed with it. With no such sound, or one of zero length, it is freed
    // straight away.
    hide();
    auto* s = sound("SOUND_EFFECT_END", name);
    if (s && s->stream_length() > 0) {
        s->play();
        co_await s->finished;
    }
    queue_free();
}

void BulletAttack::add_bubble_end_effect() {
    engine::Node* holder = parent();
    auto made = holder ? engine::SceneLibrary::instantiate(scenes::kBubbleEndEffect.path) : nullptr;
    // Placed under the shot's parent, so the effect outlasts the shot.
    if (made) add_at(*holder, std::move(made), global_position());
}

engine::Task<> BulletAttack::plain_bubble_life() {
    co_await engine::wait(kPlainBubbleLife);
    co_await pop(true);
}

engine::Task<> BulletAttack::charged_bubble_life() {
    co_await engine::wait(kChargedBubbleLife);
    // Unlike pop(), this ends with the effect but no end sound, so the node can go at once.
    add_bubble_end_effect();
    queue_free();
}

// If the shot leaves, returns and leaves again, the first task holds 1, finds the count at 2 and
// quits; the second task then frees the shot.
engine::Task<> BulletAttack::expire_off_screen(uint64_t exit) {
    co_await engine::poll_while(*this, [this] { return time_stopped(); });
    co_await engine::wait(kOffScreenLife);
    if (exit != screen_exits_) co_return;  // left the screen again: that exit's timer runs
    // Checked again because a time stop may have begun during the wait above.
    co_await engine::poll_while(*this, [this] { return time_stopped(); });
    // A charged bubble is left to charged_bubble_life(), which also adds its end effect.
    if (!charged_bubble()) queue_free();
}

}  // namespace game
