#pragma once
// Named input actions ("jump", "itm-3"...) bound to keys by a data file:
//   data/input_actions.json   { "ACTION": ["KEY", ...], ... }
// where a KEY is a physical key by its SDL scancode name ("3", "Keypad 3",
// "Space"). Keys and touch buttons hold actions; scripts poll them. A press
// made between ticks counts for the next tick.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <SDL_scancode.h>

#include "engine/core/SceneTree.h"
#include "engine/core/TreeService.h"

namespace engine {

class InputActions final : public TreeService {
public:
    static constexpr const char* kDataFile = "data/input_actions.json";

    // Loads the bindings of the data file (none when it is missing).
    InputActions();
    static InputActions& of(SceneTree& tree) { return tree.service<InputActions>(); }

    // Replaces the bindings from JSON text; false (and `error` set) when it is malformed.
    bool load(std::string_view json_text, std::string& error);
    std::vector<SDL_Scancode> keys_of(std::string_view action) const;

    // From the keyboard, between ticks.
    void key_down(SDL_Scancode key);
    void key_up(SDL_Scancode key);
    // From a touch button holding an action, during a tick.
    void hold(std::string_view action, uint64_t tick);
    void release(std::string_view action);

    bool is_action_pressed(std::string_view action) const;
    // Pressed in the current tick (it may have been let go again since).
    bool is_action_just_pressed(std::string_view action) const;

    void after_input(SceneTree& tree) override;

private:
    struct Action {
        std::vector<SDL_Scancode> keys;
        std::set<SDL_Scancode> keys_down;
        int holds = 0;
        uint64_t pressed_tick = 0;
        bool pressed() const { return holds > 0 || !keys_down.empty(); }
    };
    struct KeyChange {
        SDL_Scancode key;
        bool down;
    };
    const Action* find(std::string_view action) const;
    Action& action(std::string_view name);
    void set_key(SDL_Scancode key, bool down, uint64_t tick);

    std::map<std::string, Action, std::less<>> actions_;
    std::vector<KeyChange> pending_;
    uint64_t now_ = 0;
};

}  // namespace engine
