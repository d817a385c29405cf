#pragma once
// A node that keeps every input event it is given, with the tick it came in.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/SceneTree.h"

namespace test {

class EventLog final : public engine::Node {
public:
    struct Seen {
        uint64_t tick;
        engine::InputEvent event;
    };
    using Node::Node;
    void input(const engine::InputEvent& e) override { seen.push_back({tree()->ticks(), e}); }
    // "down 0 (10,20)" and so on, for readable comparisons.
    std::vector<std::string> lines() const {
        static const char* kNames[] = {"down", "move", "up", "text", "backspace", "submit"};
        std::vector<std::string> out;
        for (const Seen& s : seen) {
            const auto& e = s.event;
            std::string line = kNames[int(e.kind)];
            if (e.is_touch())
                line += " " + std::to_string(e.finger) + " (" + std::to_string(int(e.position.x)) +
                        "," + std::to_string(int(e.position.y)) + ")";
            if (!e.text.empty()) line += " " + e.text;
            out.push_back(line);
        }
        return out;
    }
    std::vector<Seen> seen;
};

}  // namespace test
