#pragma once
// One name that code spells as text, as its declaration records it for the
// name check (see Names.h): what kind of name, the text, and what must
// answer to it.
#include <string>
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/SceneId.h"

namespace engine {

struct DeclaredName {
    enum class Kind { child, scene_path, method, signal };
    using ClassOf = const ClassInfo& (*)();

    Kind kind = Kind::child;
    // The node path, method or signal.
    std::string text;
    // Child paths: the class whose nodes the path starts from.
    ClassOf owner = nullptr;
    // Child and scene paths: the class the node there must be (or derive from).
    ClassOf type = nullptr;
    // Child paths: every node of the owner class has it (else some one does).
    bool always = true;
    // Scene paths: the scenes whose root the path starts from.
    std::vector<SceneId> scenes;
    // Methods and signals: the classes expected to answer.
    std::vector<std::string> classes;
    // "file:line" of the declaration.
    std::string where;
};

}  // namespace engine
