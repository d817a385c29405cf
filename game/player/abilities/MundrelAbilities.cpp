// The player's ability handlers of the acts of Mundrel (Stands 6 and 12): the echo seal and
// the three sound symbols. The ability buttons call them by name once a press has
// passed its gates. The bodies are still empty: each ability's Zezid steps, shots and sounds go
// here.
#include "engine/core/ClassBuilder.h"
#include "game/player/GGPlayer.h"

namespace game {

namespace {
void mundrel_glush_go(GGPlayer&) {}
void mundrel_fire_go(GGPlayer&) {}
void mundrel_ice_go(GGPlayer&) {}
void mundrel_wind_go(GGPlayer&) {}
}  // namespace

ENGINE_EXTEND(GGPlayer, MundrelAbilities) {
    cls.method("mundrel_glush_go", &mundrel_glush_go);
    cls.method("mundrel_fire_go", &mundrel_fire_go);
    cls.method("mundrel_ice_go", &mundrel_ice_go);
    cls.method("mundrel_wind_go", &mundrel_wind_go);
}

}  // namespace game
