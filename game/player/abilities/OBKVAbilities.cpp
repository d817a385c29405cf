// The player's ability handlers of OBKV (Zezid 13): the balls.
// The ability buttons call them by name once a press has passed its gates.
// The bodies are still empty: each ability's Zezid steps, shots and sounds go here.
#include "engine/core/ClassBuilder.h"
#include "game/player/GGPlayer.h"

namespace game {

namespace {
void obkv_balls_attack(GGPlayer&) {}
}  // namespace

ENGINE_EXTEND(GGPlayer, OBKVAbilities) {
    cls.method("obkv_balls_attack", &obkv_balls_attack);
}

}  // namespace game
