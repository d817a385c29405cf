#pragma once
// The operating system's file operations with faults on demand: a chosen
// operation fails with a chosen errno (only on paths holding a given part, if
// one is given), or the process is killed just before its n-th operation.
// Installed for its lifetime; it must outlive the game that uses it. Every
// call may come from the save writer's thread.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/io/posix/PosixFileSystem.h"

namespace test {

class FaultyFileSystem final : public engine::FileSystem {
public:
    enum class Op {
        OpenRead,
        IsRegular,
        Read,
        CreateNew,
        Write,
        Sync,
        Close,
        Rename,
        Unlink,
        OpenFolder
    };

    FaultyFileSystem();
    ~FaultyFileSystem() override;
    FaultyFileSystem(const FaultyFileSystem&) = delete;
    FaultyFileSystem& operator=(const FaultyFileSystem&) = delete;

    // From now on every `op` on a path that contains `path_part` fails with `error`.
    void fail(Op op, int error, std::string path_part = "");
    void heal();
    // Every `op` from now waits until release(); wait_held() returns once one does.
    void hold(Op op);
    void wait_held();
    void release();
    // SIGKILL just before the n-th operation from now (1 = the next one).
    void kill_before(uint64_t n);
    // Operations so far, and their kinds in order.
    uint64_t count() const { return count_.load(); }
    std::vector<Op> log() const;

    int open_read(const std::string& path) override;
    int is_regular(int fd) override;
    long read(int fd, char* buf, size_t n) override;
    int create_new(const std::string& path) override;
    long write(int fd, const char* buf, size_t n) override;
    int sync(int fd) override;
    int close(int fd) override;
    int rename(const std::string& from, const std::string& to) override;
    int unlink(const std::string& path) override;
    int open_folder(const std::string& path) override;

private:
    // Counts the operation, kills when its turn has come, and gives the errno
    // (negated) to fail it with, or 0.
    int enter(Op op, const std::string& path);
    std::string path_of(int fd);
    int opened(int fd, const std::string& path);

    engine::PosixFileSystem real_;
    mutable std::mutex mutex_;
    struct Fault {
        Op op;
        int error;
        std::string part;
    };
    std::vector<Fault> faults_;
    std::condition_variable gate_;
    bool holding_ = false;
    Op held_op_ = Op::OpenRead;
    bool one_held_ = false;
    std::vector<Op> log_;
    std::map<int, std::string> paths_;
    std::atomic<uint64_t> count_{0};
    std::atomic<uint64_t> kill_at_{0};
};

}  // namespace test
