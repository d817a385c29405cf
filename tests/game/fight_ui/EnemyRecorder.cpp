/*
 * Registers the recording enemy with the engine, binding no methods here.
 */
#include "tests/game/fight_ui/EnemyRecorder.h"

namespace test {

ENGINE_REGISTER(EnemyRecorder) {}

}  // namespace test
