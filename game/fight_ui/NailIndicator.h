#pragma once
// The row of the nail-shooting Zezid's ten nails, shown only while one of
// the three Garrowin Acts is out and the boss has not stopped time. Its
// particle effect `Particles` stays hidden.
#include "engine/render/Node2D.h"
#include "game/state/GeneralRef.h"
#include "game/state/KeptNode.h"

namespace game {

class NailIndicator final : public engine::Node2D {
    ENGINE_CLASS(NailIndicator, engine::Node2D)
public:
    void physics_process(double delta) override;

private:
    GeneralRef general_;
    KeptNode<engine::CanvasItem> particles_;
};

}  // namespace game
