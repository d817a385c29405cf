#pragma once
// The script of the three pop-up scenes ("Center", "Quest", "Item"): shows
// the text General holds as it enters, plays "Idle" once and goes. However it
// leaves the tree (its animation's end, or freed with its scene), it clears
// the pop-up flags, so nothing waits on a pop-up that is gone.
#include "engine/core/ClassBuilder.h"
#include "engine/render/Node2D.h"

namespace game {

class MessagePopup final : public engine::Node2D {
    ENGINE_CLASS(MessagePopup, engine::Node2D)
public:
    void ready() override;
    void exit_tree() override;
    void on_animation_finished(const std::string& name);
};

}  // namespace game
