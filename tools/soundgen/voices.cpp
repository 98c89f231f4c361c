/*
 * Synthesises single notes, each into a fresh mono buffer sized up front. Bells, pings and plucks
 * are lists of partials handed to one additive renderer; the other voices run an oscillator or
 * noise through an envelope of their own. Voices with a steady pitch compute phase straight from
 * time, while those with a moving pitch add it up sample by sample. Phases are counted in turns,
 * where 1 is a full cycle.
 */
#include "voices.hpp"

#include <cmath>

namespace soundgen {

namespace {

// Partials above this would fold back as harsh aliases.
constexpr double kTopHz = 18000.0;
// A partial this quiet (-80 dB) is inaudible under the rest, so rendering stops there.
constexpr double kSilent = 1e-4;

struct Partial {
    double ratio, gain, ring;  // frequency ratio, level, share of the note's ring time
};

// A sum of exponentially decaying sine partials; shared by bells and plucks.
Mono partials(double hz, double seconds, double attack, double tau, const std::vector<Partial>& list) {
    Mono out(frames_for(seconds), 0.0f);
    for (const Partial& p : list) {
        const double f = hz * p.ratio;
        if (f >= kTopHz) continue;
        const double fall = std::exp(-1.0 / (tau * p.ring * kRate));  // per-sample decay factor
        double level = p.gain;
        // The cut-off is an absolute level, so weak partials stop sooner: from gain 1 after about
        // 9.2 time constants, from 0.06 after about 6.4.
        for (std::size_t i = 0; i < out.size() && level > kSilent; ++i) {
            out[i] += static_cast<float>(level) * sine_turns(f * static_cast<double>(i) / kRate);
            level *= fall;
        }
    }
    // The ramp covers the finished sum, so all partials share one attack. Sample 0 becomes zero,
    // and a rise of 0 frames skips the loop and its division.
    const std::size_t rise = frames_for(attack);
    for (std::size_t i = 0; i < rise && i < out.size(); ++i) out[i] *= static_cast<float>(i) / static_cast<float>(rise);
    return out;
}

}  // namespace

Mono bell(double hz, double seconds, double tau) {
    static const std::vector<Partial> kBell = {{1.0, 1.0, 1.0},  {2.0, 0.5, 0.6},  {2.76, 0.35, 0.45},
                                               {4.07, 0.2, 0.3}, {5.4, 0.12, 0.2}, {8.93, 0.06, 0.1}};
    return partials(hz, seconds, 0.002, tau, kBell);
}

Mono ping(double hz, double seconds, double attack, double tau) {
    return partials(hz, seconds, attack, tau, {{1.0, 1.0, 1.0}, {2.0, 0.18, 0.5}});
}

Mono pluck(double hz, double seconds, double brightness) {
    std::vector<Partial> list;
    double gain = 1.0;
    // With brightness 0.5, harmonic 3 gets gain 0.25 / 3, about 0.083, and 1 / 2.4 of the
    // fundamental's ring time.
    for (int n = 1; n <= 10; ++n, gain *= brightness)
        list.push_back({double(n), gain / n, 1.0 / (1.0 + 0.7 * (n - 1))});
    return partials(hz, seconds, 0.003, seconds / 4.0, list);
}

Mono keys(double hz, double hold, double brightness) {
    const double release = 0.35;
    Mono out(frames_for(hold + 5 * release), 0.0f);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double index = brightness * (0.25 + std::exp(-t / 0.3));  // bright strike mellowing into a round tone
        // The index falls from 1.25 towards 0.25 times brightness and is in radians, hence the
        // division before it joins a phase in turns.
        const double mod = index * sine_turns(hz * t) / kTwoPi;
        const float env = hold_release(t, 0.004, hold, release) * static_cast<float>(std::exp(-t / 1.6));
        out[i] = env * sine_turns(hz * t + mod);
    }
    return out;
}

Mono pad(double hz, double hold, double attack, double release, double detune_cents) {
    static const Wavetable kSoft({1.0f, 0.3f, 0.12f, 0.06f, 0.03f});
    // 9 cents gives a factor of about 1.0052, so 440 Hz is flanked by roughly 437.7 and 442.3 Hz,
    // which beat slowly against it.
    const double spread = std::exp2(detune_cents / 1200.0);
    const double rates[3] = {hz / spread, hz, hz * spread};
    Mono out(frames_for(hold + 4 * release), 0.0f);
    // The cutoff follows the note at six times its pitch until the 4000 Hz cap takes over, from
    // about 667 Hz up.
    Biquad smooth = Biquad::lowpass(std::min(hz * 6.0, 4000.0), 0.6);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        float s = 0;
        for (int v = 0; v < 3; ++v) s += kSoft.at(rates[v] * t + 0.31 * v);  // offset phases avoid a hard attack
        out[i] = smooth.process(s / 3.0f) * hold_release(t, attack, hold, release);
    }
    return out;
}

Mono bass(double hz, double hold) {
    static const Wavetable kRound({1.0f, 0.35f, 0.12f});
    Mono out(frames_for(hold + 0.5), 0.0f);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        out[i] =
            kRound.at(hz * t) * hold_release(t, 0.01, hold, 0.09) * static_cast<float>(0.6 + 0.4 * std::exp(-t / 0.4));
    }
    return out;
}

Mono kick(double seconds, double low_hz, double high_hz) {
    Mono out(frames_for(seconds), 0.0f);
    double phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // The frequency changes per sample, so its steps are accumulated. Falling from 130 to 50
        // Hz, it is near 79 Hz after 0.03 s.
        phase += (low_hz + (high_hz - low_hz) * std::exp(-t / 0.03)) / kRate;
        out[i] = sine_turns(phase) * attack_decay(t, 0.002, seconds / 4.0);
    }
    return out;
}

// The generator is shared by reference, so successive hits draw new noise, while the filter is
// taken by value for this hit.
Mono noise_hit(Rng& rng, Biquad filter, double seconds, double attack, double tau) {
    Mono out(frames_for(seconds), 0.0f);
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = filter.process(rng.bipolar()) * attack_decay(static_cast<double>(i) / kRate, attack, tau);
    return out;
}

Mono glide(double from_hz, double to_hz, double seconds, double attack, double tau) {
    Mono out(frames_for(seconds), 0.0f);
    double phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // Equal times give equal ratios: 200 to 800 Hz passes 400 Hz halfway. Both ends must be
        // nonzero and of the same sign.
        phase += from_hz * std::pow(to_hz / from_hz, t / seconds) / kRate;
        out[i] = sine_turns(phase) * attack_decay(t, attack, tau);
    }
    return out;
}

}  // namespace soundgen
