#pragma once
// A second-order filter section (direct form I); each maker takes the sample
// rate it will run at.
namespace assetgen {

class Biquad final {
public:
    static Biquad lowpass(double hz, double q, double rate);
    static Biquad highpass(double hz, double q, double rate);
    static Biquad bandpass(double hz, double q, double rate);
    // The loudness meter's weighting: a +4 dB shelf above about 1.7 kHz, and a
    // high-pass below about 38 Hz (both defined by their analogue prototypes).
    static Biquad loudness_shelf(double rate);
    static Biquad loudness_highpass(double rate);

    float step(float x) {
        const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_;
        x1_ = x;
        y2_ = y1_;
        y1_ = y;
        return float(y);
    }

private:
    Biquad(double b0, double b1, double b2, double a0, double a1, double a2)
        : b0_(b0 / a0), b1_(b1 / a0), b2_(b2 / a0), a1_(a1 / a0), a2_(a2 / a0) {}

    double b0_, b1_, b2_, a1_, a2_;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

}  // namespace assetgen
