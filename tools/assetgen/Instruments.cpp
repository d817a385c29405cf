/*
 * Synthesises the notes and drum hits of a tune by adding samples to a shared track. Each
 * instrument sets up its own oscillators, filters and envelopes, then passes play a function that
 * yields one sample. Those parts advance by one step per call, so the function has to run exactly
 * once per sample, in order. Nothing is kept between notes, and because play adds to the track,
 * notes may overlap and be written in any order.
 */
#include "tools/assetgen/Instruments.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/assetgen/Biquad.h"
#include "tools/assetgen/Sound.h"

namespace assetgen {

namespace {
constexpr double kTau = 2.0 * std::numbers::pi;

// The step of a saw rounded off over one sample, so its edge does not alias.
double blep(double t, double dt) {
    // With t = 0 this gives -1, and just before the wrap the other branch nears +1. Taken from a
    // saw that jumps from +1 to -1, both sides meet at 0.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1;
    }
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}

struct Saw {
    double phase = 0;
    double next(double hz) {
        const double dt = hz / kSampleRate;
        const double v = 2 * phase - 1 - blep(phase, dt);
        phase += dt;
        // One subtraction is enough as long as hz stays below the sample rate.
        if (phase >= 1) phase -= 1;
        return v;
    }
};

struct Square {
    Saw a, b;
    // Half a cycle apart, the two ramps cancel and leave a constant: at a quarter cycle 0.5 *
    // (-0.5 - 0.5) = -0.5, at three quarters +0.5. Both saws must step at the same pitch to keep
    // that distance.
    explicit Square() { b.phase = 0.5; }
    double next(double hz) { return 0.5 * (a.next(hz) - b.next(hz)); }
};

// exp(-t / tau), one sample after another.
struct Decay {
    double v = 1, k;
    // The factor for one sample; after tau seconds the value has fallen to 1/e, about 0.37.
    explicit Decay(double tau) : k(std::exp(-1.0 / (tau * kSampleRate))) {}
    double next() {
        const double out = v;
        v *= k;
        return out;
    }
};

// sin(2 pi hz t), one sample after another, by turning a unit vector.
struct Sine {
    double c, s, x = 1, y = 0;
    explicit Sine(double hz)
        : c(std::cos(kTau * hz / kSampleRate)), s(std::sin(kTau * hz / kSampleRate)) {}
    double next() {
        // The new x waits in a temporary because the next line still needs the old one.
        const double out = y, turned = x * c - y * s;
        y = x * s + y * c;
        x = turned;
        return out;
    }
};

// A linear attack, an exponential decay towards `sustain`, and a release
// once the note's `length` is over.
class Envelope {
public:
    // An attack of at least one sample makes the first value 0, so a note does not start with a
    // jump.
    Envelope(double attack, double decay, double sustain, double release, double length)
        : attack_(std::max<size_t>(1, samples_for(attack))),
          held_(samples_for(length)),
          sustain_(sustain),
          release_time_(release),
          length_(length),
          decay_(decay),
          release_(release) {}
    // The decay is first stepped when the attack ends, so it starts from the peak of 1. The
    // release multiplies whatever level the note has reached, even when the length ends during the
    // attack.
    double next() {
        double v =
            i_ < attack_ ? double(i_) / double(attack_) : sustain_ + (1 - sustain_) * decay_.next();
        if (i_ >= held_) v *= release_.next();
        ++i_;
        return v;
    }
    // Five release times past the note's end the release has fallen to e^-5, under 1 percent, so
    // the cut is barely heard.
    double lasts() const { return length_ + release_time_ * 5; }

private:
    size_t attack_, held_, i_ = 0;
    double sustain_, release_time_, length_;
    Decay decay_, release_;
};

// Runs `voice(t)` for each sample of a note and adds it to the track.
template <class Voice>
void play(Track& out, double start, double seconds, Voice&& voice) {
    const size_t a = samples_for(start);
    // Also keeps the subtraction below from wrapping around, as sizes are unsigned.
    if (a >= out.size()) return;
    const size_t n = std::min(samples_for(seconds), out.size() - a);
    for (size_t i = 0; i < n; ++i) out[a + i] += float(voice(double(i) / kSampleRate));
}

// The drums pass a small number of their own instead of a pitch, so that hits starting together
// get different noise. The seed depends on nothing else, which makes a tune come out the same each
// time.
uint32_t seed_for(double start, double hz) {
    return uint32_t(start * 7919.0 + hz * 104729.0) | 1u;
}
}  // namespace

size_t samples_for(double seconds) {
    return size_t(std::llround(std::max(seconds, 0.0) * kSampleRate));
}

