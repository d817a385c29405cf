#pragma once
// A stand-in for the player or the enemy at its fixed path: it notes, every
// tick, whether it is held frozen and whether a scene change is under way.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/ClassBuilder.h"
#include "engine/render/Node2D.h"

namespace test {

class BlockRecorder final : public engine::Node2D {
    ENGINE_CLASS(BlockRecorder, engine::Node2D)
public:
    struct Entry {
        uint64_t tick;
        std::string who;  // the scene's root name and the recorder's name
        bool held;        // player_block_all for the player, enemy_block_all for the enemy
        bool changing;
    };
    static std::vector<Entry>& log();

    void physics_process(double delta) override;
};

}  // namespace test
