/*
 * Checks the engine's dynamic value type: comparison, text form, copying, assignment from its own
 * contents, lenient reading and weak node references. Numbers compare across kinds, containers
 * belong to the value that holds them, and a reader asked for the wrong kind gives a zero value
 * instead of failing. The last test covers the random source, whose sequence is fixed by its seed.
 */
#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/Variant.h"
#include "engine/core/VariantCast.h"

namespace test {
namespace {

using engine::Dict;
using engine::Variant;
using engine::VariantList;

TEST(VariantValues, NumbersCompareByValueAndKeepTheirKind) {
    Variant two(2), two_real(2.0), quest(2.05);
    EXPECT_TRUE(two.is_int());
    EXPECT_TRUE(two_real.is_real());
    EXPECT_EQ(two, two_real);
    EXPECT_FALSE(two == quest);
    EXPECT_EQ(Variant(1200.0).to_string(), "1200");
    EXPECT_EQ(quest.to_string(), "2.05");
    // Text is not parsed for a comparison, so "2" and 2 stay different.
    EXPECT_FALSE(Variant("2") == two);
}

TEST(VariantValues, ContainersAreCopiedNotShared) {
    Dict rec{{"NAME", "Пельмени"}, {"COST", 100}};
    Variant a(rec);
    Variant b = a;
    // Changes only b's own dictionary; a still reads 100 below. If copies shared their storage, a
    // would read 5.
    b.dict()["COST"] = 5;
    EXPECT_EQ(a.as_dict().get("COST").as_int(), 100);
    EXPECT_EQ(rec.entries().front().first, "NAME");  // insertion order kept
    VariantList l{1, "x"};
    Variant lv(l);
    Variant lc = lv;
    lc.list().push_back(3);
    EXPECT_EQ(lv.as_list().size(), 2u);
}

TEST(VariantValues, AValueTakesAPartOfItself) {
    Variant record(Dict{{"INNER", Dict{{"COST", 7}}}, {"AT", engine::Vec2{1, 2}}});
    Variant walk = record;
    // The new value lives inside the dictionary that this assignment replaces. It has to be
    // secured before the old contents are released, or it would be read after its storage is gone.
    walk = walk.as_dict().get("INNER");
    walk = walk.as_dict().get("COST");
    EXPECT_EQ(walk, Variant(7));
    Variant list(VariantList{VariantList{3}, 4.5});
    list = list.as_list()[1];
    EXPECT_EQ(list, Variant(4.5));
    Variant moved = record;
    // The same hazard with a move: the source is an entry of the very value being overwritten.
    moved = std::move(moved.dict()["AT"]);
    EXPECT_EQ(moved.as_vec2(), (engine::Vec2{1, 2}));
    Variant source(VariantList{1});
    Variant taken = std::move(source);
    // Reading a moved-from value is deliberate here: it is promised to be nil, not merely in some
    // valid state.
    EXPECT_TRUE(source.is_nil());
    EXPECT_EQ(Variant(source), Variant());
    EXPECT_EQ(taken.as_list().size(), 1u);
}

TEST(VariantValues, LenientReadersGiveZeroForOtherKinds) {
    Variant s("text");
    EXPECT_EQ(s.as_int(), 0);
    EXPECT_EQ(s.as_vec2(), engine::Vec2{});
    EXPECT_TRUE(s.as_list().empty());
    // A list of two numbers does convert to a vector, unlike the text above, and integers and
    // reals may be mixed in it.
    EXPECT_EQ(Variant(VariantList{3, 4.5}).as_vec2(), (engine::Vec2{3, 4.5f}));
    EXPECT_FALSE(Variant().truthy());
    EXPECT_FALSE(Variant("").truthy());
    // Would come out false if truth were tested after cutting the number down to an integer.
    EXPECT_TRUE(Variant(0.1).truthy());
}

TEST(VariantValues, NodesTravelAsWeakReferences) {
    auto n = std::make_unique<engine::Node>("Knife");
    Variant v(n.get());
    Variant copy = v;
    EXPECT_TRUE(v.is_object());
    EXPECT_EQ(copy.as_node(), n.get());
    EXPECT_EQ(engine::from_variant<engine::Node*>(copy), n.get());
    // Neither value keeps the node alive. Both copies hold a weak reference, which reads as null
    // and false from here on.
    n.reset();
    EXPECT_EQ(copy.as_node(), nullptr);
    EXPECT_FALSE(copy.truthy());
    // A null pointer gives a nil value, not an object value with nothing in it. The cast picks the
    // node constructor, which a bare nullptr would not name.
    EXPECT_EQ(Variant(static_cast<engine::Node*>(nullptr)).type(), Variant::Type::Nil);
}

TEST(RandomSource, SeededSequencesRepeatAndStayInRange) {
    engine::Random a(99), b(99);
    // Both sources must make the same calls in the same order, since each call moves the sequence
    // on. The integer range includes both ends; the real one leaves out 1.0.
    for (int i = 0; i < 1000; ++i) {
        int64_t x = a.randi_range(1, 3);
        EXPECT_EQ(x, b.randi_range(1, 3));
        EXPECT_GE(x, 1);
        EXPECT_LE(x, 3);
        double r = a.randf();
        EXPECT_EQ(r, b.randf());
        EXPECT_GE(r, 0.0);
        EXPECT_LT(r, 1.0);
    }
}

}  // namespace
}  // namespace test
