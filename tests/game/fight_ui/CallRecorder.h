#pragma once
// Stands in for the nodes the HUD calls by name: the player (every method a
// touch button calls) and `Transition`. Each call is written down as
// "method args...".
#include <string>
#include <vector>

#include "engine/core/ClassBuilder.h"
#include "engine/render/Node2D.h"

namespace test {

class CallRecorder final : public engine::Node2D {
    ENGINE_CLASS(CallRecorder, engine::Node2D)
public:
    std::vector<std::string> calls;

    void note(const std::string& call) { calls.push_back(call); }
    void block() { note("block"); }
    void on_dash_activate() { note("on_dash_activate"); }
    void on_attack_activate() { note("on_attack_activate"); }
    void on_attack_activate_big() { note("on_attack_activate_big"); }
    void spin_default_go() { note("spin_default_go"); }
    void on_stand_activate() { note("on_stand_activate"); }
    void on_item_activate() { note("on_item_activate"); }
    void on_dialog_activate() { note("on_dialog_activate"); }
    void change_scene(const std::string& path, const std::string& kind) {
        note("change_scene " + path + " " + kind);
    }
};

}  // namespace test
