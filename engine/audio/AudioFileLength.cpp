/*
 * Picks a reader by file extension and works out a sound's playing time in seconds. Vorbis and MP3
 * lengths come from their decoders' own counts, WAV from its size in bytes. A file that cannot be
 * opened or measured gives nullopt.
 */
#include "engine/audio/AudioFileLength.h"

#include <SDL.h>
#include <mpg123.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cctype>
#include <string>

namespace engine {

namespace {
std::optional<double> ogg_length(const std::filesystem::path& file) {
    OggVorbis_File vf;
    if (ov_fopen(file.c_str(), &vf) != 0) return std::nullopt;
    double seconds = ov_time_total(&vf, -1);
    ov_clear(&vf);
    return seconds >= 0.0 ? std::optional<double>(seconds) : std::nullopt;
}

std::optional<double> mp3_length(const std::filesystem::path& file) {
    mpg123_handle* h = mpg123_new(nullptr, nullptr);
    if (!h) return std::nullopt;
    std::optional<double> out;
    long rate = 0;
    int channels = 0, encoding = 0;
    if (mpg123_open(h, file.c_str()) == MPG123_OK && mpg123_scan(h) == MPG123_OK &&
        mpg123_getformat(h, &rate, &channels, &encoding) == MPG123_OK && rate > 0) {
        // Counted per channel, so the rate alone divides it: 1,323,000 samples at 44,100 Hz are 30
        // s, mono or stereo.
        off_t samples = mpg123_length(h);
        if (samples >= 0) out = double(samples) / double(rate);
    }
    // Reached on failure too, so the handle is freed on each path.
    mpg123_close(h);
    mpg123_delete(h);
    return out;
}

std::optional<double> wav_length(const std::filesystem::path& file) {
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(file.c_str(), &spec, &buffer, &bytes)) return std::nullopt;
    SDL_FreeWAV(buffer);
    // Bytes of one sample across the channels: 16-bit stereo gives 4, so 176,400 bytes at 44,100
    // Hz last 1 s.
    const double frame = double(SDL_AUDIO_BITSIZE(spec.format) / 8 * spec.channels);
    return frame > 0 && spec.freq > 0 ? std::optional<double>(bytes / frame / spec.freq)
                                      : std::nullopt;
}
}  // namespace

std::optional<double> audio_file_length(const std::filesystem::path& file) {
    std::string ext = file.extension().string();
    // Lower-cased so that ".OGG" matches; the unsigned char keeps tolower defined for non-ASCII
    // bytes.
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    if (ext == ".ogg") return ogg_length(file);
    if (ext == ".mp3") return mp3_length(file);
    if (ext == ".wav") return wav_length(file);
    return std::nullopt;
}

}  // namespace engine
