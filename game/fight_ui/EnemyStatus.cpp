/*
 * Compares two status lists in General on each tick and, when they differ, copies one over the
 * other and adds a child scene per entry.
 */
#include "game/fight_ui/EnemyStatus.h"

#include "engine/scene/SceneLibrary.h"
#include "game/state/General.h"
#include "game/state/SceneNames.h"

namespace game {

ENGINE_REGISTER(EnemyStatus) {}

void EnemyStatus::physics_process(double) {
    General* g = general_.of(*this);
    if (!g || g->enemy_current_status == g->enemy_panel_status) return;
    // An empty list keeps the old column count, so columns is never set to 0 here.
    if (!g->enemy_current_status.empty()) columns = int(g->enemy_current_status.size());
    g->enemy_panel_status = g->enemy_current_status;
    for (size_t i = 0; i < g->enemy_panel_status.size(); ++i)
        if (auto icon = engine::SceneLibrary::instantiate(scenes::kEnemyStatusPanel.path))
            add_child(std::move(icon));
}

}  // namespace game
