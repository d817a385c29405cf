#pragma once
// Sound through SDL2_mixer. Files are decoded whole into chunks, so any
// number of them can sound at once; a pitch other than 1 plays a resampled
// copy. Opening fails quietly without a sound device: the caller then
// falls back to silence.
#include <map>

#include <SDL_mixer.h>

#include "engine/audio/AudioBackend.h"

namespace engine {

class SdlAudioBackend final : public AudioBackend {
public:
    // The device's backend, or a silent one when there is no sound device.
    static std::shared_ptr<AudioBackend> open_or_silent();
    // Only open_or_silent makes one, once the device is open.
    struct Opened {};
    explicit SdlAudioBackend(Opened) {}
    ~SdlAudioBackend() override;

    std::shared_ptr<const AudioClip> load(const std::filesystem::path& file) override;
    VoiceId start(std::shared_ptr<const AudioClip> clip, double from_seconds, float gain,
                  float pitch) override;
    void stop(VoiceId voice) override;
    void set_paused(VoiceId voice, bool paused) override;
    void set_gain(VoiceId voice, float gain) override;

private:
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        Mix_Chunk* slice = nullptr;  // a view into the clip's samples; the clip owns them
        int channel = -1;
    };
    bool sounding(const Voice& v) const;
    void release(Voice& v);
    void sweep_finished();

    std::map<VoiceId, Voice> voices_;
    VoiceId next_ = 1;
    int frequency_ = 0;
    int channels_ = 0;
    Uint16 format_ = 0;
};

}  // namespace engine
