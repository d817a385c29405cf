#pragma once
// Plays one sound or tune file on a bus. `finished` is raised only when the
// stream runs to its end by itself, never by stop(); a paused stream keeps
// its position. The position advances by whole ticks (times pitch_scale), so
// ends fall on the same tick with any backend; at its end the device plays out
// what it still holds. Leaving the tree stops it quietly.
#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/Node.h"

namespace engine {

class AudioStreamPlayer final : public Node {
    ENGINE_CLASS(AudioStreamPlayer, Node)
public:
    // An asset path ("music/Menu.ogg"); changing it stops the player.
    const std::string& stream() const { return stream_; }
    void set_stream(std::string path);
    const std::string& bus() const { return bus_; }
    void set_bus(std::string bus);
    float volume_db() const { return volume_db_; }
    void set_volume_db(float db);
    float pitch_scale() const { return pitch_scale_; }
    void set_pitch_scale(float scale);
    bool autoplay = false;

    // From `from` seconds; a player outside the tree or without a readable stream stays silent.
    void play(double from = 0.0);
    void stop();
    // Also while paused.
    bool is_playing() const { return playing_; }
    void set_playing(bool playing);
    bool stream_paused() const { return paused_; }
    void set_stream_paused(bool paused);
    double get_playback_position() const { return playing_ ? position_ : 0.0; }
    // The stream's length in seconds, 0 when there is none.
    double stream_length();

    Signal finished;

    void enter_tree() override;
    void exit_tree() override;
    // The audio server's per-tick step.
    void advance(uint64_t tick);
    void refresh_gain();
    // The audio server's, as it changes backend: the voice and clip go, and
    // come back (on the new one) where the stream stands.
    void drop_voice();
    void restore_voice();

private:
    float gain();
    void start_voice();
    void stop_voice();

    std::string stream_;
    std::string bus_ = "Master";
    float volume_db_ = 0.0f;
    float pitch_scale_ = 1.0f;
    std::shared_ptr<const AudioClip> clip_;
    AudioBackend::VoiceId voice_ = 0;
    bool playing_ = false;
    bool paused_ = false;
    double position_ = 0.0;
    uint64_t started_tick_ = 0;
};

}  // namespace engine
