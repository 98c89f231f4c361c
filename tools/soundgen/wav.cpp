/*
 * Checks the channels, builds the whole file in memory as a 44-byte header followed by interleaved
 * 16-bit samples, and writes it in one go. A rejected buffer throws before the path is opened, so
 * an existing file there stays as it was.
 */
#include "wav.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>

#include "dsp.hpp"

namespace soundgen {

namespace {

// WAV is little-endian whatever the host is, so every field is written byte by byte.
void put(std::string& out, std::uint32_t value, int bytes) {
    // Low byte first: 0x1234 in two bytes goes out as 34, then 12.
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xffu));
}

std::int16_t to_pcm(float s) {
    // Clamping comes first because a louder sample would not fit 16 bits. Scaling by 32767 treats
    // both signs alike, so -1 becomes -32767.
    const float clamped = std::clamp(s, -1.0f, 1.0f);
    return static_cast<std::int16_t>(std::lround(clamped * 32767.0f));
}

}  // namespace

void write_wav(const std::string& path, const Channels& sound) {
    if (sound.empty() || sound.size() > 2) throw std::runtime_error(path + ": needs one or two channels");
    const std::uint32_t channels = static_cast<std::uint32_t>(sound.size());
    const std::size_t frames = sound[0].size();
    for (const Mono& ch : sound)
        if (ch.size() != frames) throw std::runtime_error(path + ": channels differ in length");

    const std::uint32_t rate = static_cast<std::uint32_t>(kRate);
    const std::uint32_t data_bytes = static_cast<std::uint32_t>(frames * channels * 2);
    std::string out;
    out.reserve(44 + data_bytes);
    out += "RIFF";
    // Counts what follows this field: 4 for WAVE, 24 for the format chunk, 8 for the data chunk's
    // header, then the samples.
    put(out, 36 + data_bytes, 4);
    out += "WAVEfmt ";
    put(out, 16, 4);  // format chunk size
    put(out, 1, 2);   // integer PCM
    put(out, channels, 2);
    put(out, rate, 4);
    put(out, rate * channels * 2, 4);  // bytes per second
    put(out, channels * 2, 2);         // bytes per frame
    put(out, 16, 2);                   // bits per sample
    out += "data";
    put(out, data_bytes, 4);
    for (std::size_t i = 0; i < frames; ++i)
        for (const Mono& ch : sound) put(out, static_cast<std::uint16_t>(to_pcm(ch[i])), 2);

    std::ofstream file(path, std::ios::binary);
    file.write(out.data(), static_cast<std::streamsize>(out.size()));
    // A failed open also sets the stream's error state, so this one test covers it too.
    if (!file) throw std::runtime_error("cannot write " + path);
}

}  // namespace soundgen
