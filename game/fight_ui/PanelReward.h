#pragma once
// One row of the reward list: the item's icon, its chance and count, and for
// the two quest and equipment rewards their own name and kind.
#include <cstdint>

#include "engine/core/ClassBuilder.h"
#include "engine/render/Control.h"

namespace game {

class PanelReward final : public engine::Control {
    ENGINE_CLASS(PanelReward, engine::Control)
public:
    int64_t id_frame = 0;  // ItemIndex, also the icon's frame
    int64_t count = 0;
    int64_t chance = 0;

    void ready() override;
};

}  // namespace game
