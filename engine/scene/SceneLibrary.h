#pragma once
// Scene files: JSON node trees under assets/scenes/, named by path without the
// extension ("Scenes/GeneralMenu", "GeneralGameScenes/TulvarMap").
//
//   { "root": NODE }
//   NODE = {
//     "name": "Player",                    // the root defaults to the file's stem
//     "type": "Sprite",                    // a registered class ...
//     "instance": "Scenes/Knife",          // ... or a sub-scene (then no "type")
//     "props": { "position": [10, 20] },   // exported fields
//     "groups": ["Enemy"],
//     "overrides": { "Body/Shape": { "disabled": true } },  // inside an instance
//     "values": { "size": [32, 32] },      // the instance's values (below)
//     "children": [ NODE, ... ],
//     "connections": [ { "from": "Button", "signal": "pressed",
//                        "to": ".", "method": "on_pressed", "binds": [1] } ]
//   }
// Paths in "overrides" and "connections" are relative to the node that holds them.
// A file may name values beside its root, { "values": { "size": [24, 24] }, "root": ... },
// where "{size}" in any of its texts stands for the value: a text that is one
// placeholder takes the value itself, one inside a longer text its text. An
// instance sets its own values for some of them (a key the file does not name
// is a fault); alone the file builds with its own.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Node.h"

namespace engine {

class SceneLibrary final {
public:
    // A fresh node tree, not yet in any tree; null when the file is missing or
    // has any fault, each said on stderr with the file, the node and what is wrong.
    static std::unique_ptr<Node> instantiate(std::string_view scene_path);
    template <class T>
    static std::unique_ptr<T> instantiate_as(std::string_view scene_path) {
        auto n = instantiate(scene_path);
        if (auto* t = dynamic_cast<T*>(n.get())) {
            n.release();
            return std::unique_ptr<T>(t);
        }
        return nullptr;
    }
    static bool exists(std::string_view scene_path);
    // Everything wrong with a scene file: unknown types, fields, signals or
    // methods, values of the wrong kind, broken paths, what its nodes report.
    static std::vector<std::string> validate(std::string_view scene_path);
    // Every scene path under the asset roots.
    static std::vector<std::string> all_scene_paths();
    // Works out the scene's build now unless it is known already, so that its
    // first instance costs no file read or parse; false when it does not build.
    static bool prepare(std::string_view scene_path);
    // Whether the scene's build is known: instances of it read no file.
    static bool prepared(std::string_view scene_path);
    // Forget cached files (tests that rewrite them).
    static void clear_cache();
    static std::string file_for(std::string_view scene_path);
};

}  // namespace engine
