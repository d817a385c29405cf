/*
 * Writes damaged versions of one real save over the save file and checks that General loads each
 * of them into members the game can run on. A fixed random seed drives the damage, and one General
 * lives through all rounds, so state left by one file carries into the next. After each load the
 * game steps, saves and reloads, and must then encode exactly the bytes it saved.
 */
#include <cmath>
#include <random>

#include "tests/game/state/StateTest.h"

namespace test {
namespace {

// A value of a random kind, sometimes nested, sometimes not finite.
Variant random_value(std::mt19937& rng, int depth = 0) {
    // Containers are cases 7 to 9, so at depth 2 the modulus of 7 leaves only plain values and the
    // recursion ends. A list at depth 0 can hold a list at depth 1, whose elements are all plain.
    switch (rng() % (depth < 2 ? 10 : 7)) {
        case 0:
            return {};
        case 1:
            return bool(rng() % 2);
        case 2:  // now and then far beyond any sane count
            // Two draws in three give a difference within 32 bits of magnitude; the third fills
            // all 64 bits, sign included.
            return rng() % 3 ? int64_t(rng()) - int64_t(rng())
                             : int64_t(uint64_t(rng()) << 32 | rng());
        case 3:
            return std::ldexp(double(rng()), int(rng() % 80) - 40);
        case 4:
            return rng() % 4 ? Variant("day") : Variant(std::nan(""));
        case 5:
            return Vec2{float(rng() % 40), rng() % 5 ? float(rng() % 9) : INFINITY};
        case 6:
            return engine::Vec3{1, 2, 3};
        case 7: {
            VariantList l;
            // The test comes before the decrement, so the unsigned counter stops at zero and an
            // empty list is possible.
            for (size_t n = rng() % 12; n-- > 0;) l.push_back(random_value(rng, depth + 1));
            return l;
        }
        case 8:
            return Dict{{"ID", random_value(rng, depth + 1)}, {"X", random_value(rng, depth + 1)}};
        default:
            return VariantList{Dict{{"NAME", "q"}}, random_value(rng, depth + 1)};
    }
}

// Cuts, flips bits, makes noise or writes well-formed values, each equally often. The seed must
// not be empty, because its size is used as a modulus.
std::string mutate(const std::string& seed, std::mt19937& rng) {
    switch (rng() % 4) {
        case 0:
            return seed.substr(0, rng() % seed.size());
        case 1: {
            std::string s = seed;
            // Flips may hit the same bit twice and cancel out, so an undamaged file can come back
            // too.
            for (size_t flips = 1 + rng() % 8; flips-- > 0;)
                s[rng() % s.size()] ^= char(1u << (rng() % 8));
            return s;
        }
        case 2: {
            std::string s(rng() % 600, '\0');
            for (char& c : s) c = char(rng());
            return s;
        }
        default: {
            engine::ValueWriter w;
            // The count is right and each value decodes, so only the kinds and ranges are wrong.
            for (size_t i = 0; i < kSavedValues; ++i) w.write(random_value(rng));
            return w.take();
        }
    }
}

void expect_members_in_kind(const game::General& g) {
    EXPECT_TRUE(g.is_saves_load);
    EXPECT_EQ(g.acvivements.size(), 41u);
    EXPECT_EQ(g.completed_acvivements.size(), 41u);
    EXPECT_GE(g.items_inventory.size(), 72u);
    for (const Vec2& s : g.items_inventory)
        EXPECT_TRUE(std::isfinite(s.x) && std::isfinite(s.y) && s.x >= 0);
    EXPECT_GE(g.equip_inventory.size(), 6u);
    for (const Dict& q : g.quests) EXPECT_TRUE(q.get("ID").is_number());
    for (const Variant& id : g.complete_quests) EXPECT_TRUE(id.is_number());
    EXPECT_GE(g.count_slots, 0);
    EXPECT_LE(g.count_slots, 1000);
    for (double r : {g.hp_max, g.truly_hp_max, g.camera_speed, g.db_music, g.db_sfx,
                     g.day_night_animation_second})
        EXPECT_TRUE(std::isfinite(r));
    EXPECT_TRUE(std::isfinite(g.camera_scale.x) && std::isfinite(g.camera_scale.y));
}

using SaveFuzz = StateTest;

TEST_F(SaveFuzz, DamagedFilesNeverCrashAndTheGameSavesAWholeFileAfter) {
    h.step();
    g.add_item(6, 9, false);
    g.add_item(10, 2, false);
    g.quests = {Dict{{"ID", 2.1}, {"NAME", "nails"}, {"TREBOVANIA", VariantList{Vec2{11, 5}}}}};
    g.complete_quests = {Variant(2), Variant(2.05)};
    g.activate_codes = {"falwip"};
    g.stand_number = 5;
    g.count_slots = 4;
    h.step();
    g.save_save();
    // save_path() waits for the pending write, so the seed is the complete file.
    const std::string seed = read_bytes(save_path());

    std::mt19937 rng(20261231);
    for (int i = 0; i < 3000; ++i) {
        SCOPED_TRACE("file " + std::to_string(i));
        write_bytes(save_path(), mutate(seed, rng));
        g.load_save();
        expect_members_in_kind(g);
        h.step();
        // Below one level, so the reload's repair changes nothing: what was
        // saved must then load back to the very same bytes, which also means
        // no value of it was missing.
        g.expirience_points %= 10;
        g.save_save();
        const std::string saved = read_bytes(save_path());
        g.load_save();
        ASSERT_EQ(g.encode_save(), saved);
        // The EXPECT checks in the helper don't end the loop by themselves; this stops at the
        // first bad file.
        if (HasFailure()) break;
    }
}

}  // namespace
}  // namespace test
