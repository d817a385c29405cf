// The warm-up layer: one invisible, once-emitting instance of each particle
// effect, and the layer gone once the Zezid burst among them has finished.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/Node2D.h"
#include "engine/render/Particles.h"
#include "game/state/PreloadParticlesScript.h"
#include "tests/support/GameHarness.h"

namespace test {
namespace {

TEST(ParticleWarmUp, EachEffectOnceInvisibleAndEmittingThenTheLayerGoes) {
    GameHarness h;
    auto root = std::make_unique<engine::Node2D>();
    root->set_name("WarmUpStage");
    auto* layer = root->add_child(std::make_unique<game::PreloadParticlesScript>());
    layer->set_name("PreloadParticles");
    h.tree().set_current_scene(std::move(root));
    h.step();
    const auto& scenes = game::PreloadParticlesScript::warmed_up();
    ASSERT_EQ(layer->child_count(), scenes.size());
    for (size_t i = 0; i < scenes.size(); ++i) {
        SCOPED_TRACE(std::string(scenes[i].name));
        auto* p = dynamic_cast<engine::Particles*>(layer->child(i));
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->name(), scenes[i].name);
        EXPECT_TRUE(p->one_shot);
        EXPECT_TRUE(p->emitting());
        EXPECT_FLOAT_EQ(p->modulate.a, 0.0f);
    }
    h.step_seconds(3);
    EXPECT_EQ(h.tree().current_scene()->get_node("PreloadParticles"), nullptr);
}

}  // namespace
}  // namespace test
