/*
 * Queues writes under a mutex and lets one worker thread take them from the front, oldest first.
 * The lock is dropped during disk work, so write() can queue more meanwhile. `work_` wakes the
 * worker and `idle_` wakes those in wait().
 */
#include "engine/io/FileWriterThread.h"

#include <algorithm>

namespace engine {

FileWriterThread::FileWriterThread(Report report) : report_(std::move(report)) {}

FileWriterThread::~FileWriterThread() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    work_.notify_one();
    if (thread_.joinable()) thread_.join();
}

void FileWriterThread::write(std::filesystem::path file, std::string bytes) {
    {
        std::lock_guard lock(mutex_);
        auto same = std::find_if(pending_.begin(), pending_.end(),
                                 [&](const Job& j) { return j.file == file; });
        // An overtaken job keeps its place in the queue and only its bytes change.
        if (same != pending_.end())
            same->bytes = std::move(bytes);
        else
            pending_.push_back({std::move(file), std::move(bytes)});
        if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
    }
    work_.notify_one();
}

void FileWriterThread::wait() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return pending_.empty() && !writing_; });
}

void FileWriterThread::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        work_.wait(lock, [this] { return stopping_ || !pending_.empty(); });
        if (pending_.empty()) return;  // stopping, with nothing left to write
        Job job = std::move(pending_.front());
        pending_.erase(pending_.begin());
        // Set under the same lock that empties the queue, so wait() cannot take a job in progress
        // for finished work.
        writing_ = true;
        lock.unlock();
        // A killed run may have left temporaries; they go before this run's first write.
        if (tidied_.insert(job.file).second) AtomicFile::remove_stale_temporaries(job.file);
        const AtomicFile::Error error = AtomicFile::write(job.file, job.bytes);
        // Called without the lock, so a report may call write(), but wait() here would never
        // return because `writing_` is still true.
        if (report_) report_(job.file, error);
        lock.lock();
        writing_ = false;
        if (pending_.empty()) idle_.notify_all();
    }
}

}  // namespace engine
