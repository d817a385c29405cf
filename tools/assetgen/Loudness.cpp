/*
 * Measures how loud samples are and scales them to a target. Samples pass through two K-weighting
 * filters into running sums of squares, from which the power of any window is one subtraction;
 * both loudness figures are built on these window powers. Normalising takes one of the measures as
 * a function and repeats measuring, scaling and limiting in place.
 */
#include "tools/assetgen/Loudness.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "tools/assetgen/Biquad.h"
#include "tools/assetgen/Sound.h"

namespace assetgen {

namespace {
// Minus infinity compares below every gate, so silent blocks drop out without a special case.
constexpr double kSilence = -std::numeric_limits<double>::infinity();

double lufs(double mean_square) {
    return mean_square > 0 ? -0.691 + 10 * std::log10(mean_square) : kSilence;
}

// Running sums of the K-weighted signal's squares: a window's mean square in O(1).
std::vector<double> weighted_energy_sums(const std::vector<float>& samples) {
    Biquad shelf = Biquad::loudness_shelf(kSampleRate);
    Biquad highpass = Biquad::loudness_highpass(kSampleRate);
    // One entry more than there are samples: sums[i] covers the samples before i, so a window is
    // sums[at + window] - sums[at].
    std::vector<double> sums(samples.size() + 1, 0.0);
    for (size_t i = 0; i < samples.size(); ++i) {
        const double y = highpass.step(shelf.step(samples[i]));
        sums[i + 1] = sums[i] + y * y;
    }
    return sums;
}

// Mean squares of windows `window` long, one every `hop` samples.
std::vector<double> block_powers(const std::vector<float>& samples, size_t window, size_t hop) {
    const std::vector<double> sums = weighted_energy_sums(samples);
    // A sound shorter than the window gives one block of its own length; an empty one gives no
    // blocks, which also avoids dividing by 0.
    window = std::min(window, samples.size());
    std::vector<double> out;
    if (window == 0) return out;
    for (size_t at = 0; at + window <= samples.size(); at += hop)
        out.push_back((sums[at + window] - sums[at]) / double(window));
    return out;
}

constexpr size_t kBlock = kSampleRate * 4 / 10;

// Averages powers, not decibels, since energies are what add up. It returns 0 when no block
// passes, which lufs turns into silence.
double mean_of_louder(const std::vector<double>& powers, double threshold_lufs) {
    double sum = 0;
    size_t n = 0;
    for (double p : powers)
        if (lufs(p) > threshold_lufs) {
            sum += p;
            ++n;
        }
    return n > 0 ? sum / double(n) : 0.0;
}

void soft_limit(std::vector<float>& samples, float ceiling) {
    // Below the knee nothing changes; above it peaks bend smoothly towards the ceiling.
    const float knee = 0.6f * ceiling, room = ceiling - knee;
    for (float& v : samples) {
        const float a = std::abs(v);
        // With a ceiling of 1 the knee is 0.6, and a peak of 1.0 becomes 0.6 + 0.4 * tanh(1),
        // about 0.90. The slope is 1 at the knee, so the curve has no corner there.
        if (a > knee) v = std::copysign(knee + room * std::tanh((a - knee) / room), v);
    }
}
}  // namespace

double integrated_loudness(const std::vector<float>& samples) {
    const std::vector<double> powers = block_powers(samples, kBlock, kBlock / 4);
    const double gated = mean_of_louder(powers, -70.0);
    if (gated <= 0) return kSilence;
    // The second gate follows the first average: if that reads -20 LUFS, blocks at -30 or below
    // are left out. The loudest block is at least the average, so some block remains.
    return lufs(mean_of_louder(powers, std::max(-70.0, lufs(gated) - 10.0)));
}

double momentary_max_loudness(const std::vector<float>& samples) {
    // A window every 10 ms catches a short burst wherever it falls.
    const std::vector<double> powers = block_powers(samples, kBlock, kSampleRate / 100);
    return powers.empty() ? kSilence : lufs(*std::max_element(powers.begin(), powers.end()));
}

double energy_above(const std::vector<float>& samples, double hz) {
    // Four Butterworth sections: 48 dB an octave, so what lies below barely counts.
    const double qs[] = {0.5098, 0.6013, 0.9000, 2.5629};
    std::vector<Biquad> chain;
    for (double q : qs) chain.push_back(Biquad::highpass(hz, q, kSampleRate));
    double all = 0, above = 0;
    for (float v : samples) {
        float y = v;
        for (Biquad& b : chain) y = b.step(y);
        all += double(v) * v;
        above += double(y) * y;
    }
    return all > 0 && above > 0 ? 10 * std::log10(above / all) : kSilence;
}

void normalise_loudness(std::vector<float>& samples, double target,
                        double (*measure)(const std::vector<float>&), float ceiling) {
    // Limiting takes a little loudness away, so the gain is found again after it.
    for (int round = 0; round < 8; ++round) {
        const double now = measure(samples);
        // Silence has no finite gain that reaches the target, so it is left as it is.
        if (!std::isfinite(now)) return;
        const float gain = float(std::pow(10.0, (target - now) / 20));
        // Within 0.5 percent, about 0.04 dB, is close enough. The round limit ends the search when
        // the ceiling keeps the target out of reach.
        if (std::abs(gain - 1.0f) < 0.005f) break;
        for (float& v : samples) v *= gain;
        soft_limit(samples, ceiling);
    }
}

}  // namespace assetgen
