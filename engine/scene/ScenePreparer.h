#pragma once
// Works out the builds of all the scene files ahead of their first use, one
// file a call, so that no first instance of a scene (a blast, a damage number,
// an arena) reads and parses its file in the middle of play. The window loop
// calls it in the spare time before a tick is due, from its first frame on.
#include <optional>
#include <string>
#include <vector>

namespace engine {

class ScenePreparer final {
public:
    // Prepares the next scene file whose build is not known yet (listing them
    // at the first call); false once none is left.
    bool step();

private:
    std::optional<std::vector<std::string>> paths_;
    size_t next_ = 0;
};

}  // namespace engine
