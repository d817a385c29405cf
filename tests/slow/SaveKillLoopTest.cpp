// A child process plays on the test's data folder and is killed just before
// its n-th file operation, for every n in turn, over and over: during the
// first start, during the repair of a damaged save and during periodic saves
// through the writer thread. Every kill must leave the file as it was before
// the run, byte for byte, or a save that loads whole.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/SceneTree.h"
#include "engine/io/AtomicFile.h"
#include "game/GameBoot.h"
#include "tests/game/state/StateTest.h"
#include "tests/support/FaultyFileSystem.h"

namespace test {
namespace {

namespace fs = std::filesystem;

// Round n of the child's play: each round's save differs in size as well as
// content, so a torn mix of two rounds cannot pass for either.
void become(game::General& g, int64_t round) {
    g.money = round;
    g.quests.assign(size_t(round % 7),
                    Dict{{"ID", 2.1}, {"NAME", std::string(size_t(50 + round % 13), 'q')}});
}

// Boots a game on the data folder and saves `rounds` times, every other save
// waiting for the disk and the others overtaking; killed before the
// `kill_at`-th file operation. Never returns.
[[noreturn]] void play(uint64_t kill_at, int rounds) {
    {
        FaultyFileSystem faults;
        faults.kill_before(kill_at);
        engine::SceneTree tree;
        if (!game::boot(tree)) _exit(3);
        game::General& g = *game::General::find(tree);
        for (int64_t round = 1; round <= rounds; ++round) {
            become(g, round);
            g.save_save();
            if (round % 2) g.wait_for_saves();
        }
        g.wait_for_saves();
    }
    _exit(0);
}

enum class Start { First, Repair, Saved };

class SaveKillLoop : public StateTest {
protected:
    SaveKillLoop() { g.wait_for_saves(); }

    fs::path file() const { return h.data_dir() / "GENERAL.save"; }

    // True when the child was killed, false when it played to the end.
    static bool killed(uint64_t kill_at, int rounds) {
        const pid_t child = fork();
        if (child == 0) play(kill_at, rounds);
        EXPECT_GT(child, 0);
        int status = 0;
        EXPECT_EQ(waitpid(child, &status, 0), child);
        if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return true;
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
        return false;
    }

    // Whether `bytes` are a whole save: its 43 values and nothing else, each
    // read back as it was written, and the game loads it (in a folder of its
    // own, so that a repair would write nowhere that matters).
    bool loads_whole(const std::string& bytes) {
        const VariantList values = decode_values(bytes);
        engine::ValueWriter again;
        for (const Variant& v : values) again.write(v);
        if (values.size() != kSavedValues || again.bytes() != bytes) return false;
        write_bytes(check_.path() / "GENERAL.save", bytes);
        g.saves_file = (check_.path() / "GENERAL.save").string();
        g.money = -1;
        g.load_save();
        return Variant(g.money) == values[10];
    }

    // The folder as a run found it, made ready for the next kill.
    void prepare(Start start, int kill) {
        if (start == Start::First) fs::remove(file());
        // A save cut somewhere else each time.
        if (start == Start::Repair) write_bytes(file(), whole_.substr(0, 40 + kill % 300));
    }

    // Kills the child at every file operation in turn, `rounds` saves a run,
    // until `kills` kills are done, checking the file after each.
    void kill_loop(Start start, int rounds, int kills) {
        become(g, 20);
        whole_ = g.encode_save();
        write_bytes(file(), whole_);
        int done = 0;
        for (uint64_t at = 1; done < kills; ++at) {
            prepare(start, done);
            const bool existed = fs::exists(file());
            const std::string before = existed ? read_bytes(file()) : std::string();
            if (!killed(at, rounds)) {
                ASSERT_GT(at, 1u) << "a run with no file operation at all";
                at = 0;
                continue;
            }
            ++done;
            SCOPED_TRACE("kill " + std::to_string(done) + " before operation " +
                         std::to_string(at));
            if (!fs::exists(file())) {
                ASSERT_FALSE(existed) << "a save that was there is gone";
                continue;
            }
            const std::string after = read_bytes(file());
            if (!existed || after != before) {
                ASSERT_TRUE(loads_whole(after)) << after.size() << " bytes";
            }
        }
        // A run that is not killed clears what the killed ones left behind.
        prepare(start, done);
        ASSERT_FALSE(killed(uint64_t(-1), rounds));
        for (const auto& entry : fs::directory_iterator(h.data_dir()))
            EXPECT_FALSE(
                engine::AtomicFile::is_temporary_of(file(), entry.path().filename().string()))
                << entry.path();
        EXPECT_TRUE(loads_whole(read_bytes(file())));
    }

    TempDir check_;
    std::string whole_;
};

TEST_F(SaveKillLoop, KillsDuringTheFirstStartLeaveNoSaveOrAWholeOne) {
    kill_loop(Start::First, 2, 250);
}

TEST_F(SaveKillLoop, KillsDuringTheRepairLeaveTheDamagedFileOrAWholeSave) {
    kill_loop(Start::Repair, 2, 250);
}

TEST_F(SaveKillLoop, KillsDuringPeriodicSavesLeaveTheOldOrTheNewSaveWhole) {
    kill_loop(Start::Saved, 30, 500);
}

}  // namespace
}  // namespace test
