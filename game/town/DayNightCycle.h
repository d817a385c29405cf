#pragma once
// The town's colour layer: its tint follows the day (the keys of its
// DayNightTimer's animation) and every tick it sets General's `time` from the
// position in the cycle. day(), zakat(), night() and rassvet() set `time` to
// their own name, for method keys of the cycle's animation.
#include "engine/render/CanvasModulate.h"

namespace game {

class DayNightTimer;
class General;

class DayNightCycle final : public engine::CanvasModulate {
    ENGINE_CLASS(DayNightCycle, engine::CanvasModulate)
public:
    void ready() override;
    void physics_process(double) override;
    void validate(std::vector<std::string>& errors) const override;

    void day() { set_time("day"); }
    void zakat() { set_time("zakat"); }
    void night() { set_time("night"); }
    void rassvet() { set_time("rassvet"); }

private:
    void follow();
    void set_time(const char* time);

    General* g_ = nullptr;
    DayNightTimer* timer_ = nullptr;
};

}  // namespace game
