/*
 * Feeds argument lists to the command line parser and checks both outcomes: a filled set of
 * options, or no value together with an error text.
 */
#include <gtest/gtest.h>

#include "engine/app/AppOptions.h"

namespace test {
namespace {

using engine::AppOptions;

TEST(CommandLine, ReadsEveryFlag) {
    std::string error;
    auto o = AppOptions::parse(
        {"--headless", "--ticks", "600", "--data-dir", "/tmp/d", "--seed", "9", "--input", "in.txt",
         "--screenshot", "out.png", "--dump-state", "end.txt"},
        error);
    // Fatal on purpose: the lines below dereference the optional.
    ASSERT_TRUE(o.has_value()) << error;
    EXPECT_TRUE(o->headless);
    EXPECT_EQ(o->ticks, 600u);
    EXPECT_EQ(o->data_dir, "/tmp/d");
    EXPECT_EQ(o->seed, 9u);
    EXPECT_EQ(o->input_file, "in.txt");
    EXPECT_EQ(o->screenshot_file, "out.png");
    EXPECT_EQ(o->state_file, "end.txt");
}

TEST(CommandLine, RefusesUnknownFlagsAndBadValues) {
    // Covers an unknown flag, flags whose value is absent, a negative count, trailing letters
    // after digits and an empty number.
    const std::vector<std::vector<std::string>> bad = {
        {"--fly"},      {"--ticks"},    {"--ticks", "-5"}, {"--ticks", "12x"},
        {"--seed", ""}, {"--data-dir"}, {"--dump-state"},
    };
    for (const auto& args : bad) {
        std::string error;
        EXPECT_FALSE(AppOptions::parse(args, error).has_value()) << args[0];
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
}  // namespace test
