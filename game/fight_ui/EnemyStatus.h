#pragma once
// The row of status icons that stands with the enemy. Whenever the enemy's
// statuses change it copies them into `enemy_panel_status` and adds one new
// icon per status; each icon keeps its place in the row as its number and
// frees itself once the list is shorter, so the row ends with one icon per
// status, in order.
#include "engine/ui/GridContainer.h"
#include "game/state/GeneralRef.h"

namespace game {

class EnemyStatus final : public engine::GridContainer {
    ENGINE_CLASS(EnemyStatus, engine::GridContainer)
public:
    void physics_process(double delta) override;

private:
    GeneralRef general_;
};

}  // namespace game
