// The player's ability handlers of Corvessa (Zezid 11): the bomb mark and its detonation, the coin,
// the homing bomb. The ability buttons call them by name once a press has passed its gates. The
// bodies are still empty: each ability's Zezid steps, shots and sounds go here.
#include "engine/core/ClassBuilder.h"
#include "game/player/GGPlayer.h"

namespace game {

namespace {
void cv_bomb_go(GGPlayer&) {}
void kaboom_cv_enemy(GGPlayer&) {}
void coin_cv_go(GGPlayer&) {}
void grv_cv_go(GGPlayer&) {}
}  // namespace

ENGINE_EXTEND(GGPlayer, CorvessaAbilities) {
    cls.method("cv_bomb_go", &cv_bomb_go);
    cls.method("kaboom_cv_enemy", &kaboom_cv_enemy);
    cls.method("coin_cv_go", &coin_cv_go);
    cls.method("grv_cv_go", &grv_cv_go);
}

}  // namespace game
