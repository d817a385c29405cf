#pragma once
// Zezid 3's tree: it grows where the player's marker stands and hits the
// enemy's upper hurt box once. A tree planted too far above the enemy starts
// with its hit area off. Its animation (scene data) ends it.
#include "engine/render/Sprite.h"

namespace engine {
class CollisionShape;
}  // namespace engine

namespace game {

class PbTree final : public engine::Sprite {
    ENGINE_CLASS(PbTree, engine::Sprite)
public:
    bool area_enabled = true;

    void ready() override;

private:
    engine::CollisionShape* hit_shape_ = nullptr;
};

}  // namespace game
