#pragma once
// Durable file writes (AtomicFile) on one thread of their own, so the caller
// never waits on the disk. Only the newest content waiting for a file is
// kept: a write that was overtaken before it started is skipped, since the
// newer one replaces it whole anyway.
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/io/AtomicFile.h"

namespace engine {

class FileWriterThread final {
public:
    // Told on the writer thread after each write: the file, and an empty
    // error or what went wrong.
    using Report = std::function<void(const std::filesystem::path&, const AtomicFile::Error&)>;

    explicit FileWriterThread(Report report = nullptr);
    // Finishes every write already asked for, then stops.
    ~FileWriterThread();
    FileWriterThread(const FileWriterThread&) = delete;
    FileWriterThread& operator=(const FileWriterThread&) = delete;

    // Takes the bytes over (no copy) and returns at once.
    void write(std::filesystem::path file, std::string bytes);
    // Returns once every write asked for so far is done or has failed.
    void wait();

private:
    struct Job {
        std::filesystem::path file;
        std::string bytes;
    };
    void run();

    Report report_;
    std::mutex mutex_;
    std::condition_variable work_;
    std::condition_variable idle_;
    std::vector<Job> pending_;
    bool writing_ = false;
    bool stopping_ = false;
    // Files whose stale temporaries this run has already removed.
    std::set<std::filesystem::path> tidied_;
    // Started by the first write, so a program that never saves has no thread.
    std::thread thread_;
};

}  // namespace engine
