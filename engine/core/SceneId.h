#pragma once
// A scene as the game names it: the name of its root, which the rules test,
// and the file it is loaded from ("" for a name that no file carries).
#include <string_view>

namespace engine {

struct SceneId {
    std::string_view name;
    std::string_view path;
};

}  // namespace engine
