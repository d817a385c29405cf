#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/SceneTree.h"
#include "game/GameBoot.h"
#include "tests/game/state/StateTest.h"

namespace test {
namespace {

// Round n of a save loop: each round's file differs in size as well as
// content, so a torn mix of two rounds cannot pass for either.
void become(game::General& g, int64_t round) {
    g.money = round;
    g.quests.assign(size_t(round % 7),
                    Dict{{"ID", 2.1}, {"NAME", std::string(size_t(50 + round % 13), 'q')}});
}

class SaveInterrupt : public StateTest {
protected:
    SaveInterrupt() {
        h.step();
        for (size_t i = 0; i < g.items_inventory.size(); ++i)
            g.items_inventory[i] = {float(i % 31 + 1), 3};
        become(g, 0);
        g.save_save();
        g.wait_for_saves();
    }
    // The file on disk must be exactly what some round wrote.
    void expect_a_whole_save() {
        const std::string bytes = read_bytes(save_path());
        const VariantList values = decode_values(bytes);
        ASSERT_EQ(values.size(), kSavedValues);
        become(g, values[10].as_int());
        EXPECT_EQ(bytes, g.encode_save()) << "round " << values[10].as_int();
    }
};

// A child boots its own game on the same folder and saves in a loop through
// the writer thread; it is killed at a point that drifts from trial to trial.
// Whatever moment the kill hits, the file is the old or the new save.
TEST_F(SaveInterrupt, AKilledSaveLeavesTheOldOrTheNewFileWhole) {
    for (int trial = 0; trial < 16; ++trial) {
        SCOPED_TRACE(trial);
        int done[2];
        ASSERT_EQ(pipe(done), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(done[0]);
            engine::SceneTree tree;
            if (!game::boot(tree)) _exit(3);
            game::General& cg = *game::General::find(tree);
            for (size_t i = 0; i < cg.items_inventory.size(); ++i)
                cg.items_inventory[i] = {float(i % 31 + 1), 3};
            for (int64_t round = 1;; ++round) {
                become(cg, round);
                cg.save_save();
                // Every other round waits for the disk, the others overtake.
                if (round % 2) cg.wait_for_saves();
                const char c = 1;
                if (write(done[1], &c, 1) != 1) _exit(0);
            }
        }
        close(done[1]);
        // Let some saves complete first; the kill then lands mid-loop.
        for (int seen = 0; seen < 1 + trial * 3;) {
            char buf[64];
            const ssize_t n = read(done[0], buf, 1);
            ASSERT_GT(n, 0);
            seen += int(n);
        }
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        close(done[0]);
        EXPECT_TRUE(WIFSIGNALED(status));
        expect_a_whole_save();
    }
    become(g, 99);
    g.save_save();
    expect_a_whole_save();
    EXPECT_EQ(g.money, 99);
}

// A folder or a half-written file at a temporary's name (as a killed run or
// someone else left it) neither blocks the save nor is ever read, and the
// next run's first save clears the stale file away (never the folder).
TEST_F(SaveInterrupt, WhatStandsAtTheTemporaryNameNeitherBlocksTheSaveNorIsRead) {
    const auto dir = h.data_dir();
    const std::string before = read_bytes(save_path());
    const auto stale = dir / "GENERAL.save.tmp-1-0";
    std::filesystem::create_directories(dir / "GENERAL.save.tmp" / "inside");
    write_bytes(stale, before.substr(0, 100));
    become(g, 5);
    g.save_save();
    expect_a_whole_save();
    EXPECT_EQ(g.money, 5);

    g.money = 1;
    g.load_save();
    EXPECT_EQ(g.money, 5) << "the whole file is read, never a temporary";

    engine::SceneTree next_run;
    ASSERT_TRUE(game::boot(next_run));
    game::General& again = *game::General::find(next_run);
    EXPECT_EQ(again.money, 5);
    again.save_save();
    again.wait_for_saves();
    EXPECT_FALSE(std::filesystem::exists(stale));
    EXPECT_TRUE(std::filesystem::is_directory(dir / "GENERAL.save.tmp" / "inside"));
}

}  // namespace
}  // namespace test
