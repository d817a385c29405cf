/*
 * Plays sounds through SDL2_mixer in two ways. Long files of known length become streamed clips,
 * handed to music_ one at a time; the others are decoded whole and played on mixer channels. Each
 * decoded voice owns a small chunk that points into its clip's samples, so it keeps the clip alive
 * as well. Finished channel voices are not reported back: start() sweeps them out before adding a
 * new one.
 */
#include "engine/audio/SdlAudioBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/NullAudioBackend.h"

namespace engine {

namespace {
// The most decoded sounds heard at once; one more gets no channel and start() returns 0.
constexpr int kMixChannels = 32;

// A tune played from its file as it goes.
struct StreamClip final : AudioClip {
    StreamClip(std::filesystem::path f, double length) : AudioClip(length), file(std::move(f)) {}
    std::filesystem::path file;
};

// A decoded file in the device's format, with resampled copies made on demand.
struct SdlClip final : AudioClip {
    SdlClip(Mix_Chunk* c, double length) : AudioClip(length), chunk(c) {}
    ~SdlClip() override { Mix_FreeChunk(chunk); }
    size_t bytes() const override {
        size_t n = chunk->alen;
        for (const auto& [pitch, copy] : copies) n += copy.size() * sizeof(Sint16);
        return n;
    }
    SdlClip(const SdlClip&) = delete;
    SdlClip& operator=(const SdlClip&) = delete;

    // The samples to play at `pitch` (16-bit devices only; others play unpitched).
    const std::vector<Sint16>* pitched(float pitch, int channels) const {
        // Copies are keyed by whole hundredths, so 1.501 and 1.5 share key 150. A pitch that
        // rounds to 0 would divide by zero below; the player's floor of 0.01 gives key 1.
        const int key = int(std::lround(pitch * 100.0f));
        auto it = copies.find(key);
        if (it != copies.end()) return &it->second;
        const auto* in = reinterpret_cast<const Sint16*>(chunk->abuf);
        const size_t in_frames = chunk->alen / sizeof(Sint16) / size_t(channels);
        const double step = double(key) / 100.0;
        // At key 150 the step is 1.5, so 44,100 frames become 29,400, which play faster and
        // higher.
        const size_t out_frames = size_t(double(in_frames) / step);
        std::vector<Sint16> out(out_frames * size_t(channels));
        for (size_t f = 0; f < out_frames; ++f) {
            const double at = double(f) * step;
            const size_t i = std::min(size_t(at), in_frames - 1);
            // The last frame has no successor and is blended with itself, which keeps the read
            // inside the buffer.
            const size_t j = std::min(i + 1, in_frames - 1);
            const double t = at - double(i);
            for (int c = 0; c < channels; ++c)
                out[f * channels + c] =
                    Sint16(in[i * channels + c] * (1.0 - t) + in[j * channels + c] * t);
        }
        // Map nodes do not move, so the pointer stays valid while other pitches are added.
        return &copies.emplace(key, std::move(out)).first->second;
    }

    Mix_Chunk* chunk;
    // Mutable because clips are shared as const, while copies are made when a pitch is first
    // played.
    mutable std::map<int, std::vector<Sint16>> copies;
};
}  // namespace

std::shared_ptr<AudioBackend> SdlAudioBackend::open_or_silent() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return std::make_shared<NullAudioBackend>();
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Mix_Quit();
        // Undoes the steps that succeeded, in reverse, before falling back to silence.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return std::make_shared<NullAudioBackend>();
    }
    Mix_AllocateChannels(kMixChannels);
    auto backend = std::make_shared<SdlAudioBackend>(Opened{});
    // The device may not run exactly as asked; frame sizes, lengths and offsets are computed from
    // what it reports.
    Mix_QuerySpec(&backend->frequency_, &backend->format_, &backend->channels_);
    return backend;
}

