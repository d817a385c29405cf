#pragma once
// The band a tune is played by. Each call adds one note (or one drum hit) to
// `out`, mono at kSampleRate, starting `start` seconds in; a note running past
// the end is cut there. Levels are linear amplitudes before the mix is
// normalised. Everything is band-limited below the Nyquist rate.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace assetgen {

using Track = std::vector<float>;

// A small deterministic noise source: the same file on every machine.
struct Noise {
    uint32_t state;
    float next() {
        state = state * 1664525u + 1013904223u;
        return float(state >> 8) / float(1u << 23) - 1.0f;
    }
};

size_t samples_for(double seconds);

// Two slightly detuned saws through a low-pass that opens with `bright` (0..1).
void pad(Track& out, double start, double length, double hz, float level, double bright);
// A saw an octave's worth of low-pass under a sine, for the low end.
void bass(Track& out, double start, double length, double hz, float level);
// A square with a late vibrato, for the tune itself.
void lead(Track& out, double start, double length, double hz, float level);
// A short bell-like pluck for broken chords.
void pluck(Track& out, double start, double length, double hz, float level);

void kick(Track& out, double start, float level);
void snare(Track& out, double start, float level);
// A closed hat is a tick of the highest noise; an open one rings on.
void hat(Track& out, double start, float level, bool open);
void crash(Track& out, double start, float level);

}  // namespace assetgen
