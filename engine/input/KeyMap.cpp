/*
 * Parses the JSON that binds keys to virtual touches. parse reads the joystick and button
 * sections, each optional, with small helpers that check one value and report failure, and the
 * first bad value ends it with no map at all. load_default wraps it for the data file and drops
 * the error text, so its caller cannot tell a broken file from an empty one.
 */
#include "engine/input/KeyMap.h"

#include <SDL_keyboard.h>
#include <nlohmann/json.hpp>

#include "engine/io/TextFile.h"
#include "engine/scene/AssetPaths.h"

namespace engine {

namespace {
bool read_point(const nlohmann::json& j, Vec2& out) {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) return false;
    out = {j[0].get<float>(), j[1].get<float>()};
    return true;
}

bool read_key(const std::string& name, SDL_Scancode& out, std::string& error) {
    out = SDL_GetScancodeFromName(name.c_str());
    if (out != SDL_SCANCODE_UNKNOWN) return true;
    error = "key map: unknown key \"" + name + "\"";
    return false;
}

bool read_direction(const nlohmann::json& j, Vec2& out) {
    static const std::pair<const char*, Vec2> kDirections[] = {
        {"up", {0, -1}}, {"down", {0, 1}}, {"left", {-1, 0}}, {"right", {1, 0}}};
    // A value that is not a string equals none of the names, so it is refused without a type test.
    for (const auto& [name, v] : kDirections)
        if (j == name) {
            out = v;
            return true;
        }
    return false;
}
}  // namespace

std::optional<KeyMap> KeyMap::parse(std::string_view json_text, std::string& error) {
    auto doc = nlohmann::json::parse(json_text, nullptr, false);
    if (!doc.is_object()) {
        error = "key map: not a JSON object";
        return std::nullopt;
    }
    KeyMap map;
    if (doc.contains("joystick")) {
        const auto& js = doc["joystick"];
        // value() throws on anything but an object, so that is tested first. A missing member
        // comes back as null and fails its type test, which lets one message serve for both
        // missing and mistyped members.
        if (!js.is_object() ||
            !read_point(js.value("anchor", nlohmann::json()), map.joystick_anchor) ||
            !js.value("reach", nlohmann::json()).is_number() ||
            !js.value("keys", nlohmann::json()).is_object()) {
            error = "key map: the joystick needs an anchor [x, y], a reach and its keys";
            return std::nullopt;
        }
        map.joystick_reach = js["reach"].get<float>();
        for (const auto& [name, dir] : js["keys"].items()) {
            DirectionKey d{};
            if (!read_key(name, d.key, error)) return std::nullopt;
            if (!read_direction(dir, d.direction)) {
                error = "key map: \"" + name + "\" needs up, down, left or right";
                return std::nullopt;
            }
            map.directions.push_back(d);
        }
    }
    if (doc.contains("buttons")) {
        if (!doc["buttons"].is_object()) {
            error = "key map: buttons must map keys to points";
            return std::nullopt;
        }
        // The json object iterates in name order, not file order, and KeyRouter numbers its
        // fingers by position in buttons: with "K" written before "J", J still gets the lower
        // finger number.
        for (const auto& [name, point] : doc["buttons"].items()) {
            ButtonKey b{};
            if (!read_key(name, b.key, error)) return std::nullopt;
            if (!read_point(point, b.point)) {
                error = "key map: \"" + name + "\" needs a point [x, y]";
                return std::nullopt;
            }
            map.buttons.push_back(b);
        }
    }
    return map;
}

KeyMap KeyMap::load_default() {
    auto file = AssetPaths::resolve(kDataFile);
    auto text = file ? read_text_file(*file) : std::nullopt;
    if (!text) return {};
    std::string error;
    auto map = parse(*text, error);
    return map ? *map : KeyMap{};
}

}  // namespace engine
