#pragma once
// The training arena as the game holds it (the real player, HUD and dummy),
// with one Zezid summoned and ready: abilities are pressed on their HUD
// buttons, and every damage group that enters the dummy's two hurt boxes is
// written down with the box it touched.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/Node2D.h"
#include "game/fight_ui/DopButton.h"
#include "game/player/GGPlayer.h"
#include "game/state/General.h"
#include "tests/support/GameHarness.h"

namespace test {

struct Contact {
    std::string group;
    std::string box;  // "Enemy" (upper) or "EnemyNiz" (feet)
    bool operator==(const Contact&) const = default;
};

class AbilityStage {
public:
    AbilityStage();

    // Summons Zezid `number` with the player `distance` px left of the dummy
    // and facing it, lets the summon and the arena's warm-up settle, and
    // leaves the player hurt (so heals may fire).
    void ready_zezid(int64_t number, float distance = 150);
    // Puts the player `distance` px left of the dummy, facing it.
    void stand_before_dummy(float distance);
    // Slot 1 to 3 of the HUD (`TouchScreenButton3` to `5`).
    game::DopButton& button(int slot) const;
    void press(int slot) { button(slot)._on_DopButton_pressed(); }
    void release(int slot) { button(slot)._on_DopButton_released(); }

    game::GGPlayer& player() const;
    engine::Node2D& dummy() const;
    // The nodes under a scene-tree root, singletons and the current scene.
    size_t node_count();
    // Nodes under the current scene whose name contains `part`.
    size_t count(const std::string& part);
    // The contacts of one damage group with the box that reads it, so far.
    size_t contacts_of(const std::string& group, const std::string& box = "Enemy") const;

    // Each tick also keeps `most_nodes` up to date.
    void step(uint64_t ticks = 1);
    void seconds(double s) { step(engine::SceneTree::seconds_to_ticks(s)); }

    GameHarness h;
    game::General& g = *game::General::find(h.tree());
    std::vector<Contact> contacts;
    size_t most_nodes = 0;
};

}  // namespace test
