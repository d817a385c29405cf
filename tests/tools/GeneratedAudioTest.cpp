// How the generated sound reaches a player: every tune at one loudness, with
// the brightness of cymbals and saws, and every effect at one loudness of its
// own; nothing clips, and a file's ends meet without a click.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/io/TextFile.h"
#include "tests/tools/DecodedAudio.h"
#include "tools/assetgen/Generator.h"
#include "tools/assetgen/Loudness.h"
#include "tools/assetgen/Sound.h"

namespace test {
namespace {

using assetgen::energy_above;
using assetgen::integrated_loudness;
using assetgen::momentary_max_loudness;

constexpr double kMusicLufs = -16.0, kEffectLufs = -14.0, kTolerance = 0.5;
// The share of a tune's energy above 2 kHz and above 8 kHz, in dB: a tune of
// sine plucks alone lies near -50 and -65, one with cymbals and saws well above.
constexpr double kLeastAbove2kHz = -18.0, kLeastAbove8kHz = -26.0;

std::vector<float> sine(double hz, double seconds, float amplitude) {
    std::vector<float> s(size_t(seconds * assetgen::kSampleRate));
    for (size_t i = 0; i < s.size(); ++i)
        s[i] = amplitude *
               float(std::sin(2 * std::numbers::pi * hz * double(i) / assetgen::kSampleRate));
    return s;
}

TEST(LoudnessMeter, ReadsKnownSignals) {
    // A full-scale 1 kHz sine reads -3.01 LUFS on any meter made to the standard.
    EXPECT_NEAR(integrated_loudness(sine(1000, 5, 1.0f)), -3.01, 0.05);
    EXPECT_NEAR(integrated_loudness(sine(1000, 5, 0.1f)), -23.01, 0.05);
    // Silence after the tone is gated out; a momentary reading finds the tone.
    auto burst = sine(1000, 2, 0.5f);
    burst.resize(burst.size() * 5, 0.0f);
    EXPECT_NEAR(integrated_loudness(burst), -9.03, 0.5) << "ungated it would read -16";
    auto blip = sine(1000, 0.1, 1.0f);
    EXPECT_NEAR(momentary_max_loudness(blip), -3.01, 0.1);
    EXPECT_TRUE(std::isinf(integrated_loudness(std::vector<float>(44100, 0.0f))));
    // The weighting lifts the highs by about 4 dB and drops the lowest bass.
    EXPECT_NEAR(integrated_loudness(sine(8000, 2, 1.0f)), -3.01 + 3.5, 0.5);
    EXPECT_LT(integrated_loudness(sine(20, 2, 1.0f)), -3.01 - 10);

    EXPECT_GT(energy_above(sine(12000, 1, 0.5f), 8000), -0.5);
    EXPECT_LT(energy_above(sine(1000, 1, 0.5f), 8000), -60);
}

TEST(LoudnessMeter, NormalisingReachesTheTargetWithPeaksUnderTheCeiling) {
    auto loud = sine(200, 3, 0.2f);
    for (size_t i = 0; i < loud.size(); i += 4410) loud[i] = 0.9f;  // sharp peaks
    assetgen::normalise_loudness(loud, -10.0, integrated_loudness, 0.84f);
    EXPECT_NEAR(integrated_loudness(loud), -10.0, 0.1);
    for (float v : loud) ASSERT_LE(std::abs(v), 0.84f);
}

// A tune loops, so it lasts whole bars of four beats (one at least), and it
// is the same file on every machine while another seed makes another tune.
TEST(Tune, LastsWholeBarsAndEachSeedIsItsOwnTune) {
    struct Case {
        double length, bpm, seconds;
    };
    for (const Case c : {Case{26, 100, 26.4}, Case{20, 156, 20.0}, Case{0.5, 120, 2.0}}) {
        const nlohmann::json entry = {{"tune", "t.ogg"}, {"length", c.length}, {"bpm", c.bpm}};
        EXPECT_NEAR(
            double(assetgen::make_tune(assetgen::Params(entry)).size()) / assetgen::kSampleRate,
            c.seconds, 0.001)
            << c.length << " s at " << c.bpm;
    }
    auto tune = [](int seed) {
        const nlohmann::json entry = {{"tune", "t.ogg"}, {"length", 4}, {"seed", seed}};
        return assetgen::make_tune(assetgen::Params(entry));
    };
    EXPECT_EQ(tune(3), tune(3));
    EXPECT_NE(tune(3), tune(4));
}

struct Heard {
    std::string file, kind;
    std::vector<float> samples;
};

std::vector<Heard> generated_audio() {
    auto text =
        engine::read_text_file(std::filesystem::path(TULVAR_SOURCE_ASSETS) / "manifest.json");
    EXPECT_TRUE(text);
    std::vector<Heard> out;
    for (const auto& e : assetgen::Generator::parse(text ? *text : "", TULVAR_SOURCE_ASSETS)) {
        if (e.kind != "sound" && e.kind != "tune") continue;
        auto decoded = decode_audio(std::filesystem::path(TULVAR_GENERATED_ASSETS) / e.files[0]);
        EXPECT_TRUE(decoded) << e.files[0];
        if (!decoded) continue;
        EXPECT_EQ(decoded->rate, assetgen::kSampleRate) << e.files[0];
        out.push_back({e.files[0], e.kind, std::move(decoded->samples)});
    }
    return out;
}

const std::vector<Heard>& heard() {
    static const std::vector<Heard> all = generated_audio();
    return all;
}

TEST(GeneratedAudio, EveryTuneIsAtOneLoudnessAndReachesPast8kHz) {
    size_t tunes = 0;
    for (const Heard& h : heard()) {
        if (h.kind != "tune") continue;
        ++tunes;
        const double lufs = integrated_loudness(h.samples);
        const double above2k = energy_above(h.samples, 2000),
                     above8k = energy_above(h.samples, 8000);
        EXPECT_NEAR(lufs, kMusicLufs, kTolerance) << h.file;
        EXPECT_GT(above2k, kLeastAbove2kHz) << h.file;
        EXPECT_GT(above8k, kLeastAbove8kHz) << h.file;
    }
    EXPECT_GT(tunes, 10u);
}

TEST(GeneratedAudio, EveryEffectIsAtOneLoudness) {
    size_t effects = 0;
    for (const Heard& h : heard()) {
        if (h.kind != "sound") continue;
        ++effects;
        const double lufs = momentary_max_loudness(h.samples);
        EXPECT_NEAR(lufs, kEffectLufs, kTolerance) << h.file;
    }
    EXPECT_GT(effects, 10u);
}

// Nothing clips as decoded, and each file starts and ends at rest, so any
// file (itself, when a tune loops) can follow it without a click; a tune
// plays on up to its last few milliseconds instead of fading into a gap.
TEST(GeneratedAudio, NothingClipsAndTheEndsMeetWithoutAClick) {
    const size_t ms = assetgen::kSampleRate / 1000;
    for (const Heard& h : heard()) {
        const auto& s = h.samples;
        ASSERT_GT(s.size(), 40 * ms) << h.file;
        float peak = 0, ends = 0;
        for (float v : s) peak = std::max(peak, std::abs(v));
        for (size_t i = 0; i < 8; ++i)
            ends = std::max({ends, std::abs(s[i]), std::abs(s[s.size() - 1 - i])});
        EXPECT_LT(peak, 1.0f) << h.file;
        EXPECT_LT(ends, 0.01f) << h.file;
        if (h.kind != "tune") continue;
        const std::vector<float> first(s.begin() + long(10 * ms), s.begin() + long(110 * ms)),
            last(s.end() - long(110 * ms), s.end() - long(10 * ms));
        EXPECT_GT(momentary_max_loudness(first), kMusicLufs - 10)
            << h.file << ": a gap at the loop";
        EXPECT_GT(momentary_max_loudness(last), kMusicLufs - 10) << h.file << ": a gap at the loop";
    }
}

}  // namespace
}  // namespace test
