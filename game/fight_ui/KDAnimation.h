#pragma once
// The graphic group of a button whose cooldown is "KD": when "KD" ends on its
// child `AnimationPlayer`, the group plays "Idle", so the button script need
// not.
#include "engine/render/Node2D.h"

namespace game {

class KDAnimation final : public engine::Node2D {
    ENGINE_CLASS(KDAnimation, engine::Node2D)
public:
    void ready() override;
};

}  // namespace game
