/*
 * Places mono sounds into longer buffers and prepares the result for writing. One mixer cuts what
 * runs past the end; the other wraps it to the start, so a loop's tails ring on into its
 * beginning. Both add to what is there, so buffers must be sized and zeroed first.
 */
#include "mix.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "dsp.hpp"

namespace soundgen {

std::size_t frames_for(double seconds) { return static_cast<std::size_t>(std::lround(seconds * kRate)); }

void mix_at(Mono& dst, const Mono& src, double at, float gain) {
    const std::size_t start = frames_for(at);
    if (start >= dst.size()) return;
    const std::size_t n = std::min(src.size(), dst.size() - start);
    for (std::size_t i = 0; i < n; ++i) dst[start + i] += src[i] * gain;
}

// Pan runs from -1 (left only) to 1 (right only); 0 gives each side about 0.707. Both channels
// must share one nonzero length.
void mix_wrapped(Channels& loop, const Mono& src, std::size_t start, float gain, float pan) {
    const double angle = (pan + 1.0) * kTwoPi / 8.0;  // equal-power pan keeps loudness steady across the field
    const float gains[2] = {gain * static_cast<float>(std::cos(angle)), gain * static_cast<float>(std::sin(angle))};
    const std::size_t length = loop[0].size();
    for (std::size_t ch = 0; ch < 2; ++ch) {
        Mono& out = loop[ch];
        std::size_t pos = start % length;
        for (const float s : src) {
            out[pos] += s * gains[ch];
            if (++pos == length) pos = 0;
        }
    }
}

// Run before normalize(), since an offset would count towards the peak.
void remove_dc(Channels& sound) {
    for (Mono& ch : sound) {
        if (ch.empty()) continue;
        const double mean = std::accumulate(ch.begin(), ch.end(), 0.0) / static_cast<double>(ch.size());
        for (float& s : ch) s -= static_cast<float>(mean);
    }
}

void fade_edges(Mono& sound, double in_seconds, double out_seconds) {
    const std::size_t n = sound.size();
    const std::size_t in = std::min(frames_for(in_seconds), n);
    const std::size_t out = std::min(frames_for(out_seconds), n);
    // The first sample becomes 0. A zero-length fade skips the loop, so nothing divides by zero.
    for (std::size_t i = 0; i < in; ++i) sound[i] *= static_cast<float>(i) / static_cast<float>(in);
    for (std::size_t i = 0; i < out; ++i) sound[n - 1 - i] *= static_cast<float>(i) / static_cast<float>(out);
}

float peak(const Channels& sound) {
    float p = 0;
    for (const Mono& ch : sound)
        for (const float s : ch) p = std::max(p, std::abs(s));
    return p;
}

void normalize(Channels& sound, double peak_db) {
    // One scale for both channels keeps the stereo balance. At -6 dB the peak lands near 0.5;
    // silence is left alone.
    const float current = peak(sound);
    if (current <= 0) return;
    const float scale = static_cast<float>(std::pow(10.0, peak_db / 20.0)) / current;
    for (Mono& ch : sound)
        for (float& s : ch) s *= scale;
}

}  // namespace soundgen
