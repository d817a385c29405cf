/*
 * Each recorder adds its frozen state and the scene-change state to one shared log every tick,
 * skipping ticks where either state object is absent.
 */
#include "tests/game/flow/BlockRecorder.h"

#include "engine/core/SceneTree.h"
#include "game/state/General.h"
#include "game/state/Transition.h"

namespace test {

ENGINE_REGISTER(BlockRecorder) {}

std::vector<BlockRecorder::Entry>& BlockRecorder::log() {
    // The static list outlives the scenes, so entries from before and after a change stand in one
    // sequence.
    static std::vector<Entry> entries;
    return entries;
}

void BlockRecorder::physics_process(double) {
    const auto* g = game::General::find(*tree());
    const auto* t = game::Transition::find(*tree());
    if (!g || !t) return;
    const bool held = name() == "Enemy" ? g->enemy_block_all : g->player_block_all;
    // The scene it stands in: the root's child above it.
    const engine::Node* scene = this;
    while (scene->parent() && scene->parent()->parent()) scene = scene->parent();
    log().push_back({tree()->ticks(), scene->name() + "/" + name(), held, t->is_busy()});
}

}  // namespace test
