// The floating symbol: its look and sound by type, the lean the foresight
// gives it by the side of the player it stands on, and its end.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/AnimationPlayer.h"
#include "engine/audio/AudioStreamPlayer.h"
#include "engine/scene/SceneLibrary.h"
#include "game/player/abilities/ZezidFacts.h"
#include "game/player/effects/BarrageSimvol.h"
#include "tests/game/player/PlayerFixture.h"

namespace test {
namespace {

// The symbols are checked in two ways: placed by hand with chosen values, and left behind by a
// summoned Zezid under foresight. add_symbol sets type, position and tilt before the node joins
// the tree, so the symbol has them from its first moment there. The tree owns the symbol
// afterwards; the returned pointer is borrowed and ends when the symbol removes itself, about a
// second later.
game::BarrageSimvol* add_symbol(Arena& a, int64_t type, Vec2 at, float degrees) {
    auto made = engine::SceneLibrary::instantiate("Scenes/BarrageSimvol");
    auto* symbol = dynamic_cast<game::BarrageSimvol*>(made.get());
    EXPECT_NE(symbol, nullptr);
    if (!symbol) return nullptr;
    symbol->type = type;
    symbol->set_position(at);
    symbol->set_rotation_degrees(degrees);
    a.h.node("YSorting")->add_child(std::move(made));
    return symbol;
}

// Under foresight the side decides the lean, not the creator's tilt: the type 5 row is given 0 at
// 30 px to the right and still ends at -15. Without foresight the given tilt stays, as 15 does at
// 40 px to the right.
TEST(BarrageSimvol, ItsTypeGivesItsLookAndTheForesightItsLean) {
    const struct {
        int64_t type;
        bool foresight;
        float dx;     // from the player
        float given;  // the creator's tilt
        float tilt;
        int frame;
        const char* colour;
        bool sounds;
    } rows[] = {
        {4, false, 40, 15, 15, 3, "Blue", true},   {4, false, -40, -15, -15, 3, "Blue", true},
        {4, true, 40, 15, -15, 3, "Blue", true},   {4, true, -40, -15, 15, 3, "Blue", true},
        {5, true, 30, 0, -15, 1, "Purple", false}, {5, false, 30, 0, 0, 1, "Purple", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << "type " << row.type
                                        << (row.foresight ? " foresight" : "") << " dx " << row.dx);
        Arena a;
        // The foresight is set before the symbol is added, because the tilt is read straight
        // after, without a tick between.
        a.g.sorvane_enabled = row.foresight;
        game::BarrageSimvol* s =
            add_symbol(a, row.type, a.g.player_pos + Vec2{row.dx, -55}, row.given);
        ASSERT_NE(s, nullptr);
        EXPECT_NEAR(s->rotation_degrees(), row.tilt, 1e-3);
        EXPECT_EQ(s->frame, row.frame);
        EXPECT_EQ(s->get_node_as<engine::AnimationPlayer>("Colour")->current_animation(),
                  row.colour);
        EXPECT_EQ(s->get_node_as<engine::AudioStreamPlayer>("Sound")->is_playing(), row.sounds);
        a.seconds(1.1);
        // The symbol is looked up by name here, since s no longer points to a live node once the
        // symbol has gone.
        EXPECT_EQ(a.h.node("YSorting")->get_node("BarrageSimvol"), nullptr);
    }
}

TEST(BarrageSimvol, ZezidTwosForesightLeavesPurpleSymbolsLeaningAwayFromThePlayer) {
    Arena a;
    a.summon(game::zezid::Ombrisk);
    a.g.sorvane_enabled = true;
    // 0.35 s is 21 ticks, long enough for one symbol to appear.
    a.seconds(0.35);
    engine::Node* ysort = a.h.node("YSorting");
    int seen = 0;
    for (size_t i = 0; i < ysort->child_count(); ++i) {
        auto* s = dynamic_cast<game::BarrageSimvol*>(ysort->child(i));
        if (!s) continue;
        ++seen;
        EXPECT_EQ(s->type, 5);
        // The test does not choose the side, so it takes the expected lean from where the symbol
        // stands: -15 on the right, 15 on the left.
        const bool right = s->global_position().x > a.g.player_pos.x;
        EXPECT_NEAR(s->rotation_degrees(), right ? -15 : 15, 1e-3);
        EXPECT_LE(std::abs(s->global_position().x - a.g.player_pos.x), 37);
    }
    // The count also keeps the test from passing on an empty loop.
    EXPECT_EQ(seen, 1);
}

}  // namespace
}  // namespace test
