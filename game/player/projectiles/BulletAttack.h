#pragma once
// The player's common shot. At its creation it reads the current Zezid and
// the flags its creator set and becomes one kind (look, start sound, one
// damage group). It flies straight unless a time stop holds, ends at its
// first touch of the enemy's upper hurt box, and frees itself 3 s after it
// left the screen. The plain bubble pops after 3 s, the charged bubble lives
// 120 s and passes through the enemy after its one hit.
#include <string>

#include "engine/core/Task.h"
#include "engine/physics/KinematicBody.h"
#include "game/player/projectiles/BulletKind.h"

namespace engine {
class Area;
class AudioStreamPlayer;
class Sprite;
}  // namespace engine

namespace game {

class General;

class BulletAttack final : public engine::KinematicBody {
    ENGINE_CLASS(BulletAttack, engine::KinematicBody)
public:
    engine::Vec2 velocity;
    bool is_dop_attack_second = false;
    bool is_dop_attack_three = false;
    bool is_attack_strength = false;
    bool bubble = false;
    int64_t bubble_id = 0;
    double speed = 30000;

    static constexpr double kPlainBubbleSpeed = 5000;
    static constexpr double kChargedBubbleSpeed = 20000;
    static constexpr double kPlainBubbleLife = 3.0;
    static constexpr double kChargedBubbleLife = 120.0;
    static constexpr double kOffScreenLife = 3.0;

    const BulletKind& kind() const { return kind_; }
    bool popped() const { return popped_; }

    void ready() override;
    void physics_process(double delta) override;

private:
    bool plain_bubble() const { return bubble && bubble_id == 1; }
    bool charged_bubble() const { return bubble && bubble_id == 2; }
    bool time_stopped() const;
    double flight_speed() const;
    void join_damage_group();
    void place_texture();
    void play_start_sound();
    void on_hit_area_entered(engine::Node* area);
    void switch_hit_area_off();
    engine::Task<> show_when_drawn();
    engine::Task<> hit();
    // The timed pop stops the bubble where it is; a hit pop lets it drift on hidden.
    engine::Task<> pop(bool stop);
    engine::Task<> plain_bubble_life();
    engine::Task<> charged_bubble_life();
    engine::Task<> expire_off_screen(uint64_t exit);
    engine::Task<> end_with_sound(std::string_view sound);
    engine::AudioStreamPlayer* sound(std::string_view player, std::string_view name) const;
    void add_bubble_end_effect();

    General* g_ = nullptr;
    BulletKind kind_;
    engine::Area* hit_area_ = nullptr;
    engine::Sprite* texture_ = nullptr;
    bool spent_ = false;
    bool popped_ = false;
    bool stopped_ = false;
    uint64_t screen_exits_ = 0;
};

}  // namespace game
