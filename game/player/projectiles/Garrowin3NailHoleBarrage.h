#pragma once
// The nail holes that open around the enemy after Zezid 9's third-ability
// nail hit it: they follow the enemy, and the last one's nails touch its
// upper hurt box once. Its animation (scene data) ends it.
#include "engine/render/Node2D.h"

namespace game {

class General;

class Garrowin3NailHoleBarrage final : public engine::Node2D {
    ENGINE_CLASS(Garrowin3NailHoleBarrage, engine::Node2D)
public:
    void ready() override;
    void physics_process(double delta) override;

private:
    const General* g_ = nullptr;
    bool hit_ = false;
};

}  // namespace game
