#include "tools/assetgen/Sound.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>

namespace assetgen {

namespace {
constexpr double kTau = 2.0 * std::numbers::pi;

// A small deterministic noise source: the same file on every machine.
struct Noise {
    uint32_t state;
    float next() {
        state = state * 1664525u + 1013904223u;
        return float(state >> 8) / float(1u << 23) - 1.0f;
    }
};

struct Lowpass {
    float k, y = 0;
    float step(float x) { return y += k * (x - y); }
};

size_t samples_for(double seconds) {
    return size_t(std::llround(std::max(seconds, 0.01) * kSampleRate));
}

// Evens out the level and smooths both ends so nothing clicks.
void finish(std::vector<float>& s, float peak_target = 0.7f) {
    float peak = 0;
    for (float v : s) peak = std::max(peak, std::abs(v));
    const float gain = peak > 0 ? peak_target / peak : 0;
    const size_t fade = std::min<size_t>(s.size() / 4, kSampleRate / 100);
    for (size_t i = 0; i < s.size(); ++i) {
        float g = gain;
        if (i < fade / 4) g *= float(i) / float(fade / 4);
        if (i + fade >= s.size()) g *= float(s.size() - i) / float(fade);
        s[i] *= g;
    }
}

// A tone whose pitch glides from f0 to f1, with a fast attack and an exponential decay.
void tone(std::vector<float>& out, double start, double length, double f0, double f1, double decay,
          float level, bool soft_square = false) {
    const size_t a = samples_for(start),
                 n = std::min(samples_for(length), out.size() - std::min(a, out.size()));
    double phase = 0;
    for (size_t i = 0; i < n; ++i) {
        const double t = double(i) / kSampleRate, u = double(i) / double(n);
        phase += (f0 + (f1 - f0) * u) / kSampleRate;
        double v = std::sin(kTau * phase);
        if (soft_square) v += std::sin(3 * kTau * phase) / 3 + std::sin(5 * kTau * phase) / 8;
        const double env = std::min(1.0, t / 0.004) * std::exp(-t / decay);
        out[a + i] += float(v * env) * level;
    }
}

void noise(std::vector<float>& out, double length, double cutoff, double decay, float level,
           bool swell) {
    Noise rng{0x9e3779b9u};
    Lowpass lp{float(1 - std::exp(-kTau * cutoff / kSampleRate))};
    const size_t n = std::min(samples_for(length), out.size());
    for (size_t i = 0; i < n; ++i) {
        const double t = double(i) / kSampleRate, u = double(i) / double(n);
        const double env = swell ? std::sin(std::numbers::pi * u)
                                 : std::min(1.0, t / 0.003) * std::exp(-t / decay);
        if (swell) lp.k = float(1 - std::exp(-kTau * cutoff * (0.3 + u) / kSampleRate));
        out[i] += lp.step(rng.next()) * float(env) * level;
    }
}

double note_frequency(const std::string& name) {
    static const char* kNames[] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
    for (int k = 11; k >= 0; --k) {
        const std::string n = kNames[k];
        if (name.rfind(n, 0) == 0 && name.size() == n.size() + 1 && std::isdigit(name.back())) {
            const int midi = (name.back() - '0' + 1) * 12 + k;
            return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
        }
    }
    throw ManifestError("bad note \"" + name + "\" (like C4 or F#3)");
}
}  // namespace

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
        tone(s, len * 0.25, len * 0.75, 1319 * k, 1319 * k, len / 3, 1.0f);
    } else if (kind == "chime") {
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
    } else if (kind == "step") {
        noise(s, len, 900 * k, len / 6, 1.0f, false);
    } else {
        throw ManifestError("unknown sound kind \"" + kind + "\"");
    }
    finish(s);
    return s;
}

std::vector<float> make_tune(const Params& p) {
    const double len = p.number("length", 8);
    if (len <= 0 || len > 300) throw ManifestError("a tune lasts from 0 to 300 seconds");
    const double bpm = std::clamp(p.number("bpm", 110), 40.0, 240.0);
    const bool minor = p.text("mode", "major") == "minor";
    const double root = note_frequency(p.text("root", "C4"));
    Noise rng{uint32_t(p.whole("seed", 1)) * 2654435761u + 1};

    static const int kMajor[] = {0, 2, 4, 5, 7, 9, 11}, kMinor[] = {0, 2, 3, 5, 7, 8, 10};
    const int* scale = minor ? kMinor : kMajor;
    // Chords by scale degree: I V vi IV in major, i VI III VII in minor.
    static const int kMajorChords[] = {0, 4, 5, 3}, kMinorChords[] = {0, 5, 2, 6};
    const int* chords = minor ? kMinorChords : kMajorChords;
    auto degree_hz = [&](int degree, int octave) {
        const int d = ((degree % 7) + 7) % 7, o = octave + (degree - d) / 7;
        return root * std::pow(2.0, (scale[d] + 12 * o) / 12.0);
    };

    std::vector<float> s(samples_for(len), 0.0f);
    const double beat = 60.0 / bpm;
    int melody = 4;  // a scale degree, wandering
    for (int b = 0; b * beat < len; ++b) {
        const int chord = chords[(b / 4) % 4];
        const double t = b * beat;
        auto at = [&](double start, double length, double hz, double decay, float level) {
            if (start >= len) return;
            tone(s, start, std::min(length, len - start), hz, hz, decay, level);
        };
        if (b % 2 == 0) at(t, beat * 2, degree_hz(chord, -1), beat * 0.9, 0.5f);
        for (int e = 0; e < 2; ++e)
            at(t + e * beat / 2, beat / 2, degree_hz(chord + 2 * ((b * 2 + e) % 3), 0), beat / 5,
               0.16f);
        // Strong beats land on a chord tone, the others step through the scale.
        const int step = int(std::floor((rng.next() + 1.0f) * 1.5f)) - 1;
        melody =
            b % 2 == 0 ? chord + 2 * int(std::floor((rng.next() + 1.0f) * 1.5f)) : melody + step;
        melody = std::clamp(melody, 0, 11);
        at(t, beat, degree_hz(melody, 1), beat * 0.6, 0.3f);
    }
    // A soft echo takes the edge off the plucks.
    const size_t delay = samples_for(beat * 0.75);
    for (size_t i = delay; i < s.size(); ++i) s[i] += s[i - delay] * 0.22f;
    // A gentle fade over the last quarter second.
    const size_t fade = std::min(s.size(), samples_for(0.25));
    for (size_t i = 0; i < fade; ++i) s[s.size() - 1 - i] *= float(i) / float(fade);
    finish(s, 0.6f);
    return s;
}

}  // namespace assetgen
