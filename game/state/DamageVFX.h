#pragma once
// The full-screen damage flash: plays the animation of the code General put
// in block_damage and goes. However it leaves the tree it sets block_damage
// back to 0, so a flash cut short by a scene change never bars the next one.
#include "engine/core/ClassBuilder.h"
#include "engine/render/CanvasLayer.h"

namespace game {

class DamageVFX final : public engine::CanvasLayer {
    ENGINE_CLASS(DamageVFX, engine::CanvasLayer)
public:
    // The animation of each flash code, 1 to 5; empty for none.
    static std::string animation_for(int64_t code);

    void ready() override;
    void exit_tree() override;
    void on_animation_finished(const std::string& name);

private:
    std::string playing_;
};

}  // namespace game
