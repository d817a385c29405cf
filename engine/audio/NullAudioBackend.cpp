/*
 * Records voices in a map instead of sounding them, so their state can be looked up. A voice stays
 * until it is stopped or played out; it does not expire by itself, since the player keeps the
 * time.
 */
#include "engine/audio/NullAudioBackend.h"

#include "engine/audio/AudioFileLength.h"

namespace engine {

std::shared_ptr<const AudioClip> NullAudioBackend::load(const std::filesystem::path& file,
                                                        std::optional<double> known_length) {
    // A known length, even 0, spares opening the file.
    auto length = known_length ? known_length : audio_file_length(file);
    return length ? std::make_shared<AudioClip>(*length) : nullptr;
}

AudioBackend::VoiceId NullAudioBackend::start(std::shared_ptr<const AudioClip> clip,
                                              double from_seconds, float gain, float pitch) {
    // Ids begin at 1 and grow, so none is the "nothing sounding" 0 and map order is age order.
    VoiceId id = next_++;
    voices_[id] = Voice{std::move(clip), from_seconds, gain, pitch, false};
    return id;
}

void NullAudioBackend::set_paused(VoiceId voice, bool paused) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.paused = paused;
}

void NullAudioBackend::set_gain(VoiceId voice, float gain) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.gain = gain;
}

const NullAudioBackend::Voice* NullAudioBackend::voice(VoiceId id) const {
    auto it = voices_.find(id);
    // Points into the map: valid until that voice is erased.
    return it == voices_.end() ? nullptr : &it->second;
}

std::vector<const NullAudioBackend::Voice*> NullAudioBackend::voices() const {
    std::vector<const Voice*> out;
    out.reserve(voices_.size());
    for (const auto& [id, v] : voices_) out.push_back(&v);
    return out;
}

}  // namespace engine
