#pragma once
// The achievement toast's picture: each play of "Idle" announces the head of
// General's queue (icon frame, title, requirement) and takes it off 0.1 s
// later; it replays while ids remain, giving way to pop-ups first, then frees
// the whole toast. However it leaves the tree it lowers
// avivements_message_activate, so a toast that is gone never bars the next.
#include <string>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Task.h"
#include "engine/render/Node2D.h"

namespace game {

class AchivmentPanelMessage final : public engine::Node2D {
    ENGINE_CLASS(AchivmentPanelMessage, engine::Node2D)
public:
    void ready() override;
    void exit_tree() override;
    void on_animation_started(const std::string& name);
    void on_animation_finished(const std::string& name);

private:
    engine::Task<> take_head_later();
    engine::Task<> replay_after_popups();
    void finish();
};

}  // namespace game
