/*
 * Picks a decoder by the file's extension, in lower case only, and gathers the whole sound in
 * memory as floats. Only mono is accepted, and a decoding error drops the samples read so far, so
 * a caller gets a complete sound or nothing.
 */
#include "tests/tools/DecodedAudio.h"

#include <mpg123.h>
#include <vorbis/vorbisfile.h>

namespace test {

namespace {
std::optional<DecodedAudio> decode_ogg(const std::filesystem::path& file) {
    OggVorbis_File vf;
    if (ov_fopen(file.c_str(), &vf) != 0) return std::nullopt;
    const vorbis_info* info = ov_info(&vf, -1);
    const bool mono = info && info->channels == 1;
    DecodedAudio out{{}, info ? info->rate : 0};
    float** pcm = nullptr;
    int section = 0;
    long n = 0;
    // ov_read_float gives the samples per channel, 0 at the end and a negative number on an error,
    // which the check below turns into nothing. pcm points into the decoder's own buffers, so each
    // block is copied before the next read.
    while (mono && (n = ov_read_float(&vf, &pcm, 4096, &section)) > 0)
        out.samples.insert(out.samples.end(), pcm[0], pcm[0] + n);
    ov_clear(&vf);
    if (!mono || n < 0) return std::nullopt;
    return out;
}

std::optional<DecodedAudio> decode_mp3(const std::filesystem::path& file) {
    mpg123_handle* h = mpg123_new(nullptr, nullptr);
    if (!h) return std::nullopt;
    std::optional<DecodedAudio> out;
    long rate = 0;
    int channels = 0, encoding = 0;
    // Asks for float output; the encoding test below refuses the file if it would come as anything
    // else.
    mpg123_param(h, MPG123_ADD_FLAGS, MPG123_FORCE_FLOAT, 0.0);
    if (mpg123_open(h, file.c_str()) == MPG123_OK &&
        mpg123_getformat(h, &rate, &channels, &encoding) == MPG123_OK && channels == 1 &&
        encoding == MPG123_ENC_FLOAT_32) {
        out = DecodedAudio{{}, rate};
        float buffer[4096];
        size_t bytes = 0;
        int status = MPG123_OK;
        while (status == MPG123_OK) {
            status =
                mpg123_read(h, reinterpret_cast<unsigned char*>(buffer), sizeof buffer, &bytes);
            // Appended before the status is tested, so samples delivered with the final call are
            // kept. `bytes` is a size in bytes: 16384 of them are 4096 samples.
            out->samples.insert(out->samples.end(), buffer, buffer + bytes / sizeof(float));
        }
        // Only MPG123_DONE is a proper end; an error or a change of format midway also leaves the
        // loop, and refuses the file.
        if (status != MPG123_DONE) out.reset();
    }
    mpg123_close(h);
    mpg123_delete(h);
    return out;
}
}  // namespace

std::optional<DecodedAudio> decode_audio(const std::filesystem::path& file) {
    if (file.extension() == ".ogg") return decode_ogg(file);
    if (file.extension() == ".mp3") return decode_mp3(file);
    return std::nullopt;
}

}  // namespace test
