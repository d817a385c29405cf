#pragma once
// The base of the HUD's touch buttons: a press or a release reaches the
// script's hooks, and the button finds General and the player. Its picture
// moves with the finger: the child group `Graphic` sits 4 px lower and the
// child sprite `Icon` at y 30 instead of 26 while the button looks pressed.
#include "engine/input/TouchScreenButton.h"
#include "game/state/GeneralRef.h"
#include "game/state/KeptNode.h"

namespace game {

class General;
}  // namespace game

namespace engine {
class MethodName;
class Node2D;
}  // namespace engine

namespace game {

class HudButton : public engine::TouchScreenButton {
    ENGINE_CLASS(HudButton, engine::TouchScreenButton)
public:
    static constexpr float kPressedDrop = 4.0f;
    static constexpr float kIconY = 26.0f;

    void ready() override;

protected:
    virtual void on_press() {}
    virtual void on_release() {}
    // Whether the picture shows the pressed look; a finger on it by default.
    virtual bool looks_pressed() const { return is_pressed(); }
    void place_graphic();

    General* general() const;
    // Calls a method of the player by name; nothing without a player.
    void call_player(const engine::MethodName& method) const;

private:
    // Found on first use and kept: the picture is read every tick.
    KeptNode<engine::Node2D> graphic_;
    KeptNode<engine::Node2D> icon_;
    GeneralRef general_;
};

}  // namespace game
