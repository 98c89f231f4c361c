// Instrument voices. Each renders one note as a mono buffer that starts at its first sample and lasts
// until the sound has died away.
#pragma once

#include "dsp.hpp"
#include "mix.hpp"

namespace soundgen {

// Struck glass or metal: inharmonic partials, the higher ones dying sooner. `tau` sets the ring.
Mono bell(double hz, double seconds, double tau);

// Short sine ping with a touch of octave, used for sparkles and coin tinks.
Mono ping(double hz, double seconds, double attack, double tau);

// Soft electric-piano key: two-operator FM whose brightness mellows as the note rings. Held for
// `hold` seconds, then released.
Mono keys(double hz, double hold, double brightness);

// Plucked string: harmonics whose decay quickens with height; `brightness` in (0, 1) sets how many
// upper harmonics are heard.
Mono pluck(double hz, double seconds, double brightness);

// Warm pad: detuned soft-edged oscillators with a slow swell and a long release.
Mono pad(double hz, double hold, double attack, double release, double detune_cents);

// Round bass: a sine with quiet second and third harmonics so small speakers still carry the pitch.
Mono bass(double hz, double hold);

// Soft kick: a short falling sine thump.
Mono kick(double seconds, double low_hz, double high_hz);

// Noise shaped by `filter` and an attack/decay envelope: shakers, snares, paper.
Mono noise_hit(Rng& rng, Biquad filter, double seconds, double attack, double tau);

// Sine whose pitch glides exponentially from `from_hz` to `to_hz`: whooshes and blips.
Mono glide(double from_hz, double to_hz, double seconds, double attack, double tau);

}  // namespace soundgen
