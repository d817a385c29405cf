#pragma once
// Checks declared names (engine/core/Names.h) and scene names against the
// scene files and the class registry, and reports each fault naming the name
// and where it was declared:
//   child paths   in every instance of the owner class found in the given
//                 scenes (Presence::sometimes: in at least one), of the class declared;
//   scene paths   under the root of each scene they are declared for;
//   methods and signals   on every class declared to answer them;
//   scene names   a file at the scene's path whose root has the name.
// `waiting` lists names still waiting for later work, each skipped while it
// fails: a class or scene name, "Class.method", "Class.signal", "Owner:path"
// or "Scene:path". A waiting name that now checks, or that names nothing
// declared, is a fault too, so the list only shrinks.
#include <string>
#include <vector>

#include "engine/core/DeclaredName.h"
#include "engine/core/SceneId.h"

namespace engine {

class NameCheck final {
public:
    struct Input {
        std::vector<const DeclaredName*> names;
        std::vector<SceneId> scenes;
        // The scene files searched for the owners of child paths.
        std::vector<std::string> scene_files;
        std::vector<std::string> waiting;
    };
    static std::vector<std::string> run(const Input& input);
};

}  // namespace engine
