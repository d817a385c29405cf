// The player's ability handlers of the three acts of Garrowin (Stands 4, 5 and 9): the tea, the
// spinning nail, the black hole and the nail holes. The ability buttons call them by name once a
// press has passed its gates. The bodies are still empty: each ability's Zezid steps, shots and
// sounds go here.
#include "engine/core/ClassBuilder.h"
#include "game/player/GGPlayer.h"

namespace game {

namespace {
void tea_go(GGPlayer&) {}
void spin_nail_go(GGPlayer&) {}
void garrowin2_hole_go(GGPlayer&) {}
void garrowin_3_hole_go(GGPlayer&) {}
void garrowin_3_bd_go(GGPlayer&) {}
}  // namespace

ENGINE_EXTEND(GGPlayer, GarrowinAbilities) {
    cls.method("tea_go", &tea_go);
    cls.method("spin_nail_go", &spin_nail_go);
    cls.method("garrowin2_hole_go", &garrowin2_hole_go);
    cls.method("garrowin_3_hole_go", &garrowin_3_hole_go);
    cls.method("garrowin_3_bd_go", &garrowin_3_bd_go);
}

}  // namespace game
