// The game's short sound effects, rendered raw (mono); the caller finishes and levels them.
#pragma once

#include "mix.hpp"

namespace soundgen {

Mono button_tick();     // a button press: soft wooden-glass tick
Mono unswap_blip();     // a dragged jewel slides back
Mono merge_chime();     // two jewels become one
Mono unlock_fanfare();  // a new jewel level is revealed
Mono levelup_bells();   // the player reaches a new level
Mono coin_tink();       // a jewel pays; plays many times a second, so it stays small and soft
Mono coin_spend();      // coins leave the purse
Mono box_open();        // a gift box pops open

}  // namespace soundgen
