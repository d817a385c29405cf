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

struct Song {
    double root;
    const int* scale;
    const int* progression;
    double beat;
    bool drive;  // a fast tune: a kick on every beat, sixteenth hats, stabbed chords
    std::vector<Note> motif, answer;

    double bar() const { return 4 * beat; }
    double eighth() const { return beat / 2; }
    int chord(int b) const { return progression[b % 4]; }
    double hz(int degree, int octave) const {
        const int d = ((degree % 7) + 7) % 7, o = octave + (degree - d) / 7;
        return root * std::pow(2.0, (scale[d] + 12 * o) / 12.0);
    }
};

void drums(const Song& s, Track& out, int b, double t) {
    if (b % 8 == 0) crash(out, t, 0.18f);
    for (int k = 0; k < 4; ++k) {
        if (s.drive || k % 2 == 0) kick(out, t + k * s.beat, 0.9f);
        if (k % 2 == 1) snare(out, t + k * s.beat, s.drive ? 0.5f : 0.35f);
    }
    if (!s.drive && b % 2 == 1) kick(out, t + 2.5 * s.beat, 0.6f);
    const int hats = s.drive ? 16 : 8;
    for (int h = 0; h < hats; ++h) {
        const bool open = h == hats - 1 && b % 2 == 1;
        const float accent = h % (hats / 4) == 0 ? 1.0f : 0.6f;
        hat(out, t + h * s.bar() / hats, (s.drive ? 0.15f : 0.1f) * accent, open);
    }
}

void bass_line(const Song& s, Track& out, int b, double t) {
    // The root kept between about 40 and 110 Hz.
    const int chord = s.chord(b);
    int down = -1;
    while (s.hz(chord, down) > 110) --down;
    const double low = s.hz(chord, down);
    if (s.drive) {
        for (int e = 0; e < 8; ++e)
            bass(out, t + e * s.eighth(), s.eighth() * 0.8, e % 4 == 3 ? low * 2 : low, 0.4f);
        return;
    }
    bass(out, t, s.beat * 1.5, low, 0.45f);
    bass(out, t + 2 * s.beat, s.beat, s.hz(chord + 4, down), 0.4f);
    bass(out, t + 3.5 * s.beat, s.eighth(), low, 0.35f);
}

void harmony(const Song& s, Track& out, Track& echoed, int b, double t) {
    const int chord = s.chord(b);
    for (int v : {0, 2, 4}) {
        const double hz = s.hz(chord + v, 0);
        if (s.drive) {
            for (double at : {0.0, 1.5, 3.0})
                pad(out, t + at * s.beat, s.beat * 0.45, hz, 0.1f, 0.8);
        } else {
            pad(out, t, s.bar() * 0.95, hz, 0.09f, 0.45);
        }
    }
    static const int kBroken[] = {0, 2, 4, 7, 4, 2, 4, 7};
    for (int e = 0; e < 8; ++e)
        pluck(echoed, t + e * s.eighth(), s.eighth(), s.hz(chord + kBroken[e], 1), 0.1f);
}

// A A' A B over each eight bars; the answer closes the phrase on the key's root.
void tune_line(const Song& s, Track& out, int b, double t) {
    const int phrase_bar = b % 8;
    const std::vector<Note>& part = phrase_bar >= 6 ? s.answer : s.motif;
    for (const Note& n : part) {
        if (n.slot / 8 != phrase_bar % 2) continue;
        int degree = s.chord(b) + n.degree;
        if (&n == &part.back() && phrase_bar == 3) degree += 2;
        if (&n == &part.back() && phrase_bar == 7) degree = 7;
        lead(out, t + (n.slot % 8) * s.eighth(), n.length * s.eighth() * 0.9, s.hz(degree, 1),
             0.2f);
    }
}
}  // namespace

std::vector<float> make_tune(const Params& p) {
    const double len = p.number("length", 8);
    if (len <= 0 || len > 300) throw ManifestError("a tune lasts from 0 to 300 seconds");
    const double bpm = std::clamp(p.number("bpm", 110), 40.0, 240.0);
    const bool minor = p.text("mode", "major") == "minor";
    Noise rng{uint32_t(p.whole("seed", 1)) * 2654435761u + 1};
    Song s{note_frequency(p.text("root", "C4")),
           minor ? kMinor : kMajor,
           (minor ? kMinorProgressions : kMajorProgressions)[rng.state % 4],
           60.0 / bpm,
           bpm >= 130,
           {},
           {}};
    s.motif = make_motif(rng);
    s.answer = make_motif(rng);
    // Whole bars, so the beat goes on across the loop.
    const int bars = std::max(1, int(std::lround(len / s.bar())));

    const size_t loop = samples_for(bars * s.bar()), ringing = samples_for(3.0);
    Track mix(loop + ringing, 0.0f), echoed(mix.size(), 0.0f), melody(mix.size(), 0.0f);
    for (int b = 0; b < bars; ++b) {
        const double t = b * s.bar();
        drums(s, mix, b, t);
        bass_line(s, mix, b, t);
        harmony(s, mix, echoed, b, t);
        tune_line(s, melody, b, t);
    }
    for (size_t i = 0; i < mix.size(); ++i) echoed[i] += melody[i] * 0.4f;
    echo(echoed, samples_for(s.beat * 0.75), 0.35f);
    for (size_t i = 0; i < mix.size(); ++i) mix[i] += melody[i] + echoed[i];
    // What rings past the loop's end sounds again at its start, as it does when looping.
    for (size_t i = loop; i < mix.size(); ++i) mix[(i - loop) % loop] += mix[i];
    mix.resize(loop);
    normalise_loudness(mix, kMusicLoudness, integrated_loudness, kPeakCeiling);
    fade_ends(mix);
    return mix;
}

}  // namespace assetgen
