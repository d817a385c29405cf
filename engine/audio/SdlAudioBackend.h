#pragma once
// Sound through SDL2_mixer. Short files (sound effects) are decoded whole
// into chunks, so any number of them can sound at once; a pitch other than 1
// plays a resampled copy. A long file the asset build lists (a tune) is
// streamed instead, one at a time, from its own thread (SdlMusicStream):
// nothing of it is held in memory and nothing of it is read on the tick.
// Opening fails quietly without a sound device: the caller then falls back
// to silence.
#include <map>
#include <memory>

#include <SDL_mixer.h>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/SdlMusicStream.h"

namespace engine {

class SdlAudioBackend final : public AudioBackend {
public:
    // The device's backend, or a silent one when there is no sound device.
    static std::shared_ptr<AudioBackend> open_or_silent();
    // Only open_or_silent makes one, once the device is open.
    struct Opened {};
    explicit SdlAudioBackend(Opened) {}
    ~SdlAudioBackend() override;

    // Files of a known length from this many seconds up are streamed.
    static constexpr double kStreamSeconds = 8.0;

    using AudioBackend::load;
    std::shared_ptr<const AudioClip> load(const std::filesystem::path& file,
                                          std::optional<double> known_length) override;
    VoiceId start(std::shared_ptr<const AudioClip> clip, double from_seconds, float gain,
                  float pitch) override;
    void stop(VoiceId voice) override;
    // A sound plays on to its end and is swept once its channel is done; a
    // tune plays on until the next one replaces it (SdlMusicStream).
    void play_out(VoiceId voice) override;
    void set_paused(VoiceId voice, bool paused) override;
    void set_gain(VoiceId voice, float gain) override;

    // The music stream, for a tests' look at what it was told.
    SdlMusicStream& music() { return *music_; }

private:
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        Mix_Chunk* slice = nullptr;  // a view into the clip's samples; the clip owns them
        int channel = -1;
        bool streamed = false;
    };
    bool sounding(const Voice& v) const;
    void release(VoiceId id, Voice& v);
    void sweep_finished();

    std::map<VoiceId, Voice> voices_;
    VoiceId next_ = 1;
    int frequency_ = 0;
    int channels_ = 0;
    Uint16 format_ = 0;
    std::unique_ptr<SdlMusicStream> music_ = std::make_unique<SdlMusicStream>();
};

}  // namespace engine
