#pragma once
// One icon of the enemy's status row. On entering the row it takes its
// number n from the row's size and a name from it; every tick it shows the
// picture of the n-th status, or frees itself when there is none.
#include <string>

#include "engine/render/Control.h"

namespace game {

class EnemyStatusPanel final : public engine::Control {
    ENGINE_CLASS(EnemyStatusPanel, engine::Control)
public:
    static constexpr const char* kNamePrefix = "EnemyStatusPanel";

    // A sheet with one frame per StatusId, in one row.
    std::string texture;
    int hframes = 1;
    int frame = 0;
    int number() const { return number_; }

    void enter_tree() override;
    void physics_process(double delta) override;
    void draw(engine::Renderer& renderer, const engine::Transform2D& xform,
              engine::Color modulate) const override;

private:
    void follow_status();

    int number_ = 0;
};

}  // namespace game
