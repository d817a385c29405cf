/*
 * Keeps a sound's position by counting ticks and tells the backend what to play, never asking it
 * whether the sound has ended. play() loads the clip if needed, resets the clock and starts a
 * voice; advance() moves the clock and, at the end, releases the voice and raises the signal. A
 * voice of 0 means nothing is heard, yet the clock still runs, so the end comes on time without a
 * device. Calls that reach the audio server need the player to be inside a tree.
 */
#include "engine/audio/AudioStreamPlayer.h"

#include <algorithm>

#include "engine/audio/AudioServer.h"
#include "engine/core/SceneTree.h"

namespace engine {

ENGINE_REGISTER(AudioStreamPlayer) {
    cls.property("stream", &AudioStreamPlayer::stream, &AudioStreamPlayer::set_stream);
    cls.property("bus", &AudioStreamPlayer::bus, &AudioStreamPlayer::set_bus);
    cls.property("volume_db", &AudioStreamPlayer::volume_db, &AudioStreamPlayer::set_volume_db);
    cls.property("pitch_scale", &AudioStreamPlayer::pitch_scale,
                 &AudioStreamPlayer::set_pitch_scale);
    cls.property("autoplay", &AudioStreamPlayer::autoplay);
    cls.property("playing", &AudioStreamPlayer::is_playing, &AudioStreamPlayer::set_playing);
    cls.property("stream_paused", &AudioStreamPlayer::stream_paused,
                 &AudioStreamPlayer::set_stream_paused);
    cls.method("play", &AudioStreamPlayer::play);
    cls.method("stop", &AudioStreamPlayer::stop);
    cls.method("is_playing", &AudioStreamPlayer::is_playing);
    cls.method("get_playback_position", &AudioStreamPlayer::get_playback_position);
    cls.signal("finished", &AudioStreamPlayer::finished);
}

void AudioStreamPlayer::set_stream(std::string path) {
    if (path == stream_) return;
    // Stopped before the path changes; the new clip is loaded only when its length is next needed.
    stop();
    stream_ = std::move(path);
    clip_.reset();
}

void AudioStreamPlayer::set_bus(std::string bus) {
    bus_ = std::move(bus);
    refresh_gain();
}

void AudioStreamPlayer::set_volume_db(float db) {
    volume_db_ = db;
    refresh_gain();
}

void AudioStreamPlayer::set_pitch_scale(float scale) {
    // The floor keeps the clock moving forward and the backend's resampling step above zero.
    scale = std::max(scale, 0.01f);
    if (scale == pitch_scale_) return;
    pitch_scale_ = scale;
    // The backend pitches a voice as it starts it: start again where it is.
    if (voice_) {
        stop_voice();
        start_voice();
    }
}

double AudioStreamPlayer::stream_length() {
    // A failed load leaves clip_ null, so the server is asked again next time and answers from its
    // cache.
    if (!clip_ && tree() && !stream_.empty()) clip_ = AudioServer::of(*tree()).clip(stream_);
    return clip_ ? clip_->length : 0.0;
}

float AudioStreamPlayer::gain() {
    return db_to_linear(volume_db_) * AudioServer::of(*tree()).bus_gain(bus_);
}

void AudioStreamPlayer::start_voice() {
    voice_ = AudioServer::of(*tree()).backend().start(clip_, position_, gain(), pitch_scale_);
    // A fresh voice starts sounding, so a pause must be applied again after a pitch or backend
    // change.
    if (voice_ && paused_) AudioServer::of(*tree()).backend().set_paused(voice_, true);
}

void AudioStreamPlayer::stop_voice() {
    if (voice_ && tree()) AudioServer::of(*tree()).backend().stop(voice_);
    voice_ = 0;
}

void AudioStreamPlayer::drop_voice() {
    stop_voice();
    clip_.reset();
}

void AudioStreamPlayer::restore_voice() {
    if (!tree()) return;
    const double length = stream_length();
    if (!playing_) return;
    // Gone or unreadable on the new backend: it ends quietly, as stop() would.
    if (length <= 0.0) return stop();
    // The new backend may report a shorter length for the same file.
    position_ = std::min(position_, length);
    start_voice();
}

void AudioStreamPlayer::refresh_gain() {
    if (voice_ && tree()) AudioServer::of(*tree()).backend().set_gain(voice_, gain());
}

void AudioStreamPlayer::play(double from) {
    // Besides testing the length this loads clip_, which is why it can be dereferenced below.
    if (!tree() || stream_length() <= 0.0) return;
    stop_voice();
    position_ = std::clamp(from, 0.0, clip_->length);
    playing_ = true;
    // A pause set before play() does not carry over into it.
    paused_ = false;
    started_tick_ = tree()->ticks();
    start_voice();
}

void AudioStreamPlayer::stop() {
    stop_voice();
    playing_ = false;
    position_ = 0.0;
}

void AudioStreamPlayer::set_playing(bool playing) {
    if (playing) {
        play();
    } else {
        stop();
    }
}

void AudioStreamPlayer::set_stream_paused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    if (voice_) AudioServer::of(*tree()).backend().set_paused(voice_, paused);
}

void AudioStreamPlayer::advance(uint64_t tick) {
    // The tick a sound starts on is not yet heard: a one-second sound lasts 60 steps.
    if (!playing_ || paused_ || tick == started_tick_) return;
    position_ += SceneTree::kTickSeconds * pitch_scale_;
    // Sixty additions of 1/60 may land just under 1.0; the tolerance keeps that rounding from
    // costing one more tick. At pitch 2 the same second ends after 30 steps.
    if (position_ < clip_->length - 1e-9) return;
    // Let go of the voice rather than halt it: the device still holds its last moments.
    if (voice_) AudioServer::of(*tree()).backend().play_out(voice_);
    // Cleared first so that stop() finds no voice to halt.
    voice_ = 0;
    stop();
    // Raised last, when the player is already reset: a handler may call play() and nothing here
    // undoes it.
    finished.emit();
}

void AudioStreamPlayer::enter_tree() {
    AudioServer::of(*tree()).add_player(this);
    // Loaded with its scene, not when it first sounds.
    stream_length();
    if (autoplay) play();
}

void AudioStreamPlayer::exit_tree() {
    // Quiet, as stop() raises no signal, and done while the server can still be reached through
    // the tree.
    stop();
    AudioServer::of(*tree()).remove_player(this);
}

}  // namespace engine
