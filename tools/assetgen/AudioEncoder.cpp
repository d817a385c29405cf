/*
 * Encodes a whole mono clip in memory, then writes it to disk in one step. write_audio picks the
 * encoder by extension: write_ogg drives libvorbis and libogg block by block, while write_mp3
 * hands LAME the clip in a single call. Both gather their output in a string for save, so an
 * encoder failure leaves the target file untouched.
 */
#include "tools/assetgen/AudioEncoder.h"

#include <lame/lame.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <fstream>
#include <memory>

#include "tools/assetgen/Sound.h"

namespace assetgen {

namespace {
// The encoders fill memory and the file is written in one go, so a full disk
// shows as a failure rather than as a cut file that the build takes for done.
bool save(const std::filesystem::path& file, const std::string& bytes, std::string& error) {
    std::ofstream out(file, std::ios::binary);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    // Buffered bytes may reach the disk only on closing, so the state is tested after it; a failed
    // open shows there too.
    out.close();
    if (!out) error = "cannot write " + file.string();
    return bool(out);
}

bool write_ogg(const std::filesystem::path& file, const std::vector<float>& samples,
               std::string& error) {
    std::string bytes;
    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, 1, kSampleRate, 0.4f) != 0) {
        vorbis_info_clear(&vi);
        error = "the vorbis encoder refused its settings";
        return false;
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, 0x7475);
    ogg_page og;
    ogg_packet op;
    // A page points into memory that the stream owns and later calls reuse, so its bytes are
    // copied at once.
    auto write_page = [&] {
        bytes.append(reinterpret_cast<const char*>(og.header), size_t(og.header_len));
        bytes.append(reinterpret_cast<const char*>(og.body), size_t(og.body_len));
    };

    // A decoder needs these three packets first and in this order. Flushing them ends their page,
    // so that the audio starts on a fresh one, as Vorbis in Ogg demands.
    ogg_packet header, comments, code;
    vorbis_analysis_headerout(&vd, &vc, &header, &comments, &code);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comments);
    ogg_stream_packetin(&os, &code);
    while (ogg_stream_flush(&os, &og) != 0) write_page();

    constexpr size_t kChunk = 4096;
    // The loop runs once past the samples to signal the end: 10000 samples go as 4096, 4096 and
    // 1808, then at = 12288 gives n = 0. An empty clip sends just that signal.
    for (size_t at = 0;; at += kChunk) {
        const size_t n = at < samples.size() ? std::min(kChunk, samples.size() - at) : 0;
        if (n > 0) {
            float** buffer = vorbis_analysis_buffer(&vd, int(n));
            std::copy(samples.begin() + long(at), samples.begin() + long(at + n), buffer[0]);
        }
        vorbis_analysis_wrote(&vd, int(n));  // 0: the end of the stream
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            while (vorbis_bitrate_flushpacket(&vd, &op)) {
                ogg_stream_packetin(&os, &op);
                while (ogg_stream_pageout(&os, &og) != 0) write_page();
            }
        }
        // Leaving only here lets the last blocks, released by the end signal, be encoded first.
        if (n == 0) break;
    }
    while (ogg_stream_flush(&os, &og) != 0) write_page();
    // Teardown runs inwards out: vb refers to vd, and vd to vi.
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return save(file, bytes, error);
}

bool write_mp3(const std::filesystem::path& file, const std::vector<float>& samples,
               std::string& error) {
    std::unique_ptr<lame_global_flags, int (*)(lame_global_flags*)> lame(lame_init(), &lame_close);
    lame_set_num_channels(lame.get(), 1);
    lame_set_in_samplerate(lame.get(), kSampleRate);
    lame_set_out_samplerate(lame.get(), kSampleRate);
    lame_set_mode(lame.get(), MONO);
    lame_set_VBR(lame.get(), vbr_default);
    lame_set_VBR_quality(lame.get(), 4);
    if (lame_init_params(lame.get()) < 0) {
        error = "the mp3 encoder refused its settings";
        return false;
    }
    // LAME's worst case is 1.25 bytes a sample plus 7200. The flush and the tag frame reuse this
    // buffer, each after the earlier bytes are copied out.
    std::vector<unsigned char> buffer(samples.size() * 5 / 4 + 7200 + 16384);
    int n = lame_encode_buffer_ieee_float(lame.get(), samples.data(), samples.data(),
                                          int(samples.size()), buffer.data(), int(buffer.size()));
    if (n < 0) {
        error = "the mp3 encoder failed";
        return false;
    }
    std::string bytes(reinterpret_cast<const char*>(buffer.data()), size_t(n));
    n = lame_encode_flush(lame.get(), buffer.data(), int(buffer.size()));
    if (n > 0) bytes.append(reinterpret_cast<const char*>(buffer.data()), size_t(n));
    // The tag frame at the front carries the exact length past the encoder's padding.
    const size_t tag = lame_get_lametag_frame(lame.get(), buffer.data(), buffer.size());
    // For a buffer too small LAME returns the size it needs and writes nothing, hence the first
    // bound. The tag replaces the frame reserved at the front, and its totals are final only after
    // the flush.
    if (tag > 0 && tag <= buffer.size() && tag <= bytes.size())
        std::copy(buffer.begin(), buffer.begin() + long(tag), bytes.begin());
    return save(file, bytes, error);
}
}  // namespace

bool write_audio(const std::filesystem::path& file, const std::vector<float>& samples,
                 std::string& error) {
    const auto ext = file.extension();
    if (ext == ".ogg") return write_ogg(file, samples, error);
    if (ext == ".mp3") return write_mp3(file, samples, error);
    error = "sounds are written as .ogg or .mp3, not " + ext.string();
    return false;
}

}  // namespace assetgen
