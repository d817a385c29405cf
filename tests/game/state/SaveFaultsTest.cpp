#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

#include "game/GameBoot.h"
#include "game/state/SaveKeeper.h"
#include "tests/game/state/StateTest.h"
#include "tests/support/AssetOverlay.h"
#include "tests/support/FaultyFileSystem.h"

namespace test {
namespace {

namespace fs = std::filesystem;
using Op = FaultyFileSystem::Op;

size_t count_of(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// A save of a game that was played: what a fault must never cost.
std::string a_played_save() {
    GameHarness played;
    game::General& g = *game::General::find(played.tree());
    played.step();
    g.money = 4242;
    g.stand_number = 5;
    return g.encode_save();
}

// A game not yet booted on a data folder that the test prepares first.
class SaveFaults : public ::testing::Test {
protected:
    fs::path save_file() const { return h.data_dir() / "GENERAL.save"; }
    game::General& boot() {
        EXPECT_TRUE(game::boot(h.tree()));
        h.step(30);
        return *game::General::find(h.tree());
    }
    // Saves as the game does, and waits for the disk.
    static void save(game::General& g) {
        g.save_save();
        g.wait_for_saves();
    }

    GameHarness h{GameHarness::Options{.boot = false}};
};

// A save that is there but cannot be read is someone's progress: the game
// says so once, plays on with the defaults and never writes over the file.
TEST_F(SaveFaults, AnUnreadableSaveIsSaidOnceAndNeverSavedOver) {
    struct Case {
        const char* what;
        Op op;
        int error;
    };
    const std::string old = a_played_save();
    for (const Case& c :
         {Case{"permission denied on open", Op::OpenRead, EACCES},
          Case{"I/O error on open", Op::OpenRead, EIO}, Case{"I/O error on read", Op::Read, EIO},
          Case{"no status", Op::IsRegular, EIO}}) {
        SCOPED_TRACE(c.what);
        GameHarness run{GameHarness::Options{.boot = false}};
        const fs::path file = run.data_dir() / "GENERAL.save";
        write_bytes(file, old);
        FaultyFileSystem faults;
        faults.fail(c.op, c.error, "GENERAL.save");
        testing::internal::CaptureStderr();
        ASSERT_TRUE(game::boot(run.tree()));
        run.step(30);
        game::General& g = *game::General::find(run.tree());
        EXPECT_NE(g.money, 4242);
        save(g);
        g.load_save();
        save(g);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(count_of(said, "cannot be read"), 1u) << said;
        EXPECT_NE(said.find(file.string()), std::string::npos) << said;
        EXPECT_NE(said.find(std::strerror(c.error)), std::string::npos) << said;
        EXPECT_EQ(read_bytes(file), old);
    }
}

// The same refusal from the operating system itself: a child that may not
// read the file (root's child becomes nobody first, since root reads anything)
// boots, plays and saves, and the file keeps every byte.
TEST_F(SaveFaults, ASaveTheUserMayNotReadIsNeverSavedOver) {
    const std::string old = a_played_save();
    GameHarness run{GameHarness::Options{.boot = false}};
    const fs::path file = run.data_dir() / "GENERAL.save";
    write_bytes(file, old);
    fs::permissions(file, fs::perms::none);
    fs::permissions(run.data_dir(), fs::perms::all);
    TempDir logs;
    const fs::path said_file = logs.path() / "stderr";
    const pid_t child = fork();
    if (child == 0) {
        const int fd = ::open(said_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd < 0 || dup2(fd, STDERR_FILENO) < 0) _exit(3);
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(4);
        engine::SceneTree tree;
        if (!game::boot(tree)) _exit(5);
        for (int i = 0; i < 30; ++i) tree.step();
        game::General& g = *game::General::find(tree);
        const bool defaults = g.money != 4242;
        g.money = 1;
        save(g);
        _exit(defaults ? 0 : 6);
    }
    ASSERT_GT(child, 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    const std::string said = read_bytes(said_file);
    EXPECT_EQ(count_of(said, "cannot be read"), 1u) << said;
    EXPECT_NE(said.find(std::strerror(EACCES)), std::string::npos) << said;
    fs::permissions(file, fs::perms::owner_read);
    EXPECT_EQ(read_bytes(file), old);
}

// A FIFO would block a plain open until a writer comes; it, and a folder,
// count as unreadable saves and stay as they are.
TEST_F(SaveFaults, AFifoOrAFolderAtTheSaveNameNeitherBlocksNorIsReplaced) {
    ASSERT_EQ(mkfifo(save_file().c_str(), 0600), 0);
    testing::internal::CaptureStderr();
    save(boot());
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("not a regular file"), std::string::npos) << said;
    struct stat st {};
    ASSERT_EQ(lstat(save_file().c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));

    GameHarness run{GameHarness::Options{.boot = false}};
    const fs::path folder = run.data_dir() / "GENERAL.save";
    fs::create_directories(folder / "kept");
    testing::internal::CaptureStderr();
    ASSERT_TRUE(game::boot(run.tree()));
    save(*game::General::find(run.tree()));
    said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(count_of(said, "cannot be read"), 1u) << said;
    EXPECT_TRUE(fs::is_directory(folder / "kept"));
}

// A link planted at the old temporary name points at a file of someone
// else's: the game's saves never write through it.
TEST_F(SaveFaults, ALinkAtTheTemporaryNameLeavesItsTargetWhole) {
    TempDir elsewhere;
    const fs::path foreign = elsewhere.path() / "notes.txt";
    write_bytes(foreign, "someone else's notes");
    fs::create_symlink(foreign, h.data_dir() / "GENERAL.save.tmp");
    game::General& g = boot();
    g.money = 77;
    save(g);
    EXPECT_EQ(read_bytes(foreign), "someone else's notes");
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(save_file())));
    EXPECT_EQ(decode_values(read_bytes(save_file()))[10], Variant(77));
}

// A save that fails is said once, naming the file and the reason, not once
// per save; once a save succeeds, the next failure is said again.
TEST_F(SaveFaults, FailingSavesAreSaidOnceAndTheLastGoodFileStays) {
    game::General& g = boot();
    g.money = 10;
    save(g);
    const std::string good = read_bytes(save_file());
    FaultyFileSystem faults;
    faults.fail(Op::Write, ENOSPC);
    testing::internal::CaptureStderr();
    for (int i = 0; i < 5; ++i) {
        g.money = 11 + i;
        save(g);
    }
    EXPECT_EQ(read_bytes(save_file()), good);
    faults.heal();
    save(g);
    EXPECT_EQ(decode_values(read_bytes(save_file()))[10], Variant(15));
    faults.fail(Op::Rename, EIO);
    save(g);
    save(g);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(count_of(said, "was not saved"), 2u) << said;
    EXPECT_EQ(count_of(said, save_file().string()), 2u) << said;
    EXPECT_NE(said.find(std::strerror(ENOSPC)), std::string::npos) << said;
    EXPECT_NE(said.find(std::strerror(EIO)), std::string::npos) << said;
}

// A folder where nothing can be created is said once at start, with the
// folder and the reason; the saves that fail after it add nothing, and the
// save already there is loaded and stays as it was.
TEST_F(SaveFaults, AnUnwritableDataFolderIsSaidOnceAtStart) {
    const std::string old = a_played_save();
    GameHarness run{GameHarness::Options{.boot = false}};
    const fs::path file = run.data_dir() / "GENERAL.save";
    write_bytes(file, old);
    FaultyFileSystem faults;
    faults.fail(Op::CreateNew, EROFS);
    testing::internal::CaptureStderr();
    ASSERT_TRUE(game::boot(run.tree()));
    run.step(30);
    game::General& g = *game::General::find(run.tree());
    EXPECT_EQ(g.money, 4242);
    g.money = 1;
    save(g);
    save(g);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(count_of(said, "tulvar:"), 1u) << said;
    EXPECT_NE(said.find("the data folder " + run.data_dir().string()), std::string::npos) << said;
    EXPECT_NE(said.find(std::strerror(EROFS)), std::string::npos) << said;
    EXPECT_EQ(read_bytes(file), old);
}

// Writer and reader share one bound: the largest save the game will write
// reads back whole, and a larger one is refused, keeping the last good file.
TEST_F(SaveFaults, TheLargestSaveReadsBackWholeAndALargerOneIsRefused) {
    constexpr size_t kMax = game::SaveKeeper::kMaxBytes;
    game::General& g = boot();
    g.money = 31;
    std::string name;
    auto named = [&] { g.quests = {Dict{{"ID", 2.1}, {"NAME", name}}}; };
    named();
    // Grow the one name until the save is exactly as large as allowed.
    for (size_t size = g.encode_save().size(); size != kMax; size = g.encode_save().size()) {
        name.resize(name.size() + kMax - size, 'q');
        named();
    }
    const std::string largest = g.encode_save();
    ASSERT_EQ(largest.size(), kMax);
    save(g);
    EXPECT_EQ(read_bytes(save_file()), largest);

    {
        engine::SceneTree next_run;
        ASSERT_TRUE(game::boot(next_run));
        game::General& again = *game::General::find(next_run);
        EXPECT_EQ(again.money, 31);
        EXPECT_EQ(again.encode_save(), largest) << "every value read back, none defaulted";
    }

    name.push_back('q');
    named();
    testing::internal::CaptureStderr();
    save(g);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("was not saved"), std::string::npos) << said;
    EXPECT_EQ(read_bytes(save_file()), largest);
}

