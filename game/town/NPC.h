#pragma once
// A figure standing in the town; its sprite frame is the character. The
// player's item box entering its area lights it ("CollisionPlayer") and
// leaving dims it ("NonCollisionPlayer"). The night boss's figure (frame 7)
// stands there only at night: it takes its state from `time` as it enters,
// ignores `time` for its first second (the day cycle has not yet jumped to
// its saved position), then comes and goes with a flash and its sound.
// Hiding switches only its solid shape off: its area, which gives the talk
// entry the boss's code, keeps working.
#include "engine/render/Sprite.h"

namespace engine {
class Area;
}

namespace game {

class NPC final : public engine::Sprite {
    ENGINE_CLASS(NPC, engine::Sprite)
public:
    static constexpr int kNightBoss = 7;
    static constexpr double kSettleTime = 1.0;

    void ready() override;
    void physics_process(double) override;
    void validate(std::vector<std::string>& errors) const override;

private:
    void on_area_entered(engine::Node* other);
    void on_area_exited(engine::Node* other);
    void highlight(const char* animation);
    // Shows or hides the boss with the screen's flash and the figure's sound.
    void appear(bool shown);
    void set_present(bool shown);

    uint64_t settle_ticks_ = 0;
};

}  // namespace game
