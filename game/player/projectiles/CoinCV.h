#pragma once
// Zezid 11's coin: thrown in an arc from `start_pos` the way `velocity`
// points, it spins until it lands and then lies there. The enemy's feet
// touching it, in flight or on the ground, set it off as a small blast. Only
// the boss's time stop holds it back; the player's lets the throw go on.
#include <array>

#include "engine/core/Task.h"
#include "engine/render/Sprite.h"

namespace game {

class General;

class CoinCV final : public engine::Sprite {
    ENGINE_CLASS(CoinCV, engine::Sprite)
public:
    engine::Vec2 start_pos;
    engine::Vec2 velocity;

    // The arc's keys thrown right, from the start; thrown left they are mirrored.
    static constexpr std::array<engine::Vec2, 5> kArc{
        {{0, 0}, {23, -23}, {68, -38}, {120, -13}, {170, 87}}};
    static constexpr int kLyingFrame = 3;
    static constexpr float kBlastScale = 0.2f;
    static constexpr float kBlastSpeed = 1.0f;
    static constexpr int kBlastOrder = 3;
    static constexpr engine::Vec2 kBlastOffset{10, 10};

    void ready() override;
    // The throw's landing (its animation calls it).
    void anim_stop();

private:
    void on_feet_touched(engine::Node* area);
    engine::Task<> burst();

    General* g_ = nullptr;
    bool bursting_ = false;
};

}  // namespace game