// A load reads what the last save wrote, even while that save is still on
// its way to the disk.
TEST_F(SaveFaults, ALoadWaitsForThePendingSave) {
    game::General& g = boot();
    FaultyFileSystem faults;
    faults.hold(Op::Write);
    g.money = 5;
    g.save_save();
    faults.wait_held();
    // Set free once the load has gone to the file without waiting, or after
    // a while when it waits as it should.
    std::thread releaser([&] {
        for (int i = 0; i < 40; ++i) {
            const auto log = faults.log();
            if (std::find(log.begin(), log.end(), Op::OpenRead) != log.end()) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        faults.release();
    });
    g.money = 1;
    g.load_save();
    releaser.join();
    EXPECT_EQ(g.money, 5);
}

// A General of another class would boot a game that never saves: the start
// is refused, naming the file, the node and the class it must be.
TEST_F(SaveFaults, ASingletonOfTheWrongClassStopsTheStart) {
    AssetOverlay overlay;
    overlay.put("scenes/Singletons/General.json", R"({"root": {"type": "Sprite"}})");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(game::boot(h.tree()));
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("scenes/Singletons/General.json: node General: the root is a Sprite, "
                        "but it must be a General"),
              std::string::npos)
        << said;
    EXPECT_EQ(game::General::find(h.tree()), nullptr);
}

}  // namespace
}  // namespace test
