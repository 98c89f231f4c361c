// A small stereo room for the music loops.
#pragma once

#include "mix.hpp"

namespace soundgen {

// Runs `send` (stereo) through a soft room and adds the result, times `wet`, into `loop`. Both are
// treated as circular: the room is warmed on one pass and heard on the second, so the tail from
// the end of the loop rings on into its start.
void add_loop_reverb(Channels& loop, const Channels& send, float wet);

}  // namespace soundgen
