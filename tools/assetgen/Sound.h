#pragma once
// Synthesised sounds and tunes, mono at 44.1 kHz, soft-edged and never
// louder than -3 dB.
//   {"sound": PATH, "kind":
//   "click"|"blip"|"coin"|"chime"|"hit"|"whoosh"|"boom"|"rise"|"fall"|"step", "length": S, "pitch":
//   1}
//   {"tune": PATH, "length": S, "bpm": 110, "mode": "major"|"minor", "root": "C4", "seed": 1}
// A tune is a chord loop with bass, arpeggio and a seeded melody.
#include <vector>

#include "tools/assetgen/Params.h"

namespace assetgen {

inline constexpr int kSampleRate = 44100;

std::vector<float> make_sound(const Params& p);
std::vector<float> make_tune(const Params& p);

}  // namespace assetgen
