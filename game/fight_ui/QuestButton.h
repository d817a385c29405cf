#pragma once
// The quest button: a press that its gate lets through raises
// `quest_activate` a tenth of a second later, and the HUD opens or closes the
// quest list. Two quick presses raise it twice.
#include "engine/core/Task.h"
#include "game/fight_ui/HudButton.h"

namespace game {

class QuestButton final : public HudButton {
    ENGINE_CLASS(QuestButton, HudButton)
public:
    static constexpr double kDelay = 0.1;

    engine::Signal quest_activate;

protected:
    void on_press() override;

private:
    engine::Task<> raise_later();
};

}  // namespace game
