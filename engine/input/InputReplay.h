#pragma once
// Recorded touches played back into a tree, for tests and demos. A replay
// file has one event a line:
//   TICK down|move|up FINGER X Y
// with X and Y in canvas coordinates; # starts a comment that runs to the end
// of its line, blank lines are skipped and a leading UTF-8 byte-order mark
// is ignored. An event is delivered in the tick whose number is TICK (the
// first step is tick 1; tick 0 arrives with tick 1). Installed as a tree
// service, so it plays the same under any run loop.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/SceneTree.h"
#include "engine/core/TreeService.h"
#include "engine/input/TouchFeed.h"

namespace engine {

class InputReplay final : public TreeService {
public:
    struct Entry {
        uint64_t tick = 0;
        InputEvent::Kind kind = InputEvent::Kind::TouchDown;
        int finger = 0;
        Vec2 position;
    };

    // Null on a malformed line; `error` then names its line number and shows
    // the line with its invisible characters escaped.
    static std::optional<std::vector<Entry>> parse(std::string_view text, std::string& error);
    // Reads and queues a replay file; false with `error` when it is missing,
    // a folder, unreadable or malformed.
    static bool install(SceneTree& tree, const std::filesystem::path& file, std::string& error);
    void queue(SceneTree& tree, std::vector<Entry> entries);

    void after_physics(SceneTree& tree) override;
    size_t remaining() const { return entries_.size() - next_; }

private:
    // Pushes every entry due by `tick`; the tree delivers them at its next step.
    void push_due(uint64_t tick);

    std::vector<Entry> entries_;
    size_t next_ = 0;
    std::optional<TouchFeed> feed_;
};

}  // namespace engine
