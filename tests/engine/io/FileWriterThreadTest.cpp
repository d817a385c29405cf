#include "engine/io/FileWriterThread.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <sstream>
#include <thread>

#include "tests/support/FaultyFileSystem.h"
#include "tests/support/TempDir.h"

namespace test {
namespace {

using engine::FileWriterThread;
using Op = FaultyFileSystem::Op;

std::string slurp(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

size_t creations(const FaultyFileSystem& fs) {
    const auto log = fs.log();
    return size_t(std::count(log.begin(), log.end(), Op::CreateNew));
}

// While one write is on its way to the disk the caller goes on; of the saves
// asked for meanwhile only the newest is written, and wait() returns once it is.
TEST(FileWriterThread, TheCallerNeverWaitsAndOnlyTheNewestPendingSaveIsWritten) {
    TempDir dir;
    const auto file = dir.path() / "GENERAL.save";
    FaultyFileSystem faults;
    std::vector<std::string> reports;
    FileWriterThread writer([&](const std::filesystem::path& f, const std::string& error) {
        reports.push_back(f.filename().string() + ":" + error);
    });
    faults.hold(Op::Write);
    writer.write(file, "first");
    faults.wait_held();
    writer.write(file, "second");
    writer.write(file, "third");
    EXPECT_FALSE(std::filesystem::exists(file));
    faults.release();
    writer.wait();
    EXPECT_EQ(slurp(file), "third");
    EXPECT_EQ(creations(faults), 2u) << "the overtaken second save is never written";
    EXPECT_EQ(reports, (std::vector<std::string>{"GENERAL.save:", "GENERAL.save:"}));

    faults.fail(Op::Sync, EIO);
    writer.write(file, "lost");
    writer.wait();
    EXPECT_EQ(slurp(file), "third");
    ASSERT_EQ(reports.size(), 3u);
    EXPECT_NE(reports[2].find("Input/output error"), std::string::npos) << reports[2];
}

// The game's exit waits for the saves already asked for, the one being
// written and the one still waiting behind it.
TEST(FileWriterThread, StoppingFinishesEveryPendingSave) {
    TempDir dir;
    const auto file = dir.path() / "GENERAL.save";
    FaultyFileSystem faults;
    std::thread releaser;
    {
        FileWriterThread writer;
        faults.hold(Op::Write);
        writer.write(file, "being written");
        faults.wait_held();
        writer.write(file, "the last save");
        releaser = std::thread([&] { faults.release(); });
    }
    releaser.join();
    EXPECT_EQ(slurp(file), "the last save");
}

}  // namespace
}  // namespace test
