#pragma once
// The countdown of a time stop: it shows and counts from the number of the
// Zezid that stopped time (4 s after the start, one a second) and hides once
// it has reached 0, which is when the time stop ends.
#include <cstdint>

#include "engine/core/Task.h"
#include "engine/render/Node2D.h"

namespace engine {
class AnimationPlayer;
class Label;
}  // namespace engine

namespace game {

class TSTimer final : public engine::Node2D {
    ENGINE_CLASS(TSTimer, engine::Node2D)
public:
    // The counting starts this long after the countdown shows.
    static constexpr double kLead = 4.0;

    int64_t second_ts = 8;

    void ready() override;
    void physics_process(double delta) override;
    void validate(std::vector<std::string>& errors) const override;

private:
    engine::Task<> restart();

    engine::AnimationPlayer* anim_ = nullptr;
    engine::Label* label_ = nullptr;
};

}  // namespace game
