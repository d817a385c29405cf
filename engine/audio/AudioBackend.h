#pragma once
// Where sound goes: the sound device (SDL2_mixer) or nowhere (tests, headless
// runs). Voices are fire-and-forget handles; a player keeps its own position
// by ticks, so both backends end a sound on the same tick.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/audio/AudioClip.h"

namespace engine {

class AudioBackend {
public:
    using VoiceId = uint64_t;  // 0: nothing is sounding (no device, no free channel)

    virtual ~AudioBackend() = default;
    // An OGG, MP3 or WAV file ready to play; null when it cannot be read.
    // `known_length` comes from the asset build's table: with it a backend
    // that needs no samples, or streams them, does not open the file here.
    virtual std::shared_ptr<const AudioClip> load(const std::filesystem::path& file,
                                                  std::optional<double> known_length) = 0;
    std::shared_ptr<const AudioClip> load(const std::filesystem::path& file) {
        return load(file, std::nullopt);
    }
    virtual VoiceId start(std::shared_ptr<const AudioClip> clip, double from_seconds, float gain,
                          float pitch) = 0;
    // Halts the voice at once (an explicit stop).
    virtual void stop(VoiceId voice) = 0;
    // The voice has reached its end on its player's clock, which runs up to a
    // device buffer ahead of what is heard: let the device play out what it
    // still holds, then free the voice itself. Halting it here would cut off
    // the file's faded end with a tick.
    virtual void play_out(VoiceId voice) = 0;
    virtual void set_paused(VoiceId voice, bool paused) = 0;
    // Linear gain, 1 for full volume.
    virtual void set_gain(VoiceId voice, float gain) = 0;
};

}  // namespace engine
