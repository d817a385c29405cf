/*
 * Turns each request into a closure on a queue guarded by mutex_, which one worker thread runs in
 * order with the lock released. The tune, its voice number and the playing-out flag are touched
 * only by that thread, or by the destructor after the join, so they need no lock. A request
 * returns before it takes effect; wait_idle blocks until the queue is empty and no order is
 * running.
 */
#include "engine/audio/SdlMusicStream.h"

#include <algorithm>
#include <cmath>

#include <SDL_thread.h>
#include <SDL_timer.h>

namespace engine {

// With MIX_MAX_VOLUME at 128, a gain of 0.5 gives 64, and 1.5 gives 192, clamped to 128.
int mix_volume(float gain) {
    return std::clamp(int(std::lround(gain * MIX_MAX_VOLUME)), 0, MIX_MAX_VOLUME);
}

SdlMusicStream::SdlMusicStream() : thread_([this] { run(); }) {}

SdlMusicStream::~SdlMusicStream() {
    {
        std::lock_guard lock(mutex_);
        quit_ = true;
    }
    wake_.notify_one();
    // run tests quit_ before the queue, so the order in progress finishes and those still waiting
    // are dropped. The join must come before close_music, which touches the thread's own fields.
    thread_.join();
    close_music();
}

void SdlMusicStream::order(std::function<void()> job) {
    {
        std::lock_guard lock(mutex_);
        orders_.push_back(std::move(job));
    }
    wake_.notify_one();
}

void SdlMusicStream::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return quit_ || !orders_.empty(); });
        if (quit_) {
            // SDL keeps per-thread state (its error text) for a thread it did not
            // start until that thread lets it go.
            SDL_TLSCleanup();
            return;
        }
        auto job = std::move(orders_.front());
        orders_.pop_front();
        // The queue is already empty while the last order runs; busy_ keeps wait_idle from
        // returning too early.
        busy_ = true;
        lock.unlock();
        job();
        lock.lock();
        busy_ = false;
        if (orders_.empty()) idle_.notify_all();
    }
}

void SdlMusicStream::wait_idle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return orders_.empty() && !busy_; });
}

void SdlMusicStream::close_music() {
    if (!music_) return;
    Mix_HaltMusic();
    Mix_FreeMusic(music_);
    music_ = nullptr;
    // Voice ids from SdlAudioBackend start at 1, so 0 matches none of them and late orders do
    // nothing.
    voice_ = 0;
    playing_out_ = false;
}

void SdlMusicStream::wait_for_play_out() {
    if (!playing_out_) return;
    // The mixer counts paused music as playing, so this limit also ends the wait for a paused
    // tune.
    const Uint64 until = SDL_GetTicks64() + kPlayOutLimitMs;
    while (Mix_PlayingMusic() && SDL_GetTicks64() < until) SDL_Delay(1);
}

void SdlMusicStream::play(uint64_t voice, std::filesystem::path file, double from_seconds,
                          float gain) {
    order([this, voice, file = std::move(file), from_seconds, gain] {
        Mix_Music* next = Mix_LoadMUS(file.c_str());
        wait_for_play_out();
        close_music();
        music_ = next;
        // A file that fails to open has still ended the old tune, and voice_ stays 0.
        if (!music_) return;
        voice_ = voice;
        Mix_VolumeMusic(mix_volume(gain));
        if (Mix_FadeInMusicPos(music_, 0, 0, std::max(0.0, from_seconds)) != 0) close_music();
    });
}

void SdlMusicStream::stop(uint64_t voice) {
    order([this, voice] {
        if (voice == voice_) close_music();
    });
}

void SdlMusicStream::play_out(uint64_t voice) {
    order([this, voice] {
        if (voice == voice_) playing_out_ = true;
    });
}

void SdlMusicStream::set_paused(uint64_t voice, bool paused) {
    order([this, voice, paused] {
        if (voice != voice_) return;
        if (paused) {
            Mix_PauseMusic();
        } else {
            Mix_ResumeMusic();
        }
    });
}

void SdlMusicStream::set_gain(uint64_t voice, float gain) {
    order([this, voice, gain] {
        if (voice == voice_) Mix_VolumeMusic(mix_volume(gain));
    });
}

}  // namespace engine
