#pragma once
// The silent backend of tests and headless runs: it reads each file's length
// and remembers what every voice was told, and nothing else.
#include <map>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

class NullAudioBackend final : public AudioBackend {
public:
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        double from = 0.0;
        float gain = 1.0f;
        float pitch = 1.0f;
        bool paused = false;
    };

    using AudioBackend::load;
    std::shared_ptr<const AudioClip> load(const std::filesystem::path& file,
                                          std::optional<double> known_length) override;
    VoiceId start(std::shared_ptr<const AudioClip> clip, double from_seconds, float gain,
                  float pitch) override;
    void stop(VoiceId voice) override { voices_.erase(voice); }
    void play_out(VoiceId voice) override { voices_.erase(voice); }
    void set_paused(VoiceId voice, bool paused) override;
    void set_gain(VoiceId voice, float gain) override;

    // Null once the voice was stopped.
    const Voice* voice(VoiceId id) const;
    size_t voice_count() const { return voices_.size(); }
    // The live voices, oldest first.
    std::vector<const Voice*> voices() const;

private:
    std::map<VoiceId, Voice> voices_;
    VoiceId next_ = 1;
};

}  // namespace engine
