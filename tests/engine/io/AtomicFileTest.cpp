#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/io/AtomicFile.h"
#include "tests/support/FaultyFileSystem.h"
#include "tests/support/TempDir.h"

namespace test {
namespace {

using engine::AtomicFile;
using Op = FaultyFileSystem::Op;
namespace fs = std::filesystem;

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void put(const fs::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary) << bytes;
}

std::set<std::string> names_in(const fs::path& dir) {
    std::set<std::string> out;
    for (const auto& e : fs::directory_iterator(dir)) out.insert(e.path().filename().string());
    return out;
}

TEST(AtomicFile, ReplacesTheWholeFileDurablyAndLeavesNoTemporaryBehind) {
    TempDir dir;
    const auto file = dir.path() / "GENERAL.save";
    FaultyFileSystem watch;
    ASSERT_EQ(AtomicFile::write(file, "a long first version"), "");
    ASSERT_EQ(AtomicFile::write(file, "short"), "");
    EXPECT_EQ(slurp(file), "short");
    EXPECT_EQ(names_in(dir.path()), (std::set<std::string>{"GENERAL.save"}));
    // The data is on the disk before the name points at it, and the new name
    // is on the disk before write() returns: a power cut leaves either file.
    const std::vector<Op> one{Op::CreateNew, Op::Write,      Op::Sync, Op::Close,
                              Op::Rename,    Op::OpenFolder, Op::Sync, Op::Close};
    std::vector<Op> two = one;
    two.insert(two.end(), one.begin(), one.end());
    EXPECT_EQ(watch.log(), two);
}

// Each way a write can fail must leave the previous file exactly as it was,
// no temporary behind, and say what failed.
TEST(AtomicFile, AFailedStepLeavesTheOldFileWholeAndSaysWhy) {
    struct Case {
        Op op;
        int error;
    };
    for (const Case& c :
         {Case{Op::CreateNew, EROFS}, Case{Op::CreateNew, EACCES}, Case{Op::Write, ENOSPC},
          Case{Op::Sync, EIO}, Case{Op::Close, EIO}, Case{Op::Rename, EXDEV}}) {
        SCOPED_TRACE(std::strerror(c.error));
        TempDir dir;
        const auto file = dir.path() / "GENERAL.save";
        ASSERT_EQ(AtomicFile::write(file, "old"), "");
        FaultyFileSystem faults;
        faults.fail(c.op, c.error);
        const auto error = AtomicFile::write(file, "new content");
        EXPECT_NE(error.find(std::strerror(c.error)), std::string::npos) << error;
        EXPECT_EQ(slurp(file), "old");
        EXPECT_EQ(names_in(dir.path()), (std::set<std::string>{"GENERAL.save"}));
    }

    TempDir dir;
    // The folder is gone.
    EXPECT_NE(AtomicFile::write(dir.path() / "missing" / "GENERAL.save", "new"), "");
    // The target cannot be replaced: it is a folder.
    const auto blocked = dir.path() / "blocked";
    fs::create_directories(blocked / "inside");
    EXPECT_NE(AtomicFile::write(blocked, "new"), "");
    EXPECT_TRUE(fs::is_directory(blocked / "inside"));
    EXPECT_EQ(names_in(dir.path()), (std::set<std::string>{"blocked"}));

    // The folder check creates nothing that stays.
    EXPECT_EQ(AtomicFile::check_folder(dir.path() / "GENERAL.save"), "");
    FaultyFileSystem faults;
    faults.fail(Op::CreateNew, EROFS);
    const auto error = AtomicFile::check_folder(dir.path() / "GENERAL.save");
    EXPECT_NE(error.find(dir.path().string()), std::string::npos) << error;
    EXPECT_NE(error.find(std::strerror(EROFS)), std::string::npos) << error;
    EXPECT_EQ(names_in(dir.path()), (std::set<std::string>{"blocked"}));
}

// Links and folders planted at the names temporaries take (the bare ".tmp"
// of earlier versions, and the next names this process would pick) are
// stepped around: nothing is written through them, and the clean-up of stale
// temporaries removes the links, never what they point at, nor a folder.
TEST(AtomicFile, NeverWritesThroughWhatStandsAtATemporaryName) {
    TempDir dir;
    TempDir elsewhere;
    const auto file = dir.path() / "GENERAL.save";
    const auto foreign = elsewhere.path() / "foreign.txt";
    put(foreign, "someone else's bytes");
    const auto never = elsewhere.path() / "never-created";
    fs::create_symlink(foreign, dir.path() / "GENERAL.save.tmp");
    const std::string next = "GENERAL.save.tmp-" + std::to_string(getpid()) + "-";
    for (int n = 0; n < 40; ++n)
        fs::create_symlink(n % 2 ? foreign : never, dir.path() / (next + std::to_string(n)));
    fs::create_directories(dir.path() / (next + "40") / "inside");

    ASSERT_EQ(AtomicFile::write(file, "the save"), "");
    EXPECT_EQ(slurp(file), "the save");
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
    EXPECT_EQ(slurp(foreign), "someone else's bytes");
    EXPECT_FALSE(fs::exists(never));

    AtomicFile::remove_stale_temporaries(file);
    EXPECT_EQ(names_in(dir.path()), (std::set<std::string>{"GENERAL.save", next + "40"}));
    EXPECT_TRUE(fs::is_directory(dir.path() / (next + "40") / "inside"));
    EXPECT_EQ(slurp(foreign), "someone else's bytes");
}

}  // namespace
}  // namespace test
