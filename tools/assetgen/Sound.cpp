/*
 * Builds a sound effect by adding tone and noise layers into one zeroed mono buffer. make_sound
 * picks the layers by kind and scales their times with the length, and their levels set the
 * balance within the mix. Loudness is then normalised over the whole buffer, and the end fades
 * come last, so no later gain step touches the faded edges.
 */
#include "tools/assetgen/Sound.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "tools/assetgen/Instruments.h"
#include "tools/assetgen/Loudness.h"

namespace assetgen {

namespace {
constexpr double kTau = 2.0 * std::numbers::pi;

// A one-pole filter: y moves the share k of the way towards each input, so a small k smooths more.
// y carries over between samples.
struct Lowpass {
    float k, y = 0;
    float step(float x) { return y += k * (x - y); }
};

// A tone whose pitch glides from f0 to f1, with a fast attack and an exponential decay.
void tone(std::vector<float>& out, double start, double length, double f0, double f1, double decay,
          float level, bool soft_square = false) {
    // Samples past the buffer's end are cut off. The inner min keeps the unsigned subtraction from
    // wrapping when the start lies beyond the end; n is then 0.
    const size_t a = samples_for(start),
                 n = std::min(samples_for(length), out.size() - std::min(a, out.size()));
    double phase = 0;
    for (size_t i = 0; i < n; ++i) {
        const double t = double(i) / kSampleRate, u = double(i) / double(n);
        // Phase is summed in cycles because the frequency changes. Using frequency times time
        // instead would end a 150 to 55 Hz glide at 2 * 55 - 150 = -40 Hz.
        phase += (f0 + (f1 - f0) * u) / kSampleRate;
        double v = std::sin(kTau * phase);
        if (soft_square) v += std::sin(3 * kTau * phase) / 3 + std::sin(5 * kTau * phase) / 8;
        const double env = std::min(1.0, t / 0.004) * std::exp(-t / decay);
        out[a + i] += float(v * env) * level;
    }
}

void noise(std::vector<float>& out, double length, double cutoff, double decay, float level,
           bool swell) {
    // The fixed seed starts every noise layer from the same state, so an entry gives the same
    // sound on each run.
    Noise rng{0x9e3779b9u};
    Lowpass lp{float(1 - std::exp(-kTau * cutoff / kSampleRate))};
    const size_t n = std::min(samples_for(length), out.size());
    for (size_t i = 0; i < n; ++i) {
        const double t = double(i) / kSampleRate, u = double(i) / double(n);
        // A swell rises and falls as half a sine and never evaluates decay, which is why the
        // whoosh can pass 0 for it.
        const double env = swell ? std::sin(std::numbers::pi * u)
                                 : std::min(1.0, t / 0.003) * std::exp(-t / decay);
        // The cutoff climbs from 0.3 to 1.3 times its nominal value: 2500 Hz sweeps from 750 to
        // 3250 Hz.
        if (swell) lp.k = float(1 - std::exp(-kTau * cutoff * (0.3 + u) / kSampleRate));
        out[i] += lp.step(rng.next()) * float(env) * level;
    }
}

}  // namespace

void fade_ends(std::vector<float>& samples, double seconds) {
    // Capping at half the buffer keeps the two fades from overlapping in very short sounds. With n
    // at 0 the loop, and its division by n, is skipped.
    const size_t n = std::min(samples.size() / 2, samples_for(seconds));
    for (size_t i = 0; i < n; ++i) {
        // A raised cosine: both the level and its slope start from nothing.
        const float g = float(0.5 - 0.5 * std::cos(std::numbers::pi * double(i) / double(n)));
        samples[i] *= g;
        samples[samples.size() - 1 - i] *= g;
    }
}

std::vector<float> make_sound(const Params& p) {
    const double len = p.number("length", 0.2);
    if (len <= 0 || len > 30) throw ManifestError("a sound lasts from 0 to 30 seconds");
    const double k = p.number("pitch", 1.0);
    const std::string kind = p.text("kind", "blip");
    std::vector<float> s(samples_for(len), 0.0f);
    if (kind == "click") {
        tone(s, 0, len, 1800 * k, 1100 * k, len / 6, 1.0f);
        noise(s, std::min(len, 0.02), 5000, 0.004, 0.3f, false);
    } else if (kind == "blip") {
        tone(s, 0, len, 880 * k, 880 * k, len / 3, 1.0f, true);
    } else if (kind == "coin") {
        tone(s, 0, len * 0.3, 988 * k, 988 * k, len / 5, 0.8f);
        // The second note enters before the first ends: at length 0.2 the first runs from 0 to
        // 0.06 s and the second from 0.05 to 0.2 s.
        tone(s, len * 0.25, len * 0.75, 1319 * k, 1319 * k, len / 3, 1.0f);
    } else if (kind == "chime") {
        // Higher partials are quieter and die sooner, with decays of len / 3, len / 4.76 and len /
        // 7.4.
        for (auto [ratio, level] : {std::pair{1.0, 1.0f}, {2.76, 0.4f}, {5.4, 0.15f}})
            tone(s, 0, len, 1046 * k * ratio, 1046 * k * ratio, len / (2 + ratio), level);
    } else if (kind == "hit") {
        tone(s, 0, len, 150 * k, 55 * k, len / 4, 1.0f);
        noise(s, len * 0.6, 1800, len / 8, 0.6f, false);
    } else if (kind == "whoosh") {
        noise(s, len, 2500 * k, 0, 1.0f, true);
    } else if (kind == "boom") {
        tone(s, 0, len, 70 * k, 30 * k, len / 3, 1.0f);
        noise(s, len, 600 * k, len / 3, 0.9f, false);
    } else if (kind == "rise" || kind == "fall") {
        const double lo = 320 * k, hi = 960 * k;
        tone(s, 0, len, kind == "rise" ? lo : hi, kind == "rise" ? hi : lo, len / 1.5, 1.0f);
    } else if (kind == "flurry") {
        // Blows in quick succession, as many as fit, one every 0.075 s.
        for (double t = 0; t + 0.06 <= len; t += 0.075)
            tone(s, t, 0.06, 180 * k, 70 * k, 0.02, 1.0f);
    } else if (kind == "step") {
        noise(s, len, 900 * k, len / 6, 1.0f, false);
    } else {
        throw ManifestError("unknown sound kind \"" + kind + "\"");
    }
    normalise_loudness(s, kEffectLoudness, momentary_max_loudness, kPeakCeiling);
    fade_ends(s);
    return s;
}

}  // namespace assetgen
