// Replay files: what parses, what is refused (naming its line), and when each event lands.
#include <gtest/gtest.h>

#include "engine/input/InputReplay.h"
#include "tests/engine/input/EventLog.h"
#include "tests/support/GameHarness.h"
#include "tests/support/TempDir.h"

#include <fstream>

namespace test {
namespace {

using engine::InputReplay;

TEST(InputReplayParse, RefusesMalformedLinesByNumber) {
    const std::pair<const char*, const char*> cases[] = {
        {"1 down 0 10 20\n2 tap 0 10 20\n", "line 2:"},
        {"# header\n\n5 up 0 10\n", "line 3:"},
        {"x down 0 1 2\n", "line 1:"},
        {"1 down -1 1 2\n", "line 1:"},
        {"1 down 0 1 2 3\n", "line 1:"},
        {"1 move 0 1 y\n", "line 1:"},
    };
    for (const auto& [text, line] : cases) {
        std::string error;
        EXPECT_FALSE(InputReplay::parse(text, error)) << text;
        // rfind with position 0 matches only at the very start, so the message has to begin with
        // the line number.
        EXPECT_EQ(error.rfind(line, 0), 0u) << error;
    }
}

TEST(InputReplayParse, ShowsTheLineWithItsInvisibleCharactersEscaped) {
    // Some literals are split after a hex escape because such an escape takes in every hex digit
    // that follows; \xBF directly before 2 would be read as one longer escape.
    const std::pair<const char*, const char*> cases[] = {
        {"1 down 0 10 20\n\xEF\xBB\xBF"
         "2 up 0 10 20\n",
         "got \"\\u{FEFF}2 up 0 10 20\""},
        {"1 down\xC2\xA0"
         "0 10 20\n",
         "got \"1 down\\u{00A0}0 10 20\""},
        {"1 down 0 10\x01 20\n", "got \"1 down 0 10\\x01 20\""},
        {"1 do\xE2\x80\x8Bwn 0 10 20\n", "got \"1 do\\u{200B}wn 0 10 20\""},
        {"1 down 0 \xFF 20\n", "got \"1 down 0 \\xFF 20\""},
        {"1 \"down\" 0 1\t2\r\r\n", "got \"1 \\\"down\\\" 0 1\\t2\\r\""},
        {"1 ходи 0 1 2\n", "got \"1 ходи 0 1 2\""},
    };
    for (const auto& [text, shown] : cases) {
        std::string error;
        EXPECT_FALSE(InputReplay::parse(text, error)) << text;
        EXPECT_NE(error.find(shown), std::string::npos) << error;
    }
}

TEST(InputReplayParse, SkipsCommentsAndBlankLinesAndOrdersByTick) {
    std::string error;
    // Packs the tolerated forms into one text: a byte-order mark at the very start, a line of
    // spaces, a CRLF ending, and a comment with no space before it. The later tick is written
    // first, so the order checked below comes from sorting.
    auto entries = InputReplay::parse(
        "\xEF\xBB\xBF# a tap, saved with a byte-order mark\n\n  \n3 up 1 10.5 20 # lift\r\n"
        "2 down 1 10 20#press\n",
        error);
    ASSERT_TRUE(entries) << error;
    ASSERT_EQ(entries->size(), 2u);
    EXPECT_EQ((*entries)[0].tick, 2u);
    EXPECT_EQ((*entries)[1].kind, engine::InputEvent::Kind::TouchUp);
    EXPECT_EQ((*entries)[1].position, engine::Vec2(10.5f, 20));
}

TEST(InputReplayRun, EachEventArrivesInItsTick) {
    TempDir dir;
    const auto file = dir.path() / "touches.txt";
    // The temporary stream is closed at the end of this statement, so the file is fully written
    // before install reads it.
    std::ofstream(file) << "0 down 0 10 10\n3 move 0 15 12\n3 down 1 600 300\n5 up 0 15 12\n";
    engine::SceneTree tree;
    auto* log = tree.set_current_scene(std::make_unique<EventLog>("Log"))->ref<EventLog>().get();
    std::string error;
    ASSERT_TRUE(InputReplay::install(tree, file, error)) << error;
    for (int i = 0; i < 6; ++i) tree.step();
    ASSERT_EQ(log->seen.size(), 4u);
    // The first step is tick 1, so the event written for tick 0 arrives there. The others arrive
    // in the tick they name, and the two for tick 3 keep their file order.
    const uint64_t ticks[] = {1, 3, 3, 5};
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(log->seen[i].tick, ticks[i]) << i;
    // The replay works out the movement from the finger's last position: (15,12) minus (10,10) is
    // (5,2).
    EXPECT_EQ(log->seen[1].event.relative, engine::Vec2(5, 2));
    EXPECT_FALSE(InputReplay::install(tree, dir.path() / "missing.txt", error));
    EXPECT_NE(error.find("no input file"), std::string::npos) << error;
    EXPECT_FALSE(InputReplay::install(tree, dir.path(), error)) << "a folder is no replay";
    EXPECT_NE(error.find("is a folder"), std::string::npos) << error;
}

TEST(HarnessTouches, TapHoldAndDragStepTheTree) {
    GameHarness h(GameHarness::Options{.boot = false});
    auto* log =
        h.tree().set_current_scene(std::make_unique<EventLog>("Log"))->ref<EventLog>().get();
    h.tap(10, 20);
    h.hold(30, 40, 10, 1);
    h.drag({0, 0}, {40, 20}, 4, 2);
    // The tap takes 2 ticks, the hold 10 plus 1, and the drag 4 moves plus 2, which makes 19.
    EXPECT_EQ(h.tree().ticks(), 2u + 11u + 6u);
    // The drag is cut into 4 equal moves of (10,5), and the last lands exactly on the end point
    // before the finger lifts.
    EXPECT_EQ(log->lines(), (std::vector<std::string>{
                                "down 0 (10,20)", "up 0 (10,20)", "down 1 (30,40)", "up 1 (30,40)",
                                "down 2 (0,0)", "move 2 (10,5)", "move 2 (20,10)", "move 2 (30,15)",
                                "move 2 (40,20)", "up 2 (40,20)"}));
    // Entries 2 and 3 are the hold's press and release, so the finger stays down for the 10 ticks
    // asked for.
    EXPECT_EQ(log->seen[3].tick - log->seen[2].tick, 10u);
}

}  // namespace
}  // namespace test
