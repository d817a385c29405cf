/*
 * Guards the save file on both sides: reads are capped in size, and writes go through an atomic
 * writer that reports each result back. A file that exists but cannot be read turns off saving for
 * this object, so its contents are not overwritten. Failures go to stderr, one message per run of
 * failures.
 */
#include "game/state/SaveKeeper.h"

#include <cstdio>

namespace game {

SaveKeeper::SaveKeeper()
    : writer_([this](const std::filesystem::path& file, const engine::AtomicFile::Error& error) {
          written(file.string(), error);
      }) {}

SaveKeeper::~SaveKeeper() = default;

void SaveKeeper::check_folder(const std::string& file) {
    const auto error = engine::AtomicFile::check_folder(file);
    if (error.empty()) return;
    const std::filesystem::path path(file);
    say_failure("the data folder " + path.parent_path().string() + " cannot be written (" + error +
                "): progress will not be kept");
}

engine::FileRead SaveKeeper::read(const std::string& file) {
    wait();
    engine::FileRead r = engine::FileRead::of(file, kMaxBytes);
    // Nothing in this code clears stopped_, so every later write() returns at once; the flag also
    // keeps the message from repeating.
    if (r.status == engine::FileRead::Status::Unreadable && !stopped_) {
        stopped_ = true;
        std::fprintf(stderr,
                     "tulvar: the save file %s cannot be read (%s); it is left as it is, and "
                     "nothing will be saved over it in this run\n",
                     file.c_str(), r.error.c_str());
    }
    return r;
}

void SaveKeeper::write(const std::string& file, std::string bytes) {
    if (stopped_) return;
    // Uses the same limit as read(), so a save too big to load again never replaces a good one;
    // exactly kMaxBytes still passes.
    if (bytes.size() > kMaxBytes) {
        say_failure("the save file " + file + " was not saved: the save would be " +
                    std::to_string(bytes.size()) + " bytes, over the " + std::to_string(kMaxBytes) +
                    " the game reads back; the last save stays");
        return;
    }
    writer_.write(file, std::move(bytes));
}

void SaveKeeper::written(const std::string& file, const engine::AtomicFile::Error& error) {
    if (error.empty()) {
        // A success re-arms the message: fail, fail, success, fail prints twice. The lock stays
        // inside this branch because say_failure() takes the same mutex itself.
        std::lock_guard lock(said_mutex_);
        failure_said_ = false;
        return;
    }
    say_failure("the save file " + file + " was not saved: " + error + "; the last save stays");
}

// The flag is shared by all callers, so after a folder failure has been reported, a failed write
// stays silent until some write succeeds.
void SaveKeeper::say_failure(const std::string& what) {
    std::lock_guard lock(said_mutex_);
    if (failure_said_) return;
    failure_said_ = true;
    std::fprintf(stderr, "tulvar: %s\n", what.c_str());
}

}  // namespace game
