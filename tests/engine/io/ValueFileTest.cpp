/*
 * Writes values to bytes with ValueWriter and reads them back one at a time with ValueReader,
 * whole, cut short and damaged. The values simply follow one another, and next() answers the end,
 * a cut and damage alike with an empty optional; damaged() tells damage from a plain end.
 * Hand-made bytes try what the reader refuses, and oversized values show that the writer puts nil
 * in their place, so that what follows can still be read. The last test covers FileRead, which
 * fetches the bytes from disk before a reader gets them.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Node.h"
#include "engine/io/FileRead.h"
#include "engine/io/ValueFormat.h"
#include "engine/io/ValueReader.h"
#include "engine/io/ValueWriter.h"
#include "tests/support/TempDir.h"

namespace test {
namespace {

using engine::Dict;
using engine::ValueReader;
using engine::ValueWriter;
using engine::Variant;
using engine::VariantList;

// One value of every kind, nested, as a save file holds them.
VariantList sample() {
    // The order counts: the round trip test looks up the mixed list as element 8. The integer is
    // too large for 32 bits and the text is not ASCII, so narrowing or a wrong byte length would
    // show.
    return {Variant(),
            Variant(true),
            Variant(int64_t(-9000000000LL)),
            Variant(2.05),
            Variant("Стрела 4 Части"),
            Variant(engine::Vec2{7, 10}),
            Variant(engine::Vec3{26, 1, 30}),
            Variant(engine::Color{0.5f, 1, 0, 1}),
            Variant(VariantList{Variant(2), Variant(2.05), Variant(VariantList{})}),
            Variant(Dict{
                {"ID", 3.3}, {"NAME", "quest"}, {"REWARD", VariantList{engine::Vec2{11, 1}}}})};
}

std::string encode(const VariantList& values) {
    ValueWriter w;
    for (const auto& v : values) w.write(v);
    return w.take();
}

// Stops at the first missing value, so the result alone does not tell a clean end from damage.
VariantList decode_all(std::string bytes) {
    ValueReader r(std::move(bytes));
    VariantList out;
    while (auto v = r.next()) out.push_back(*v);
    return out;
}

TEST(ValueFile, EveryKindRoundTripsAndKeepsIntegersApartFromReals) {
    VariantList back = decode_all(encode(sample()));
    ASSERT_EQ(back.size(), sample().size());
    for (size_t i = 0; i < back.size(); ++i) {
        // Types are compared apart from the values, so an integer that came back as an equal real
        // fails here whatever == makes of the two.
        EXPECT_EQ(back[i].type(), sample()[i].type()) << i;
        EXPECT_EQ(back[i], sample()[i]) << i;
    }
    const VariantList& ids = back[8].as_list();
    EXPECT_TRUE(ids[0].is_int());
    EXPECT_TRUE(ids[1].is_real());
    EXPECT_EQ(ids[1].as_real(), 2.05);  // 64-bit: no rounding through a float
}

TEST(ValueFile, ReadingPastTheEndGivesMissingNotFailure) {
    ValueReader r(encode({Variant(1)}));
    EXPECT_EQ(r.next(), Variant(1));
    // Asking again after the end keeps giving the same answer.
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(r.next().has_value());
    EXPECT_FALSE(r.damaged());
    EXPECT_FALSE(ValueReader(std::string()).next().has_value());
}

// A file cut anywhere keeps every value that ended before the cut, and the
// value the cut went through reads as missing.
TEST(ValueFile, ACutAnywhereKeepsTheWholeValuesBeforeIt) {
    const VariantList values = sample();
    std::vector<size_t> ends;
    std::string bytes;
    for (const auto& v : values) {
        // A fresh writer for each value gives its exact length, so ends[i] is the offset just past
        // value i.
        ValueWriter w;
        w.write(v);
        bytes += w.bytes();
        ends.push_back(bytes.size());
    }
    // Runs from the empty file up to and including the uncut one.
    for (size_t cut = 0; cut <= bytes.size(); ++cut) {
        VariantList back = decode_all(bytes.substr(0, cut));
        // Counts the values that end at or before the cut. If the ends were 3, 8 and 12, a cut at
        // 8 would keep two values and a cut at 7 only one.
        size_t whole = 0;
        while (whole < ends.size() && ends[whole] <= cut) ++whole;
        ASSERT_EQ(back.size(), whole) << "cut at " << cut;
        for (size_t i = 0; i < whole; ++i) EXPECT_EQ(back[i], values[i]);
    }
}

TEST(ValueFile, DamageEndsTheReadingAndKeepsWhatCameBefore) {
    namespace vf = engine::value_format;
    // Lowest byte first, as the format stores its counts: 1000 is 0x3E8 and becomes E8 03 00 00.
    auto u32 = [](uint32_t v) {
        return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
    };
    std::string deep;
    // The <= makes kMaxDepth + 1 lists of one element each, a single level more than the reader
    // takes.
    for (int i = 0; i <= vf::kMaxDepth; ++i) deep += char(vf::kList) + u32(1);
    deep += char(vf::kNil);
    // Each entry breaks one rule. In the text cases C3 opens a two-byte character that 28 cannot
    // continue, and C0 AF spells "/" in two bytes where UTF-8 allows only one.
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"unknown tag", std::string(1, char(0x7F))},
        {"bool that is neither 0 nor 1", std::string{char(vf::kBool), 2}},
        {"text longer than the file", char(vf::kText) + u32(1000) + "abc"},
        {"text that is not UTF-8", char(vf::kText) + u32(2) + "\xC3\x28"},
        {"overlong UTF-8", char(vf::kText) + u32(2) + "\xC0\xAF"},
        {"list claiming four billion elements", char(vf::kList) + u32(0xFFFFFFFF)},
        {"dictionary over the entry cap", char(vf::kDict) + u32(vf::kMaxDictEntries + 1)},
        {"nesting past the depth limit", deep},
    };
    const std::string good = encode({Variant(5)});
    for (const Case& c : cases) {
        // A good value stands on both sides: the first has to be read, the last must not be, since
        // after damage there is no telling where a value begins.
        ValueReader r(good + c.bytes + good);
        EXPECT_EQ(r.next(), Variant(5)) << c.what;
        EXPECT_FALSE(r.next().has_value()) << c.what;
        EXPECT_FALSE(r.next().has_value()) << c.what << ": nothing after the damage";
        EXPECT_TRUE(r.damaged()) << c.what;
    }
}

// Too deep, too large, or a node (which means nothing to another run): nil.
TEST(ValueFile, WhatTheReaderWouldRefuseIsWrittenAsNilSoTheRestSurvives) {
    engine::Node node("Player");
    Variant deep = VariantList{};
    // Wraps well past the limit, around an empty list. Were nothing cut off, the walk below would
    // end at that list and not at nil.
    for (int i = 0; i < engine::value_format::kMaxDepth + 3; ++i) deep = VariantList{deep};
    Dict big;
    // The <= adds one entry more than the cap, each under a key of its own.
    for (uint32_t i = 0; i <= engine::value_format::kMaxDictEntries; ++i)
        big.set(std::to_string(i), int64_t(i));
    VariantList back = decode_all(encode({deep, Variant(big), Variant(&node), Variant("after")}));
    ASSERT_EQ(back.size(), 4u);
    // Walks down through first elements and counts the lists passed. Only the part below the limit
    // turned to nil; the kMaxDepth lists around it survived.
    const Variant* v = &back[0];
    int depth = 0;
    while (v->is_list() && !v->as_list().empty()) {
        v = &v->as_list()[0];
        ++depth;
    }
    EXPECT_TRUE(v->is_nil());
    EXPECT_EQ(depth, engine::value_format::kMaxDepth);
    EXPECT_TRUE(back[1].is_nil());
    EXPECT_TRUE(back[2].is_nil());
    EXPECT_EQ(back[3], Variant("after"));
}

// Only an absent file is missing; a file that is there but cannot be read
// whole (too large, not a regular file) is unreadable, never read in part.
TEST(ValueFile, AFileIsReadWholeOrTellsWhyNot) {
    using engine::FileRead;
    TempDir dir;
    const auto path = dir.path() / "values.bin";
    const std::string bytes = encode({Variant("first"), Variant("second")});
    {
        // The inner block closes the stream, so the bytes are in the file before it is read.
        std::ofstream out(path, std::ios::binary);
        out << bytes;
    }
    // A limit equal to the file's size still reads it; one byte less, below, is refused.
    FileRead all = FileRead::of(path, bytes.size());
    ASSERT_EQ(all.status, FileRead::Status::Read);
    ValueReader reader(all.bytes);
    EXPECT_EQ(reader.next(), Variant("first"));
    EXPECT_EQ(reader.next(), Variant("second"));

    FileRead over = FileRead::of(path, bytes.size() - 1);
    EXPECT_EQ(over.status, FileRead::Status::Unreadable);
    EXPECT_NE(over.error.find("larger than"), std::string::npos) << over.error;
    // A folder exists, so it must come out as unreadable and not as missing.
    EXPECT_EQ(FileRead::of(dir.path(), 1 << 20).status, FileRead::Status::Unreadable);
    std::filesystem::remove(path);
    EXPECT_EQ(FileRead::of(path, 1 << 20).status, FileRead::Status::Missing);
}

}  // namespace
}  // namespace test
