// The barrage handlers of every Zezid that has one, kept together because they share the arm
// spawns and the barrage symbol. The ability buttons call them by name once a press has passed
// its gates.
#include "engine/core/ClassBuilder.h"
#include "game/player/GGPlayer.h"

namespace game {

namespace {
void barrage_kv_attack(GGPlayer&) {}
void barrage_ob_attack(GGPlayer&) {}
void barrage_pb_attack(GGPlayer&) {}
void barrage_m1_attack(GGPlayer&) {}
void barrage_brs_attack(GGPlayer&) {}
void barrage_obkv_attack(GGPlayer&) {}
}  // namespace

ENGINE_EXTEND(GGPlayer, BarrageAbilities) {
    cls.method("barrage_kv_attack", &barrage_kv_attack);
    cls.method("barrage_ob_attack", &barrage_ob_attack);
    cls.method("barrage_pb_attack", &barrage_pb_attack);
    cls.method("barrage_m1_attack", &barrage_m1_attack);
    cls.method("barrage_brs_attack", &barrage_brs_attack);
    cls.method("barrage_obkv_attack", &barrage_obkv_attack);
}

}  // namespace game
