/*
 * Stands in for the engine's file system and can fail, hold or kill at a chosen operation. Each
 * operation first passes through enter(), and the real call follows only when that returns 0,
 * except in close, which makes it regardless. Open descriptors are mapped to their paths, so that
 * a fault can be matched by path where the call has only a descriptor.
 */
#include "tests/support/FaultyFileSystem.h"

#include <signal.h>

namespace test {

FaultyFileSystem::FaultyFileSystem() {
    engine::FileSystem::use(this);
}

FaultyFileSystem::~FaultyFileSystem() {
    engine::FileSystem::use(nullptr);
}

void FaultyFileSystem::fail(Op op, int error, std::string path_part) {
    std::lock_guard lock(mutex_);
    faults_.push_back({op, error, std::move(path_part)});
}

void FaultyFileSystem::heal() {
    std::lock_guard lock(mutex_);
    faults_.clear();
}

void FaultyFileSystem::kill_before(uint64_t n) {
    // Counts from now: after 5 operations, kill_before(1) strikes as the sixth enters.
    kill_at_ = count_ + n;
}

void FaultyFileSystem::hold(Op op) {
    std::lock_guard lock(mutex_);
    holding_ = true;
    held_op_ = op;
    // Forgets an earlier hold, so that wait_held() waits for a new arrival.
    one_held_ = false;
}

void FaultyFileSystem::wait_held() {
    std::unique_lock lock(mutex_);
    gate_.wait(lock, [this] { return one_held_; });
}

void FaultyFileSystem::release() {
    {
        std::lock_guard lock(mutex_);
        holding_ = false;
    }
    gate_.notify_all();
}

std::vector<FaultyFileSystem::Op> FaultyFileSystem::log() const {
    std::lock_guard lock(mutex_);
    return log_;
}

int FaultyFileSystem::enter(Op op, const std::string& path) {
    const uint64_t n = ++count_;
    // Comes before the log and the real call, so the disk holds just what the earlier operations
    // did.
    if (n == kill_at_) raise(SIGKILL);
    std::unique_lock lock(mutex_);
    if (holding_ && op == held_op_) {
        one_held_ = true;
        gate_.notify_all();
        // Waiting gives the mutex up, so other threads' operations and release() can go on. The
        // held operation is logged only once let through.
        gate_.wait(lock, [this] { return !holding_; });
    }
    log_.push_back(op);
    // The first matching fault wins, and an empty part matches every path. The error goes back
    // negated, so ENOSPC returns as -ENOSPC.
    for (const Fault& f : faults_)
        if (f.op == op && path.find(f.part) != std::string::npos) return -f.error;
    return 0;
}

std::string FaultyFileSystem::path_of(int fd) {
    std::lock_guard lock(mutex_);
    auto it = paths_.find(fd);
    return it == paths_.end() ? std::string() : it->second;
}

int FaultyFileSystem::opened(int fd, const std::string& path) {
    if (fd >= 0) {
        std::lock_guard lock(mutex_);
        paths_[fd] = path;
    }
    return fd;
}

int FaultyFileSystem::open_read(const std::string& path) {
    if (int e = enter(Op::OpenRead, path)) return e;
    return opened(real_.open_read(path), path);
}

int FaultyFileSystem::is_regular(int fd) {
    if (int e = enter(Op::IsRegular, path_of(fd))) return e;
    return real_.is_regular(fd);
}

long FaultyFileSystem::read(int fd, char* buf, size_t n) {
    if (int e = enter(Op::Read, path_of(fd))) return e;
    return real_.read(fd, buf, n);
}

int FaultyFileSystem::create_new(const std::string& path) {
    if (int e = enter(Op::CreateNew, path)) return e;
    return opened(real_.create_new(path), path);
}

long FaultyFileSystem::write(int fd, const char* buf, size_t n) {
    if (int e = enter(Op::Write, path_of(fd))) return e;
    return real_.write(fd, buf, n);
}

int FaultyFileSystem::sync(int fd) {
    if (int e = enter(Op::Sync, path_of(fd))) return e;
    return real_.sync(fd);
}

// A failed close still gives the descriptor up, as the real one does.
int FaultyFileSystem::close(int fd) {
    // The path is looked up and its entry erased before the real close: once closed, the number
    // may be given to another thread's file, whose entry a later erase would remove.
    const std::string path = path_of(fd);
    {
        std::lock_guard lock(mutex_);
        paths_.erase(fd);
    }
    const int e = enter(Op::Close, path);
    const int r = real_.close(fd);
    return e ? e : r;
}

int FaultyFileSystem::rename(const std::string& from, const std::string& to) {
    // Faults for a rename are matched against the target's path, not the source's.
    if (int e = enter(Op::Rename, to)) return e;
    return real_.rename(from, to);
}

int FaultyFileSystem::unlink(const std::string& path) {
    if (int e = enter(Op::Unlink, path)) return e;
    return real_.unlink(path);
}

int FaultyFileSystem::open_folder(const std::string& path) {
    if (int e = enter(Op::OpenFolder, path)) return e;
    return opened(real_.open_folder(path), path);
}

}  // namespace test
