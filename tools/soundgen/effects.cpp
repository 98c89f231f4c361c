#include "effects.hpp"

#include <initializer_list>

#include "voices.hpp"

namespace soundgen {

namespace {

Mono silence(double seconds) { return Mono(frames_for(seconds), 0.0f); }

// A run of tiny pings through `notes`, each quieter than the last: the glitter on top of chimes.
void sparkle(Mono& out, double start, double spacing, std::initializer_list<double> notes, float gain) {
    double at = start;
    for (const double n : notes) {
        mix_at(out, ping(note_hz(n), 0.18, 0.002, 0.045), at, gain);
        gain *= 0.85f;
        at += spacing;
    }
}

}  // namespace

Mono button_tick() {
    Mono out = silence(0.06);
    Rng rng(11);
    mix_at(out, ping(950, 0.06, 0.0008, 0.007), 0, 0.8f);  // the wooden knock
    mix_at(out, bell(2300, 0.06, 0.012), 0, 0.3f);         // the glassy edge
    mix_at(out, noise_hit(rng, Biquad::bandpass(3200, 1.2), 0.02, 0.0005, 0.003), 0, 0.25f);
    return out;
}

Mono unswap_blip() {
    Mono out = silence(0.2);
    Rng rng(23);
    mix_at(out, glide(760, 320, 0.2, 0.015, 0.06), 0, 0.8f);
    mix_at(out, noise_hit(rng, Biquad::lowpass(1400, 0.7), 0.2, 0.04, 0.05), 0, 0.3f);  // the air of the slide
    return out;
}

Mono merge_chime() {
    Mono out = silence(0.45);
    mix_at(out, bell(note_hz(88), 0.45, 0.22), 0, 0.7f);       // E6
    mix_at(out, bell(note_hz(95), 0.44, 0.18), 0.015, 0.45f);  // B6 a moment later, so it blooms
    sparkle(out, 0.05, 0.032, {90, 93, 95, 98, 100, 102, 105}, 0.35f);
    return out;
}

Mono unlock_fanfare() {
    Mono out = silence(1.2);
    double at = 0;
    for (const double n : {74.0, 78.0, 81.0}) {  // D5 F#5 A5, then the held top
        mix_at(out, keys(note_hz(n), 0.12, 2.2), at, 0.45f);
        at += 0.09;
    }
    for (const double n : {86.0, 81.0, 90.0, 62.0}) mix_at(out, keys(note_hz(n), 0.5, 2.5), at, 0.3f);
    mix_at(out, bell(note_hz(86), 0.9, 0.35), at, 0.35f);
    mix_at(out, pluck(note_hz(50), 0.9, 0.5), at, 0.35f);  // low D gives the chord weight
    sparkle(out, at + 0.08, 0.06, {93, 98, 95, 100, 102, 98, 105, 107, 102, 110}, 0.16f);
    return out;
}

Mono levelup_bells() {
    Mono out = silence(1.4);
    double at = 0;
    for (const double n : {69.0, 71.0, 74.0, 76.0, 78.0, 81.0}) {  // A4 up the pentatonic to A5
        mix_at(out, pluck(note_hz(n), 0.5, 0.55), at, 0.35f);
        mix_at(out, keys(note_hz(n + 12), 0.08, 1.4), at, 0.2f);
        at += 0.07;
    }
    mix_at(out, bell(note_hz(86), 1.0, 0.45), at, 0.55f);  // D6 crowns the run
    mix_at(out, bell(note_hz(98), 0.8, 0.3), at + 0.02, 0.2f);
    mix_at(out, keys(note_hz(74), 0.5, 1.2), at, 0.3f);
    sparkle(out, at + 0.1, 0.07, {98, 102, 105, 110, 107, 110}, 0.12f);
    return out;
}

Mono coin_tink() {
    Mono out = silence(0.09);
    mix_at(out, ping(note_hz(95), 0.09, 0.002, 0.022), 0, 0.8f);        // B6
    mix_at(out, ping(note_hz(100), 0.07, 0.002, 0.012), 0.006, 0.25f);  // E7 glint
    return out;
}

Mono coin_spend() {
    Mono out = silence(0.25);
    Rng rng(47);
    mix_at(out, noise_hit(rng, Biquad::bandpass(5200, 0.9), 0.08, 0.002, 0.02), 0, 0.5f);  // "cha"
    mix_at(out, bell(note_hz(93), 0.12, 0.05), 0.02, 0.4f);                                // A6
    mix_at(out, noise_hit(rng, Biquad::bandpass(6500, 0.9), 0.06, 0.002, 0.015), 0.085, 0.3f);
    mix_at(out, bell(note_hz(98), 0.16, 0.07), 0.09, 0.55f);  // D7: "ching"
    return out;
}

Mono box_open() {
    Mono out = silence(0.4);
    Rng rng(59);
    double at = 0;
    for (const double hz : {2200.0, 3400.0, 1800.0, 2800.0}) {  // crumpling paper: a few short rustles
        mix_at(out, noise_hit(rng, Biquad::bandpass(hz, 0.8), 0.05, 0.003, 0.012), at, 0.6f);
        at += 0.017;
    }
    mix_at(out, glide(520, 150, 0.08, 0.001, 0.018), 0.07, 0.8f);  // the lid's pop
    mix_at(out, kick(0.1, 60, 180), 0.07, 0.4f);
    sparkle(out, 0.12, 0.035, {86, 90, 93, 98, 102}, 0.2f);
    return out;
}

}  // namespace soundgen
