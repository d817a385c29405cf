#pragma once
// The boss arena's effect player: the camera zoom on the boss while its time
// stop runs (which closes the boss's hurt boxes and attacks until it ends),
// and the zooms that close its rage and its death cutscenes.
#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Task.h"

namespace game {

class General;

class GeneralEffectAnimaionEnemy final : public engine::AnimationPlayer {
    ENGINE_CLASS(GeneralEffectAnimaionEnemy, engine::AnimationPlayer)
public:
    void ready() override;
    void physics_process(double delta) override;

    void linear_interpolation_anim();
    void cubic_interpolation_anim();

private:
    void on_finished(const std::string& name);
    bool boss_cutscene_runs() const;
    engine::Task<> rage_zoom();
    engine::Task<> death_zoom();
    void set_key(const char* animation, size_t track, size_t key, engine::Variant value);

    General* g_ = nullptr;
    bool saw_rage_pulse_ = false;
};

}  // namespace game