void pad(Track& out, double start, double length, double hz, float level, double bright) {
    Envelope env(0.04, 0.6, 0.7, 0.25, length);
    Saw a, b;
    // Starting the saws out of step avoids a doubled edge at the onset. At 200 Hz they run at
    // 200.6 and 199.4 Hz and beat 1.2 times a second.
    b.phase = 0.37;
    Biquad low = Biquad::lowpass(std::min(hz * (4 + 12 * bright), 14000.0), 0.8, kSampleRate);
    play(out, start, env.lasts(), [&](double) {
        const double v = a.next(hz * 1.003) + b.next(hz * 0.997);
        return low.step(float(v)) * env.next() * level * 0.5;
    });
}

void bass(Track& out, double start, double length, double hz, float level) {
    Envelope env(0.006, 0.25, 0.6, 0.05, length);
    Saw saw;
    Sine sub(hz);
    Biquad low = Biquad::lowpass(hz * 6, 1.1, kSampleRate);
    play(out, start, env.lasts(), [&](double) {
        const double v = 0.6 * sub.next() + 0.5 * low.step(float(saw.next(hz)));
        return v * env.next() * level;
    });
}

void lead(Track& out, double start, double length, double hz, float level) {
    Envelope env(0.012, 0.3, 0.55, 0.12, length);
    Square sq;
    Sine wobble(5.5);
    Biquad low = Biquad::lowpass(std::min(hz * 8, 9000.0), 0.7, kSampleRate);
    play(out, start, env.lasts(), [&](double t) {
        // The depth grows over the first 0.3 s to 0.6 percent: at 0.15 s a 440 Hz note swings by
        // about 1.3 Hz either way.
        const double vibrato = 1 + 0.006 * std::min(1.0, t / 0.3) * wobble.next();
        return low.step(float(sq.next(hz * vibrato))) * env.next() * level;
    });
}

void pluck(Track& out, double start, double length, double hz, float level) {
    // Long notes do not ring longer than a 0.3 s one: the decay time is capped at 0.18 s. A 0.2 s
    // note decays with 0.12 s and is played for 0.68 s.
    const double ring = std::min(length, 0.3) * 0.6;
    Sine first(hz), second(2 * hz), sixth(6 * hz);
    Decay body(ring), bite(0.02);
    play(out, start, length + ring * 4, [&](double t) {
        const double v = first.next() + 0.35 * second.next() + 0.2 * bite.next() * sixth.next();
        return v * std::min(1.0, t / 0.002) * body.next() * level;
    });
}

void kick(Track& out, double start, float level) {
    double phase = 0;
    Decay sweep(0.03), body(0.12), snap(0.002);
    Sine click(3000);
    play(out, start, 0.35, [&](double t) {
        // The pitch falls from 155 Hz towards 45 Hz. Adding up the phase keeps the wave continuous
        // while it moves.
        phase += (45 + 110 * sweep.next()) / kSampleRate;
        const double v = std::sin(kTau * phase) * body.next() + click.next() * snap.next() * 0.3;
        return v * std::min(1.0, t / 0.001) * level;
    });
}

void snare(Track& out, double start, float level) {
    Noise rng{seed_for(start, 1)};
    Biquad high = Biquad::highpass(1800, 0.7, kSampleRate);
    Biquad low = Biquad::lowpass(9000, 0.7, kSampleRate);
    Sine tone(185);
    Decay thump(0.04), rattle(0.09);
    play(out, start, 0.3, [&](double t) {
        const double v =
            tone.next() * thump.next() * 0.6 + low.step(high.step(rng.next())) * rattle.next();
        return v * std::min(1.0, t / 0.001) * level;
    });
}

void hat(Track& out, double start, float level, bool open) {
    Noise rng{seed_for(start, open ? 3 : 2)};
    Biquad high = Biquad::highpass(7500, 0.8, kSampleRate);
    Biquad ring = Biquad::bandpass(10500, 1.5, kSampleRate);
    const double decay = open ? 0.18 : 0.03;
    Decay fade(decay);
    play(out, start, decay * 6, [&](double) {
        // One noise value per sample feeds both terms; the band-pass takes the high-passed noise
        // and adds a ring around 10.5 kHz.
        const float n = high.step(rng.next());
        return (n + 0.8f * ring.step(n)) * fade.next() * level;
    });
}

void crash(Track& out, double start, float level) {
    Noise rng{seed_for(start, 4)};
    Biquad high = Biquad::highpass(4500, 0.7, kSampleRate);
    Decay fade(0.5);
    play(out, start, 2.4, [&](double t) {
        return high.step(rng.next()) * std::min(1.0, t / 0.002) * fade.next() * level;
    });
}

}  // namespace assetgen
