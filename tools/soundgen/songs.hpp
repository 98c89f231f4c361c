// The two background tunes; both sit in D major pentatonic so they can follow one another.
#pragma once

#include "music.hpp"

namespace soundgen {

Song calm_song();   // the everyday loop: unhurried, warm
Song boost_song();  // while the speed boost runs: quicker and brighter

}  // namespace soundgen
