/*
 * Builds the real training arena and drives it for the ability tests. The constructor loads the
 * scene and hooks a listener to both hurt boxes of the dummy; ready_zezid then places the player
 * and summons, after which presses and steps add to contacts and most_nodes. The listeners hold
 * the stage's own address, so a stage must stay where it was built. Nodes are found by path on
 * each call, so the references returned hold only as long as the current scene.
 */
#include "tests/game/player/AbilityStage.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/Area.h"
#include "engine/scene/SceneLibrary.h"
#include "game/player/DamageGroup.h"
#include "game/state/SceneNames.h"
#include "tests/support/CallExisting.h"

namespace test {

namespace {

// Counts the node itself as well: a leaf gives 1, a parent of two leaves gives 3.
size_t nodes_under(const engine::Node& n) {
    size_t total = 1;
    for (size_t i = 0; i < n.child_count(); ++i) total += nodes_under(*n.child(i));
    return total;
}

// The starting node is not tested, and the search goes on below a match, so a match inside a match
// counts as two.
void count_named(const engine::Node& n, const std::string& part, size_t& total) {
    for (size_t i = 0; i < n.child_count(); ++i) {
        const engine::Node& c = *n.child(i);
        if (c.name().find(part) != std::string::npos) ++total;
        count_named(c, part, total);
    }
}

}  // namespace

AbilityStage::AbilityStage() {
    h.tree().set_current_scene(
        engine::SceneLibrary::instantiate(std::string(game::scenes::kTrainingArena.path)));
    h.step();
    const struct {
        const char* box;
        const char* path;
    } boxes[] = {{"Enemy", "YSorting/Enemy/Frame/HitBox"},
                 {"EnemyNiz", "YSorting/Enemy/Frame/NizokHitBox"}};
    for (const auto& b : boxes) {
        auto* area = h.node_as<engine::Area>(b.path);
        EXPECT_NE(area, nullptr) << b.path;
        // A missing box fails the test but does not stop the set-up, since a fatal gtest assertion
        // cannot be used in a constructor.
        if (!area) continue;
        const std::string box = b.box;
        // An area in two damage groups writes two contacts for a single touch. The box name is
        // captured by value because the listener outlives the loop.
        area->area_entered.connect(area, [this, box](engine::Node* other) {
            for (const game::DamageGroupInfo& d : game::damage_groups())
                if (other && other->is_in_group(d.name))
                    contacts.push_back({std::string(d.name), box});
        });
    }
}

// One tick of rightward velocity turns the player towards the dummy. That tick may also move the
// player, so the position is set a second time once the velocity is zero again.
void AbilityStage::stand_before_dummy(float distance) {
    const engine::Vec2 at = dummy().global_position() - engine::Vec2{distance, 0};
    player().set_global_position(at);
    g.velocity_player = {1, 0};
    step();
    g.velocity_player = {};
    player().set_global_position(at);
    step();
}

void AbilityStage::ready_zezid(int64_t number, float distance) {
    stand_before_dummy(distance);
    g.stand_number = number;
    g.stand_index_check();
    step();
    call_existing(&player(), "on_stand_activate");
    // The summon, its burst and the arena's particle warm-up all end within 2 s.
    seconds(2.0);
    g.heart_points = g.hp_max / 2;
    step();
}

// Nodes are counted after each single tick, because an effect can come and go within one longer
// step. Stepping h directly leaves most_nodes as it was.
void AbilityStage::step(uint64_t ticks) {
    for (uint64_t i = 0; i < ticks; ++i) {
        h.step();
        most_nodes = std::max(most_nodes, node_count());
    }
}

// Slot 1 is TouchScreenButton3, hence the 2 added. The result is dereferenced unchecked, so the
// slot must name a button that exists.
game::DopButton& AbilityStage::button(int slot) const {
    return *h.node_as<game::DopButton>("GUI/Right_Less/TouchScreenButton" +
                                       std::to_string(slot + 2));
}

game::GGPlayer& AbilityStage::player() const {
    return *h.node_as<game::GGPlayer>("YSorting/GGPlayer");
}

engine::Node2D& AbilityStage::dummy() const {
    return *h.node_as<engine::Node2D>("YSorting/Enemy");
}

size_t AbilityStage::node_count() {
    return nodes_under(*h.tree().root());
}

size_t AbilityStage::count(const std::string& part) {
    size_t total = 0;
    count_named(*h.tree().current_scene(), part, total);
    return total;
}

size_t AbilityStage::contacts_of(const std::string& group, const std::string& box) const {
    size_t n = 0;
    for (const Contact& c : contacts) n += c.group == group && c.box == box;
    return n;
}

}  // namespace test
