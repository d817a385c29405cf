/*
 * Turns key changes and touch holds into named actions that can be polled. Key changes wait in
 * pending_ until after_input applies them under the current tick number, while hold and release
 * act at once. An action stays pressed as long as either source has it, and pressed_tick is
 * stamped only when it goes from up to down, which is what the just-pressed test compares with
 * now_.
 */
#include "engine/input/InputActions.h"

#include <SDL_keyboard.h>
#include <nlohmann/json.hpp>

#include "engine/io/TextFile.h"
#include "engine/scene/AssetPaths.h"

namespace engine {

InputActions::InputActions() {
    auto file = AssetPaths::resolve(kDataFile);
    auto text = file ? read_text_file(*file) : std::nullopt;
    std::string error;
    if (text) load(*text, error);
}

bool InputActions::load(std::string_view json_text, std::string& error) {
    // With exceptions off, malformed text gives a discarded value, which is not an object either,
    // so one test catches both.
    auto doc = nlohmann::json::parse(json_text, nullptr, false);
    if (!doc.is_object()) {
        error = "input actions: not a JSON object";
        return false;
    }
    // Filled aside so that a failure halfway leaves the present bindings as they were.
    std::map<std::string, Action, std::less<>> loaded;
    for (const auto& [name, keys] : doc.items()) {
        if (!keys.is_array()) {
            error = "input actions: \"" + name + "\" needs a list of keys";
            return false;
        }
        Action& a = loaded[name];
        for (const auto& k : keys) {
            SDL_Scancode code = k.is_string()
                                    ? SDL_GetScancodeFromName(k.get<std::string>().c_str())
                                    : SDL_SCANCODE_UNKNOWN;
            if (code == SDL_SCANCODE_UNKNOWN) {
                error = "input actions: \"" + name + "\" names an unknown key " + k.dump();
                return false;
            }
            a.keys.push_back(code);
        }
    }
    actions_ = std::move(loaded);
    return true;
}

std::vector<SDL_Scancode> InputActions::keys_of(std::string_view action) const {
    const Action* a = find(action);
    return a ? a->keys : std::vector<SDL_Scancode>{};
}

const InputActions::Action* InputActions::find(std::string_view action) const {
    auto it = actions_.find(action);
    return it == actions_.end() ? nullptr : &it->second;
}

InputActions::Action& InputActions::action(std::string_view name) {
    auto it = actions_.find(name);
    if (it == actions_.end()) it = actions_.emplace(std::string(name), Action{}).first;
    return it->second;
}

void InputActions::key_down(SDL_Scancode key) {
    pending_.push_back({key, true});
}

void InputActions::key_up(SDL_Scancode key) {
    pending_.push_back({key, false});
}

void InputActions::after_input(SceneTree& tree) {
    now_ = tree.ticks();
    auto changes = std::move(pending_);
    pending_.clear();
    for (const KeyChange& c : changes) set_key(c.key, c.down, now_);
}

void InputActions::set_key(SDL_Scancode key, bool down, uint64_t tick) {
    for (auto& [name, a] : actions_) {
        bool bound = false;
        for (SDL_Scancode k : a.keys) bound = bound || k == key;
        if (!bound) continue;
        bool was = a.pressed();
        if (down) {
            a.keys_down.insert(key);
        } else {
            a.keys_down.erase(key);
        }
        // With "3" held, pressing "Keypad 3" for the same action does not stamp again. A down and
        // an up in one batch leave the action up but stamped, so it still counts as just pressed.
        if (!was && a.pressed()) a.pressed_tick = tick;
    }
}

void InputActions::hold(std::string_view name, uint64_t tick) {
    Action& a = action(name);
    if (!a.pressed()) a.pressed_tick = tick;
    ++a.holds;
}

void InputActions::release(std::string_view name) {
    Action& a = action(name);
    // A surplus release is ignored; a count of -1 would swallow the next hold.
    if (a.holds > 0) --a.holds;
}

bool InputActions::is_action_pressed(std::string_view action) const {
    const Action* a = find(action);
    return a && a->pressed();
}

bool InputActions::is_action_just_pressed(std::string_view action) const {
    const Action* a = find(action);
    // Zero means never pressed. now_ also starts at 0, so without the middle test every action
    // would read as just pressed before the first after_input.
    return a && a->pressed_tick != 0 && a->pressed_tick == now_;
}

}  // namespace engine
