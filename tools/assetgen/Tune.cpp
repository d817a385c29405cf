// A tune is a loop of whole bars played by a small band: drums, bass, chords,
// broken chords and a melody built from a seeded two-bar motif that repeats
// and varies over eight-bar phrases. Faster tunes drive harder: a kick on
// every beat, sixteenth hats and stabbed chords.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "tools/assetgen/Biquad.h"
#include "tools/assetgen/Instruments.h"
#include "tools/assetgen/Loudness.h"
#include "tools/assetgen/Sound.h"

namespace assetgen {

namespace {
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

// Four-bar progressions by scale degree.
constexpr int kMajorProgressions[][4] = {{0, 4, 5, 3}, {0, 5, 3, 4}, {0, 3, 5, 4}, {5, 3, 0, 4}};
constexpr int kMinorProgressions[][4] = {{0, 5, 2, 6}, {0, 3, 5, 6}, {0, 6, 5, 6}, {0, 5, 3, 4}};
constexpr int kMajor[] = {0, 2, 4, 5, 7, 9, 11}, kMinor[] = {0, 2, 3, 5, 7, 8, 10};

struct Note {
    int slot, length, degree;  // in eighths from the motif's start; degree above the chord's root
};

// Two bars of eighths: strong slots land on chord tones, the others step.
std::vector<Note> make_motif(Noise& rng) {
    auto chance = [&](float p) { return (rng.next() + 1.0f) * 0.5f < p; };
    std::vector<Note> notes;
    int degree = 2;
    for (int slot = 0; slot < 16; ++slot) {
        const bool strong = slot % 4 == 0;
        if (slot > 0 && !chance(strong ? 0.85f : 0.4f)) continue;
        if (strong) {
            static const int kChordTones[] = {0, 2, 4, 7};
            degree = kChordTones[int((rng.next() + 1.0f) * 1.999f)];
        } else {
            degree = std::clamp(degree + (chance(0.5f) ? 1 : -1), -2, 9);
        }
        if (!notes.empty()) notes.back().length = slot - notes.back().slot;
        notes.push_back({slot, 1, degree});
    }
    notes.back().length = 16 - notes.back().slot;
    for (Note& n : notes) n.length = std::min(n.length, 4);
    return notes;
}

// Feeds the track back into itself `delay` later, a little darker each time round.
void echo(Track& t, size_t delay, float feedback) {
    Biquad dark = Biquad::lowpass(5000, 0.7, kSampleRate);
    for (size_t i = delay; i < t.size(); ++i) t[i] += dark.step(t[i - delay]) * feedback;
}
}  // namespace

std::vector<float> make_tune(const Params& p) {
    const double len = p.number("length", 8);
    if (len <= 0 || len > 300) throw ManifestError("a tune lasts from 0 to 300 seconds");
    const double bpm = std::clamp(p.number("bpm", 110), 40.0, 240.0);
    const bool minor = p.text("mode", "major") == "minor";
    const double root = note_frequency(p.text("root", "C4"));
    Noise rng{uint32_t(p.whole("seed", 1)) * 2654435761u + 1};

    const int* scale = minor ? kMinor : kMajor;
    const int* chords = (minor ? kMinorProgressions : kMajorProgressions)[rng.state % 4];
    auto degree_hz = [&](int degree, int octave) {
        const int d = ((degree % 7) + 7) % 7, o = octave + (degree - d) / 7;
        return root * std::pow(2.0, (scale[d] + 12 * o) / 12.0);
    };
    const double beat = 60.0 / bpm, bar = 4 * beat, eighth = beat / 2;
    // Whole bars, so the beat goes on across the loop.
    const int bars = std::max(1, int(std::lround(len / bar)));
    const bool drive = bpm >= 130;
    const std::vector<Note> motif = make_motif(rng), answer = make_motif(rng);

    const double tail = 3.0;
    const size_t loop = samples_for(bars * bar);
    Track mix(loop + samples_for(tail), 0.0f), send(mix.size(), 0.0f), melody(mix.size(), 0.0f);
    for (int b = 0; b < bars; ++b) {
        const int chord = chords[b % 4];
        const double t = b * bar;
        // Drums.
        if (b % 8 == 0) crash(mix, t, 0.18f);
        for (int k = 0; k < 4; ++k) {
            if (drive || k % 2 == 0) kick(mix, t + k * beat, 0.9f);
            if (k % 2 == 1) snare(mix, t + k * beat, drive ? 0.5f : 0.35f);
        }
        if (!drive && b % 2 == 1) kick(mix, t + 2.5 * beat, 0.6f);
        const int hats = drive ? 16 : 8;
        for (int h = 0; h < hats; ++h) {
            const bool open = h == hats - 1 && b % 2 == 1;
            const float accent = h % (hats / 4) == 0 ? 1.0f : 0.6f;
            hat(mix, t + h * bar / hats, (drive ? 0.15f : 0.1f) * accent, open);
        }
        // Bass, its root kept between about 40 and 110 Hz.
        int down = -1;
        while (degree_hz(chord, down) > 110) --down;
        const double low = degree_hz(chord, down);
        if (drive) {
            for (int e = 0; e < 8; ++e)
                bass(mix, t + e * eighth, eighth * 0.8, e % 4 == 3 ? low * 2 : low, 0.4f);
        } else {
            bass(mix, t, beat * 1.5, low, 0.45f);
            bass(mix, t + 2 * beat, beat, degree_hz(chord + 4, down), 0.4f);
            bass(mix, t + 3.5 * beat, eighth, low, 0.35f);
        }
        // Chords.
        for (int v : {0, 2, 4}) {
            const double hz = degree_hz(chord + v, 0);
            if (drive) {
                for (double at : {0.0, 1.5, 3.0})
                    pad(mix, t + at * beat, beat * 0.45, hz, 0.1f, 0.8);
            } else {
                pad(mix, t, bar * 0.95, hz, 0.09f, 0.45);
            }
        }
        // Broken chords, into the echo.
        for (int e = 0; e < 8; ++e) {
            static const int kShape[] = {0, 2, 4, 7, 4, 2, 4, 7};
            pluck(send, t + e * eighth, eighth, degree_hz(chord + kShape[e], 1), 0.1f);
        }
        // The melody: A A' A B over each eight bars.
        const int phrase_bar = b % 8;
        const std::vector<Note>& part = phrase_bar >= 6 ? answer : motif;
        const int shift = phrase_bar / 2 == 1 ? 2 : 0;
        for (const Note& n : part) {
            if (n.slot / 8 != phrase_bar % 2) continue;
            const bool last = &n == &part.back();
            const int degree = chord + n.degree + (last ? shift : 0);
            const double at = t + (n.slot % 8) * eighth;
            lead(melody, at, n.length * eighth * 0.9, degree_hz(degree, 1), 0.2f);
        }
    }
    for (size_t i = 0; i < mix.size(); ++i) send[i] += melody[i] * 0.4f;
    echo(send, samples_for(beat * 0.75), 0.35f);
    for (size_t i = 0; i < mix.size(); ++i) mix[i] += melody[i] + send[i];
    // What rings past the loop's end sounds again at its start, as it does when looping.
    for (size_t i = loop; i < mix.size(); ++i) mix[(i - loop) % loop] += mix[i];
    mix.resize(loop);
    normalise_loudness(mix, kMusicLoudness, integrated_loudness, kPeakCeiling);
    fade_ends(mix);
    return mix;
}

}  // namespace assetgen
