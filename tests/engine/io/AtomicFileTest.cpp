#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/io/AtomicFile.h"
#include "tests/support/TempDir.h"

namespace test {
namespace {

using engine::AtomicFile;

std::string slurp(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(AtomicFile, ReplacesTheWholeFileAndLeavesNoTemporaryBehind) {
    TempDir dir;
    const auto file = dir.path() / "GENERAL.save";
    ASSERT_TRUE(AtomicFile::write(file, "a long first version"));
    ASSERT_TRUE(AtomicFile::write(file, "short"));
    EXPECT_EQ(slurp(file), "short");
    EXPECT_FALSE(std::filesystem::exists(AtomicFile::temp_for(file)));
    EXPECT_EQ(AtomicFile::temp_for(file).parent_path(), file.parent_path());
}

// Each way a write can fail must leave the previous file exactly as it was.
TEST(AtomicFile, AFailedWriteLeavesTheOldFileIntact) {
    TempDir dir;
    const auto file = dir.path() / "GENERAL.save";
    ASSERT_TRUE(AtomicFile::write(file, "old"));

    // The temporary cannot be created.
    std::filesystem::create_directory(AtomicFile::temp_for(file));
    EXPECT_FALSE(AtomicFile::write(file, "new"));
    EXPECT_EQ(slurp(file), "old");
    std::filesystem::remove(AtomicFile::temp_for(file));

    // The folder is gone.
    EXPECT_FALSE(AtomicFile::write(dir.path() / "missing" / "GENERAL.save", "new"));

    // The target cannot be replaced (it is a folder).
    const auto blocked = dir.path() / "blocked";
    std::filesystem::create_directories(blocked / "inside");
    EXPECT_FALSE(AtomicFile::write(blocked, "new"));
    EXPECT_TRUE(std::filesystem::is_directory(blocked / "inside"));
    EXPECT_FALSE(std::filesystem::exists(AtomicFile::temp_for(blocked)));
}

}  // namespace
}  // namespace test
