/*
 * Restarts those direct children that are particle emitters, then leaves it to a coroutine to free
 * the whole layer.
 */
#include "game/menus/WinParticlesFull.h"

#include "engine/core/Names.h"
#include "engine/core/NodeCast.h"
#include "engine/render/Particles.h"

namespace game {

ENGINE_REGISTER(WinParticlesFull) {}

void WinParticlesFull::ready() {
    for (size_t i = 0; i < child_count(); ++i)
        if (auto* emitter = engine::node_cast<engine::Particles>(child(i))) emitter->restart();
    // Not awaited: the wait goes on in the coroutine after ready() has returned.
    free_later();
}

engine::Task<> WinParticlesFull::free_later() {
    co_await engine::wait(2.0);
    queue_free();
}

}  // namespace game
