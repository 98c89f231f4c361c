/*
 * Turns note numbers, phases and times into the sample values that voices are built from. Sines
 * are read from a precomputed table, and the two envelopes depend only on their arguments. Noise
 * and filters carry state from one call to the next, so their samples must be drawn in order, one
 * call per sample, and a separate sound needs its own filter object.
 */
#include "dsp.hpp"

#include <algorithm>
#include <cmath>

namespace soundgen {

namespace {

constexpr int kTableSize = 4096;

}  // namespace

double note_hz(double midi) { return 440.0 * std::exp2((midi - 69.0) / 12.0); }

// Amplitudes are summed as given, without scaling, so several strong harmonics can push the wave
// beyond 1.
Wavetable::Wavetable(const std::vector<float>& harmonics) : table_(kTableSize + 1, 0.0f) {
    // The extra last entry repeats the first so interpolation never needs to wrap.
    for (int i = 0; i <= kTableSize; ++i) {
        double s = 0;
        for (std::size_t h = 0; h < harmonics.size(); ++h)
            s += harmonics[h] * std::sin(kTwoPi * static_cast<double>(h + 1) * i / kTableSize);
        table_[i] = static_cast<float>(s);
    }
}

float Wavetable::at(double turns) const {
    // Subtracting the floor also wraps negative phases: -0.25 turns becomes 0.75, position 3072.
    const double pos = (turns - std::floor(turns)) * kTableSize;
    const int i = std::min(static_cast<int>(pos), kTableSize - 1);  // rounding can land exactly on 1.0
    const float frac = static_cast<float>(pos - i);
    return table_[i] + (table_[i + 1] - table_[i]) * frac;
}

float sine_turns(double turns) {
    // Built once, on the first call, and shared by all later ones.
    static const Wavetable sine({1.0f});
    return sine.at(turns);
}

float Rng::uniform() {
    // xorshift32: tiny, fast and identical on every platform.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // Dropping 8 bits leaves 24, which a float holds exactly, so the largest result stays just
    // below 1.
    return static_cast<float>(state_ >> 8) / 16777216.0f;
}

float Rng::bipolar() { return uniform() * 2.0f - 1.0f; }

// Dividing by a0 up front spares process() that step on each sample.
Biquad::Biquad(double b0, double b1, double b2, double a0, double a1, double a2)
    : b0_(static_cast<float>(b0 / a0)),
      b1_(static_cast<float>(b1 / a0)),
      b2_(static_cast<float>(b2 / a0)),
      a1_(static_cast<float>(a1 / a0)),
      a2_(static_cast<float>(a2 / a0)) {}

// At 0 Hz the b and the a coefficients both sum to 2 - 2c, so a steady level passes unchanged.
Biquad Biquad::lowpass(double hz, double q) {
    const double w = kTwoPi * hz / kRate, c = std::cos(w), alpha = std::sin(w) / (2 * q);
    return Biquad((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

Biquad Biquad::highpass(double hz, double q) {
    const double w = kTwoPi * hz / kRate, c = std::cos(w), alpha = std::sin(w) / (2 * q);
    return Biquad((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

Biquad Biquad::bandpass(double hz, double q) {
    const double w = kTwoPi * hz / kRate, c = std::cos(w), alpha = std::sin(w) / (2 * q);
    return Biquad(alpha, 0, -alpha, 1 + alpha, -2 * c, 1 - alpha);
}

float Biquad::process(float x) {
    const float y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    // The older values must move first, or x1_ and y1_ would be overwritten before being kept.
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return y;
}

float attack_decay(double t, double attack, double tau) {
    if (t < 0) return 0;
    if (t < attack) return static_cast<float>(t / attack);
    return static_cast<float>(std::exp(-(t - attack) / tau));
}

// The release multiplies the rise instead of starting from 1, so a note shorter than its attack
// fades without a jump.
float hold_release(double t, double attack, double length, double release) {
    if (t < 0) return 0;
    const double rise = t < attack ? t / attack : 1.0;
    if (t < length) return static_cast<float>(rise);
    return static_cast<float>(rise * std::exp(-(t - length) / release));
}

}  // namespace soundgen
