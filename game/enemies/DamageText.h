#pragma once
// The label of a floating damage number: it shows the enemy's last loss as it
// stood when the number appeared, and frees the whole number when its
// animation ends.
#include "engine/render/Label.h"

namespace game {

class DamageText final : public engine::Label {
    ENGINE_CLASS(DamageText, engine::Label)
public:
    void ready() override;
};

}  // namespace game
