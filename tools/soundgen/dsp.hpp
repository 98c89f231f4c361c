// Small signal-processing building blocks shared by every voice: a fast sine, a seeded noise source,
// a biquad filter and envelope shapes.
#pragma once

#include <cstdint>
#include <vector>

namespace soundgen {

inline constexpr double kRate = 44100.0;
inline constexpr double kTwoPi = 6.283185307179586;

// Frequency of a MIDI note number (69 = A4 = 440 Hz).
double note_hz(double midi);

// One cycle of a periodic wave built from harmonic amplitudes (first entry = fundamental), read by phase
// in turns (1.0 = one cycle). Table lookup because the music needs tens of millions of samples.
class Wavetable {
public:
    explicit Wavetable(const std::vector<float>& harmonics);
    float at(double turns) const;

private:
    std::vector<float> table_;
};

// Sine of a phase measured in turns.
float sine_turns(double turns);

// Deterministic white noise so every build writes identical files.
class Rng {
public:
    explicit Rng(std::uint32_t seed) : state_(seed ? seed : 0x9e3779b9u) {}
    float uniform();  // [0, 1)
    float bipolar();  // [-1, 1)

private:
    std::uint32_t state_;
};

// Second-order filter with the usual cookbook responses.
class Biquad {
public:
    static Biquad lowpass(double hz, double q);
    static Biquad highpass(double hz, double q);
    static Biquad bandpass(double hz, double q);
    float process(float x);

private:
    Biquad(double b0, double b1, double b2, double a0, double a1, double a2);
    float b0_, b1_, b2_, a1_, a2_;
    float x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Linear rise over `attack` seconds, then exponential fall with time constant `tau`.
float attack_decay(double t, double attack, double tau);

// Held note: rises over `attack`, stays at 1 until `length`, then falls exponentially with `release`.
float hold_release(double t, double attack, double length, double release);

}  // namespace soundgen
