/*
 * Starts a two-second wait on entering the scene, then queues the sign for deletion.
 */
#include "game/enemies/WarningAggresiveAttack.h"

namespace game {

ENGINE_REGISTER(WarningAggresiveAttack) {}

void WarningAggresiveAttack::ready() {
    leave();
}

engine::Task<> WarningAggresiveAttack::leave() {
    co_await engine::wait(2.0);
    queue_free();
}

}  // namespace game
