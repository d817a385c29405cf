/*
 * Starts an ability button's cooldown by calling the button's own method on its scene node, and
 * registers that call by name on the player.
 */
#include "game/player/abilities/DopCooldown.h"

#include "engine/core/ClassBuilder.h"
#include "engine/core/Names.h"
#include "game/player/GGPlayer.h"
#include "game/state/General.h"
#include "game/state/SceneNames.h"

namespace game {

namespace {

// Slot 1 belongs to TouchScreenButton3 and slot 2 to TouchScreenButton4, so the ids follow the
// method names, not the node numbers.
const engine::ScenePath<engine::Node> kSlot1{"GUI/Right_Less/TouchScreenButton3", scenes::kArenas};
const engine::ScenePath<engine::Node> kSlot2{"GUI/Right_Less/TouchScreenButton4", scenes::kArenas};
const engine::MethodName kFirstAttackKd{"first_attack_kd", {"DopButton"}};
const engine::MethodName kSecondAttackKd{"second_attack_kd", {"DopButton"}};

}  // namespace

void start_dop_kooldown(GGPlayer& player, int64_t attack_number_id) {
    const General* g = General::find(player);
    // The tree is checked here because both lookups below dereference it.
    if (!g || !g->dostup_combo || !player.tree()) return;
    if (attack_number_id == 1) kFirstAttackKd(kSlot1.in(*player.tree()));
    if (attack_number_id == 2) kSecondAttackKd(kSlot2.in(*player.tree()));
}

ENGINE_EXTEND(GGPlayer, DopCooldown) {
    cls.method("start_dop_kooldown", &start_dop_kooldown);
}

}  // namespace game
