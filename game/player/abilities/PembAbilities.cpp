// The player's ability handlers of Pemb (Zezid 3): the heal and the tree.
// The ability buttons call them by name once a press has passed its gates.
// The bodies are still empty: each ability's Zezid steps, shots and sounds go here.
#include "engine/core/ClassBuilder.h"
#include "game/player/GGPlayer.h"

namespace game {

namespace {
void health_up_pb_activate(GGPlayer&) {}
void pb_tree_spawn(GGPlayer&) {}
}  // namespace

ENGINE_EXTEND(GGPlayer, PembAbilities) {
    cls.method("health_up_pb_activate", &health_up_pb_activate);
    cls.method("pb_tree_spawn", &pb_tree_spawn);
}

}  // namespace game
