#pragma once
// A scene as the game names it: the name of its root, which the rules test,
// and the file it is loaded from ("" for a name that no file carries).
#include <string_view>

namespace engine {

struct SceneId {
    std::string_view name;
    std::string_view path;

    constexpr SceneId(std::string_view root_name, std::string_view file)
        : name(root_name), path(file) {}
    // The usual case: the root carries its file's own name.
    explicit constexpr SceneId(std::string_view file)
        : SceneId(file.substr(file.rfind('/') + 1), file) {}
};

}  // namespace engine
