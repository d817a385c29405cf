#pragma once
// The one tune the mixer streams from its file (SDL2_mixer's music): opened,
// sought, paused and stopped on a thread of its own, in the order asked, so
// a tick only leaves the order and never waits on the file or its decoder.
// Each order names the voice it is for; orders for a voice that is no longer
// the one playing do nothing. A tune let play out (its player's clock is at
// its end, the mixer a buffer or so behind) is not halted by the next one:
// that one is opened first and starts once the tune has ended by itself.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <thread>

#include <SDL_mixer.h>

namespace engine {

// The mixer's volume (0 to MIX_MAX_VOLUME) for a linear gain.
int mix_volume(float gain);

class SdlMusicStream final {
public:
    SdlMusicStream();
    // Stops the tune and waits for the thread.
    ~SdlMusicStream();
    SdlMusicStream(const SdlMusicStream&) = delete;
    SdlMusicStream& operator=(const SdlMusicStream&) = delete;

    // Replaces whatever plays.
    void play(uint64_t voice, std::filesystem::path file, double from_seconds, float gain);
    void stop(uint64_t voice);
    void play_out(uint64_t voice);
    void set_paused(uint64_t voice, bool paused);
    void set_gain(uint64_t voice, float gain);
    // Returns once every order given so far was carried out.
    void wait_idle();

    // The longest a new tune waits for one that plays out; past it that one is halted.
    static constexpr int kPlayOutLimitMs = 250;

private:
    void order(std::function<void()> job);
    void run();
    void close_music();
    void wait_for_play_out();

    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<std::function<void()>> orders_;
    bool busy_ = false;
    bool quit_ = false;
    // The thread's own.
    Mix_Music* music_ = nullptr;
    uint64_t voice_ = 0;
    bool playing_out_ = false;
    std::thread thread_;
};

}  // namespace engine
