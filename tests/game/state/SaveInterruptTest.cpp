#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/io/AtomicFile.h"
#include "tests/game/state/StateTest.h"

namespace test {
namespace {

class SaveInterrupt : public StateTest {
protected:
    SaveInterrupt() {
        h.step();
        for (size_t i = 0; i < g.items_inventory.size(); ++i)
            g.items_inventory[i] = {float(i % 31 + 1), 3};
        become(0);
        g.save_save();
    }
    // Round n of the save loop: each round's file differs in size as well as
    // content, so a torn mix of two rounds cannot pass for either.
    void become(int64_t round) {
        g.money = round;
        g.quests.assign(size_t(round % 7),
                        Dict{{"ID", 2.1}, {"NAME", std::string(size_t(50 + round % 13), 'q')}});
    }
    // The file on disk must be exactly what some round wrote.
    void expect_a_whole_save() {
        const std::string bytes = read_bytes(save_path());
        const VariantList values = decode_values(bytes);
        ASSERT_EQ(values.size(), kSavedValues);
        become(values[10].as_int());
        EXPECT_EQ(bytes, g.encode_save()) << "round " << values[10].as_int();
    }
};

// A child saves in a loop and is killed at a point that drifts from trial to
// trial; whatever moment the kill hits, the file is the old or the new save.
TEST_F(SaveInterrupt, AKilledSaveLeavesTheOldOrTheNewFileWhole) {
    for (int trial = 0; trial < 16; ++trial) {
        SCOPED_TRACE(trial);
        int done[2];
        ASSERT_EQ(pipe(done), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(done[0]);
            for (int64_t round = 1;; ++round) {
                become(round);
                g.save_save();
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
    become(99);
    g.save_save();
    expect_a_whole_save();
    EXPECT_EQ(g.money, 99);
}

TEST_F(SaveInterrupt, AFailedWriteKeepsTheLastGoodFileAndTheNextSaveCatchesUp) {
    const auto tmp = engine::AtomicFile::temp_for(save_path());
    const std::string before = read_bytes(save_path());
    std::filesystem::create_directory(tmp);  // the temporary cannot be written
    become(5);
    g.save_save();
    EXPECT_EQ(read_bytes(save_path()), before);
    std::filesystem::remove(tmp);

    write_bytes(tmp, before.substr(0, 100));  // left half-written by a killed save
    g.money = 1;
    g.load_save();
    EXPECT_EQ(g.money, 0) << "the whole file is read, never the temporary";
    become(6);
    g.save_save();
    expect_a_whole_save();
    EXPECT_EQ(g.money, 6);
    EXPECT_FALSE(std::filesystem::exists(tmp));
}

}  // namespace
}  // namespace test
