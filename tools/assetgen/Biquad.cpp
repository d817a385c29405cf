/*
 * Computes the coefficients of second-order filters from a frequency and the sample rate. Each
 * maker lists b0, b1, b2, a0, a1, a2 and the constructor divides the rest by a0. The filter
 * returned carries its own history, so each signal needs a fresh one.
 */
#include "tools/assetgen/Biquad.h"

#include <cmath>
#include <numbers>

namespace assetgen {

namespace {
// Needs 0 < hz < rate / 2 and q above zero: 11025 Hz at 44100 with q 0.5 gives cos_w 0 and alpha
// 1.
struct Corner {
    double cos_w, alpha;
    Corner(double hz, double q, double rate) {
        const double w = 2 * std::numbers::pi * hz / rate;
        cos_w = std::cos(w);
        alpha = std::sin(w) / (2 * q);
    }
};
}  // namespace

Biquad Biquad::lowpass(double hz, double q, double rate) {
    const Corner c(hz, q, rate);
    return {(1 - c.cos_w) / 2, 1 - c.cos_w,  (1 - c.cos_w) / 2,
            1 + c.alpha,       -2 * c.cos_w, 1 - c.alpha};
}

Biquad Biquad::highpass(double hz, double q, double rate) {
    const Corner c(hz, q, rate);
    return {(1 + c.cos_w) / 2, -(1 + c.cos_w), (1 + c.cos_w) / 2,
            1 + c.alpha,       -2 * c.cos_w,   1 - c.alpha};
}

Biquad Biquad::bandpass(double hz, double q, double rate) {
    const Corner c(hz, q, rate);
    return {c.alpha, 0, -c.alpha, 1 + c.alpha, -2 * c.cos_w, 1 - c.alpha};
}

// The weighting's analogue prototypes taken through the bilinear transform at
// `rate`; at 48 kHz they give the published coefficients.
Biquad Biquad::loudness_shelf(double rate) {
    const double f0 = 1681.974450955533, gain_db = 3.999843853973347, q = 0.7071752369554196;
    const double k = std::tan(std::numbers::pi * f0 / rate);
    // vh is the gain at the top of the spectrum, about 1.585 for 4 dB; the lowest bass keeps a
    // gain of 1.
    const double vh = std::pow(10.0, gain_db / 20), vb = std::pow(vh, 0.4996667741545416);
    return {vh + vb * k / q + k * k, 2 * (k * k - vh), vh - vb * k / q + k * k,
            1 + k / q + k * k,       2 * (k * k - 1),  1 - k / q + k * k};
}

Biquad Biquad::loudness_highpass(double rate) {
    const double f0 = 38.13547087602444, q = 0.5003270373238773;
    // The numerator is multiplied by a0 below to cancel the constructor's division.
    const double k = std::tan(std::numbers::pi * f0 / rate), a0 = 1 + k / q + k * k;
    // Unlike the shelf, the published numerator is left unscaled: 1, -2, 1.
    return {a0, -2 * a0, a0, a0, 2 * (k * k - 1), 1 - k / q + k * k};
}

}  // namespace assetgen
