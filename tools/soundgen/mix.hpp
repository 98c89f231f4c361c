// Sample buffers and the operations that place, combine and finish them.
#pragma once

#include <cstddef>
#include <vector>

namespace soundgen {

using Mono = std::vector<float>;
using Channels = std::vector<Mono>;  // one Mono per channel, all the same length

std::size_t frames_for(double seconds);

// Adds `src` times `gain` into `dst` from `at` seconds on; whatever runs past the end is dropped.
void mix_at(Mono& dst, const Mono& src, double at, float gain);

// Adds `src` into a stereo loop at frame `start`, panned from -1 (left) to 1 (right). Samples past the
// end wrap round to the start, so a note ringing over the seam continues where the loop begins again.
void mix_wrapped(Channels& loop, const Mono& src, std::size_t start, float gain, float pan);

// Subtracts each channel's mean so the file carries no DC offset.
void remove_dc(Channels& sound);

// Linear fades at both ends so an effect never starts or stops with a click.
void fade_edges(Mono& sound, double in_seconds, double out_seconds);

// Largest absolute sample over all channels.
float peak(const Channels& sound);

// Scales every channel so the loudest sample sits at `peak_db` dBFS.
void normalize(Channels& sound, double peak_db);

}  // namespace soundgen
