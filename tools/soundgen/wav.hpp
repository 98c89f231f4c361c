// Writes sample buffers as 16-bit PCM WAV files.
#pragma once

#include <string>

#include "mix.hpp"

namespace soundgen {

// Writes `sound` (one or two channels, samples in [-1, 1]) to `path`; throws std::runtime_error on failure.
void write_wav(const std::string& path, const Channels& sound);

}  // namespace soundgen
