// Renders a song description into a seamless stereo loop.
#pragma once

#include <vector>

#include "mix.hpp"

namespace soundgen {

struct Chord {
    std::vector<int> pad;  // MIDI notes held by the pad
    int bass;              // MIDI root for the bass
    std::vector<int> arp;  // MIDI notes the plucks walk through
};

struct Note {
    double beat, beats;  // start and length in beats from the top of the loop
    int midi;
};

struct Song {
    double bpm;
    int loop_beats;      // 4/4 bars times four
    double chord_beats;  // each chord lasts this long; chords repeat to fill the loop
    std::vector<Chord> chords;
    std::vector<Note> melody;
    double keys_brightness;      // FM depth of the melody voice
    double arp_step;             // beats between plucks
    std::vector<int> arp_order;  // indices into Chord::arp, cycled
    double pluck_brightness;
    double bass_step;                            // beats between bass notes
    std::vector<double> kicks, snares, shakers;  // hit positions within one bar, in beats
    unsigned seed;                               // drives the small variations of the percussion
};

Channels render_song(const Song& song);

}  // namespace soundgen
