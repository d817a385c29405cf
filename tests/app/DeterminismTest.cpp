// One replay with one seed, run by the executable twice and once through the
// headless harness: the same end state (General's members and the save file)
// and the same last frame, byte for byte.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "engine/input/InputReplay.h"
#include "engine/io/TextFile.h"
#include "game/state/General.h"
#include "game/state/GeneralMembers.h"
#include "game/state/GeneralMusicPlayer.h"
#include "tests/support/GameHarness.h"
#include "tests/support/TempDir.h"

namespace test {
namespace {

// Goes both to the executable's --ticks and to the harness's step(), so the runs end on the same
// tick.
constexpr uint64_t kTicks = 600;
const std::filesystem::path kReplay =
    std::filesystem::path(TULVAR_TEST_ASSETS) / "input/to_training.txt";

struct EndState {
    // Only the harness fills in track; the executable's run leaves it empty, so expect_same() does
    // not compare it.
    std::string members, save, picture, track;
};

std::string bytes(const std::filesystem::path& file) {
    auto text = engine::read_text_file(file);
    // A missing file reads as empty text, and two empty texts would compare equal; this
    // expectation is what makes the test fail then.
    EXPECT_TRUE(text) << file << " was not written";
    return text.value_or("");
}

EndState by_executable(const std::filesystem::path& folder, uint64_t seed) {
    const auto data = folder / "data";
    // The command goes through a shell, so the quotes keep a path with spaces as one argument.
    auto quoted = [](const std::filesystem::path& p) { return "'" + p.string() + "'"; };
    const std::string command = quoted(TULVAR_EXECUTABLE) + " --seed " + std::to_string(seed) +
                                " --input " + quoted(kReplay) + " --ticks " +
                                std::to_string(kTicks) + " --screenshot " +
                                quoted(folder / "end.png") + " --dump-state " +
                                quoted(folder / "members.txt") + " --data-dir " + quoted(data);
    // std::system returns after the process has ended, so the files below are read once it has
    // finished with them.
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return {bytes(folder / "members.txt"), bytes(data / "GENERAL.save"), bytes(folder / "end.png"),
            ""};
}

EndState by_harness(const std::filesystem::path& folder, uint64_t seed) {
    GameHarness h({.seed = seed});
    std::string error;
    // The replay is installed before the first step, so its input can act from the first tick on.
    EXPECT_TRUE(engine::InputReplay::install(h.tree(), kReplay, error)) << error;
    h.step(kTicks);
    // The picture is written out and read back as a file, so the comparison is between encoded PNG
    // bytes on both sides.
    EXPECT_TRUE(h.screenshot().save((folder / "end.png").string()));
    auto& g = *game::General::find(h.tree());
    // The save file is read just below, so saves still under way have to finish first.
    g.wait_for_saves();
    return {game::GeneralMembers::text(g), bytes(h.data_dir() / "GENERAL.save"),
            bytes(folder / "end.png"), game::GeneralMusicPlayer::find(h.tree())->last_track()};
}

// The first member that differs, not two screens of tables.
std::string first_difference(const std::string& a, const std::string& b) {
    std::istringstream in_a(a), in_b(b);
    std::string line_a, line_b;
    while (true) {
        // Both texts advance before either result is tested, which keeps them on the same line
        // number. When "a, b" on two lines meets a lone "a", the second round reports "b" against
        // "(end)".
        const bool more_a = bool(std::getline(in_a, line_a));
        const bool more_b = bool(std::getline(in_b, line_b));
        if (!more_a && !more_b) return "";
        if (!more_a || !more_b || line_a != line_b)
            return "\n  " + (more_a ? line_a : "(end)") + "\n  " + (more_b ? line_b : "(end)");
    }
}

void expect_same(const EndState& a, const EndState& b, const char* which) {
    SCOPED_TRACE(which);
    EXPECT_EQ(first_difference(a.members, b.members), "") << "General's members differ";
    // Compared as a plain truth value so that a failure does not print whole binary files, as
    // EXPECT_EQ would.
    EXPECT_TRUE(a.save == b.save) << "the save files differ";
    EXPECT_TRUE(a.picture == b.picture) << "the last frames differ";
}

TEST(Determinism, OneReplayWithOneSeedEndsAlikeByteForByte) {
    TempDir dir;
    // Each run has a folder of its own, so no run can read or overwrite another's files.
    for (const char* run : {"first", "second", "harness", "other_seed"})
        std::filesystem::create_directories(dir.path() / run);
    const EndState first = by_executable(dir.path() / "first", 7);
    const EndState second = by_executable(dir.path() / "second", 7);
    const EndState harness = by_harness(dir.path() / "harness", 7);
    expect_same(first, second, "the executable run twice");
    // The second run needs no check against the harness, as it has already been held to the first.
    expect_same(first, harness, "the executable and the harness");
    // The seed reaches the run: another one plays another track.
    EXPECT_NE(by_harness(dir.path() / "other_seed", 8).track, harness.track);
}

}  // namespace
}  // namespace test
