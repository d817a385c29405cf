#pragma once
// Keeps GENERAL.save safe from what can go wrong around it: saves are written
// durably on a thread of their own, so the tick never waits on the disk; a
// file that is there but cannot be read is never saved over; and whatever
// stands in the way of saving is said once on stderr, not once per save.
#include <cstddef>
#include <mutex>
#include <string>

#include "engine/io/FileRead.h"
#include "engine/io/FileWriterThread.h"

namespace game {

class SaveKeeper final {
public:
    // The one bound on a save's size, for writing and reading alike, so every
    // save the game writes reads back whole. A real save is a few kilobytes.
    static constexpr size_t kMaxBytes = size_t(1) << 20;

    SaveKeeper();
    // Waits for the last save to be on the disk.
    ~SaveKeeper();

    // At start: says once when no file can be created beside `file`.
    void check_folder(const std::string& file);
    // The file after every save asked for so far. A file that is there but
    // cannot be read whole stops all saving over it for the rest of the run.
    engine::FileRead read(const std::string& file);
    // Hands the save to the writer thread; refused when saving is stopped or
    // the save is larger than kMaxBytes (the last good file then stays).
    void write(const std::string& file, std::string bytes);
    // Returns once every save asked for so far is on the disk or has failed.
    void wait() { writer_.wait(); }
    bool saving_stopped() const { return stopped_; }

private:
    // Says `what` unless a failure was already said and no save has
    // succeeded since.
    void say_failure(const std::string& what);
    void written(const std::string& file, const engine::AtomicFile::Error& error);

    bool stopped_ = false;
    std::mutex said_mutex_;
    bool failure_said_ = false;
    // Last, so it stops (finishing its writes) before the members it reports to.
    engine::FileWriterThread writer_;
};

}  // namespace game
