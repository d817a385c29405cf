/*
 * Instantiates a fixed list of effect scenes as the layer becomes ready and adds each one as its
 * child, set up beforehand to emit unseen.
 */
#include "game/state/PreloadParticlesScript.h"

#include "engine/core/NodeCast.h"
#include "engine/render/Particles.h"
#include "engine/scene/SceneLibrary.h"
#include "game/state/SceneNames.h"

namespace game {

ENGINE_REGISTER(PreloadParticlesScript) {}

// The count 8 is part of the return type, so adding an effect means changing it in the header as
// well.
const std::array<engine::SceneId, 8>& PreloadParticlesScript::warmed_up() {
    static const std::array<engine::SceneId, 8> kScenes{
        scenes::kArrowActivate,     scenes::kStandEffect,    scenes::kGarrowinNailVFX,
        scenes::kHealthUpParticles, scenes::kLvlUpParticles, scenes::kSpinVFXFirst,
        scenes::kBlackHoleEffect,   scenes::kBrallochEffect};
    return kScenes;
}

void PreloadParticlesScript::ready() {
    for (const engine::SceneId& scene : warmed_up()) {
        auto made = engine::SceneLibrary::instantiate(scene.path);
        auto* particles = engine::node_cast<engine::Particles>(made.get());
        // A scene whose root is not a Particles node is skipped, and the rest still load.
        if (!particles) continue;
        particles->one_shot = true;
        particles->modulate = {1, 1, 1, 0};
        particles->set_emitting(true);
        add_child(std::move(made));
    }
}

}  // namespace game
