#pragma once
// Synthesised sounds and tunes, mono at 44.1 kHz. Every one is brought to one
// loudness for its kind (a tune over its whole length, an effect over its
// loudest 400 ms), its peaks softly held under -1.5 dBFS, and both its ends
// faded in and out over a few milliseconds, so that any file may follow any
// other, or itself, without a click.
//   {"sound": PATH, "kind":
//   "click"|"blip"|"coin"|"chime"|"hit"|"whoosh"|"boom"|"rise"|"fall"|"step", "length": S, "pitch":
//   1}
//   {"tune": PATH, "length": S, "bpm": 110, "mode": "major"|"minor", "root": "C4", "seed": 1}
// A tune's length is rounded to whole bars of four beats, and it loops: what
// rings past its end sounds again at its start.
#include <vector>

#include "tools/assetgen/Params.h"

namespace assetgen {

inline constexpr int kSampleRate = 44100;
inline constexpr double kMusicLoudness = -16.0;   // LUFS, integrated
inline constexpr double kEffectLoudness = -14.0;  // LUFS, loudest 400 ms
inline constexpr float kPeakCeiling = 0.84f;      // -1.5 dBFS

std::vector<float> make_sound(const Params& p);
std::vector<float> make_tune(const Params& p);
void fade_ends(std::vector<float>& samples, double seconds = 0.005);

}  // namespace assetgen
