#pragma once
// How loud mono samples at kSampleRate sound, in LUFS: the mean square of the
// K-weighted signal over 400 ms blocks (overlapping by three quarters), as
// broadcast meters measure it.
#include <vector>

namespace assetgen {

// The whole programme's loudness, blocks quieter than -70 LUFS and then
// those more than 10 LU under the rest left out. A sound shorter than one
// block is measured as one block of its own length. -inf for silence.
double integrated_loudness(const std::vector<float>& samples);
// The loudest 400 ms of a sound (all of it when it is shorter): what a short
// effect is heard at.
double momentary_max_loudness(const std::vector<float>& samples);
// The part of the signal's energy that lies above `hz`, in dB (0: all of it),
// read through an 8th-order high-pass.
double energy_above(const std::vector<float>& samples, double hz);
// Scales the samples until `measure` reads `target` LUFS, softly limiting any
// peak that would pass `ceiling` (a linear amplitude).
void normalise_loudness(std::vector<float>& samples, double target,
                        double (*measure)(const std::vector<float>&), float ceiling);

}  // namespace assetgen