SdlAudioBackend::~SdlAudioBackend() {
    // Silence comes first, then chunks and music are freed, and the mixer closes last, since they
    // all depend on it.
    Mix_HaltChannel(-1);
    for (auto& [id, v] : voices_) release(id, v);
    voices_.clear();
    music_.reset();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<const AudioClip> SdlAudioBackend::load(const std::filesystem::path& file,
                                                       std::optional<double> known_length) {
    // Only a length given by the caller leads to streaming; without one even a long file is
    // decoded whole.
    if (known_length && *known_length >= kStreamSeconds)
        return std::make_shared<StreamClip>(file, *known_length);
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (!chunk) return nullptr;
    const int frame = SDL_AUDIO_BITSIZE(format_) / 8 * channels_;
    const double length =
        frame > 0 && frequency_ > 0 ? double(chunk->alen) / frame / frequency_ : 0.0;
    return std::make_shared<SdlClip>(chunk, length);
}

bool SdlAudioBackend::sounding(const Voice& v) const {
    // A stream ends when its player stops it: the player keeps the time.
    if (v.streamed) return true;
    // The mixer hands a finished channel to the next sound, so the chunk is compared too: a
    // channel now playing another voice's slice does not count. A paused channel still counts as
    // playing.
    return v.channel >= 0 && Mix_Playing(v.channel) && Mix_GetChunk(v.channel) == v.slice;
}

void SdlAudioBackend::release(VoiceId id, Voice& v) {
    if (v.streamed) {
        music_->stop(id);
        return;
    }
    // Halts only a channel that still plays this slice; otherwise another voice's sound would be
    // cut.
    if (sounding(v)) Mix_HaltChannel(v.channel);
    if (v.slice) Mix_FreeChunk(v.slice);
    v.slice = nullptr;
}

void SdlAudioBackend::sweep_finished() {
    for (auto it = voices_.begin(); it != voices_.end();) {
        if (sounding(it->second)) {
            ++it;
            continue;
        }
        // Frees the slice before its entry, and with it the hold on the clip, goes.
        release(it->first, it->second);
        it = voices_.erase(it);
    }
}

AudioBackend::VoiceId SdlAudioBackend::start(std::shared_ptr<const AudioClip> clip,
                                             double from_seconds, float gain, float pitch) {
    sweep_finished();
    if (const auto* stream = dynamic_cast<const StreamClip*>(clip.get())) {
        // Tested before the older tune is removed, so a start past the end leaves that tune
        // playing.
        if (from_seconds >= stream->length) return 0;
        // One tune at a time: a new one ends the one before.
        for (auto it = voices_.begin(); it != voices_.end();)
            it = it->second.streamed ? voices_.erase(it) : std::next(it);
        const VoiceId id = next_++;
        music_->play(id, stream->file, from_seconds, gain);
        Voice v;
        v.clip = std::move(clip);
        v.streamed = true;
        voices_.emplace(id, std::move(v));
        return id;
    }
    const auto* sdl = dynamic_cast<const SdlClip*>(clip.get());
    if (!sdl) return 0;
    const Uint8* samples = sdl->chunk->abuf;
    Uint32 bytes = sdl->chunk->alen;
    // The position is in the stream's own time; a pitched copy runs 1/pitch as long.
    double scale = 1.0;
    // A pitch this close to 1 would round to an unchanged copy, or nearly so; the original samples
    // serve.
    if (std::abs(pitch - 1.0f) > 0.005f && format_ == AUDIO_S16SYS && channels_ > 0) {
        const auto* copy = sdl->pitched(pitch, channels_);
        samples = reinterpret_cast<const Uint8*>(copy->data());
        bytes = Uint32(copy->size() * sizeof(Sint16));
        scale = 1.0 / pitch;
    }
    const int frame = SDL_AUDIO_BITSIZE(format_) / 8 * channels_;
    // Whole frames first, then bytes, so the slice never begins mid-frame. From 1 s at pitch 2,
    // 44,100 Hz and 4-byte frames: 22,050 frames, byte 88,200.
    const Uint32 offset =
        std::min<Uint32>(bytes, Uint32(from_seconds * scale * frequency_) * Uint32(frame));
    if (offset >= bytes) return 0;
    Voice v;
    v.clip = std::move(clip);
    // The chunk borrows the samples without copying them, so freeing it leaves them alone and
    // v.clip must outlive it.
    v.slice = Mix_QuickLoad_RAW(const_cast<Uint8*>(samples) + offset, bytes - offset);
    if (!v.slice) return 0;
    v.channel = Mix_PlayChannel(-1, v.slice, 0);
    if (v.channel < 0) {
        Mix_FreeChunk(v.slice);
        return 0;
    }
    // Set for each start, because a channel keeps the volume its previous sound left.
    Mix_Volume(v.channel, mix_volume(gain));
    VoiceId id = next_++;
    voices_.emplace(id, std::move(v));
    return id;
}

void SdlAudioBackend::stop(VoiceId voice) {
    auto it = voices_.find(voice);
    // An id already swept, replaced or 0 is ignored.
    if (it == voices_.end()) return;
    release(voice, it->second);
    voices_.erase(it);
}

void SdlAudioBackend::play_out(VoiceId voice) {
    auto it = voices_.find(voice);
    // A decoded voice needs no call: its channel runs on to the end of the slice and a later
    // start() sweeps it out. The streamed entry stays until the next tune or a stop.
    if (it != voices_.end() && it->second.streamed) music_->play_out(voice);
}

void SdlAudioBackend::set_paused(VoiceId voice, bool paused) {
    auto it = voices_.find(voice);
    // Without this test a finished voice's id could pause whichever sound has its channel now.
    if (it == voices_.end() || !sounding(it->second)) return;
    if (it->second.streamed) return music_->set_paused(voice, paused);
    if (paused) {
        Mix_Pause(it->second.channel);
    } else {
        Mix_Resume(it->second.channel);
    }
}

void SdlAudioBackend::set_gain(VoiceId voice, float gain) {
    auto it = voices_.find(voice);
    if (it == voices_.end() || !sounding(it->second)) return;
    if (it->second.streamed) return music_->set_gain(voice, gain);
    Mix_Volume(it->second.channel, mix_volume(gain));
}

}  // namespace engine
