/*
 * Walks each instrument part along the beats, synthesises every note as its own mono buffer and
 * sums it into one shared loop. Notes go to a dry mix and, scaled per part, to a reverb send; both
 * wrap at the loop's end, so tails carry on at the top. The parts only add, and finish() then
 * folds the room into the dry mix and hands it over.
 */
#include "music.hpp"

#include <cmath>
#include <utility>

#include "dsp.hpp"
#include "reverb.hpp"
#include "voices.hpp"

namespace soundgen {

namespace {

// The loop under construction: a dry mix plus a send bus for the room.
class Loop {
public:
    // Members initialise in declaration order, so beat_seconds_ must stay declared ahead of dry_,
    // and dry_ ahead of send_, which copies its silent buffers.
    explicit Loop(const Song& song)
        : beat_seconds_(60.0 / song.bpm),
          dry_(2, Mono(frames_for(song.loop_beats * beat_seconds_), 0.0f)),
          send_(dry_) {}

    double seconds(double beats) const { return beats * beat_seconds_; }

    void add(const Mono& note, double beat, float gain, float pan, float room) {
        const std::size_t start = frames_for(seconds(beat)) % dry_[0].size();
        mix_wrapped(dry_, note, start, gain, pan);
        mix_wrapped(send_, note, start, gain * room, pan);
    }

    Channels finish() {
        add_loop_reverb(dry_, send_, 0.55f);
        // Moving dry_ out leaves the loop spent, so no add() may follow.
        return std::move(dry_);
    }

private:
    double beat_seconds_;
    Channels dry_, send_;
};

const Chord& chord_at(const Song& song, double beat) {
    // Beat 9 with four-beat chords gives index 2, which in a song of two chords wraps to chord 0.
    const auto index = static_cast<std::size_t>(beat / song.chord_beats);
    return song.chords[index % song.chords.size()];
}

void add_pads(const Song& song, Loop& loop) {
    const double hold = loop.seconds(song.chord_beats);
    for (double beat = 0; beat < song.loop_beats; beat += song.chord_beats) {
        const Chord& chord = chord_at(song, beat);
        for (std::size_t i = 0; i < chord.pad.size(); ++i) {
            const float pan = -0.6f + 1.2f * static_cast<float>(i) / static_cast<float>(chord.pad.size() - 1);
            // pad() renders 2.8 s beyond the hold, so each chord's tail overlaps the next and the
            // last one wraps into the first.
            loop.add(pad(note_hz(chord.pad[i]), hold, hold * 0.2, 0.7, 9), beat, 0.1f, pan, 0.6f);
        }
    }
}

void add_bass(const Song& song, Loop& loop) {
    const double hold = loop.seconds(song.bass_step) * 0.85;
    for (double beat = 0; beat < song.loop_beats; beat += song.bass_step)
        loop.add(bass(note_hz(chord_at(song, beat).bass), hold), beat, 0.15f, 0.0f, 0.1f);
}

void add_arpeggio(const Song& song, Loop& loop) {
    std::size_t step = 0;
    for (double beat = 0; beat < song.loop_beats; beat += song.arp_step, ++step) {
        const Chord& chord = chord_at(song, beat);
        // The step count runs on across chord changes, so the pattern does not restart; an order
        // entry of 5 on a four-note chord plays note 1.
        const int midi = chord.arp[song.arp_order[step % song.arp_order.size()] % chord.arp.size()];
        const float pan = step % 2 ? 0.35f : -0.35f;
        loop.add(pluck(note_hz(midi), 1.6, song.pluck_brightness), beat, 0.12f, pan, 0.4f);
    }
}

void add_melody(const Song& song, Loop& loop) {
    for (const Note& n : song.melody)
        loop.add(keys(note_hz(n.midi), loop.seconds(n.beats) * 0.9, song.keys_brightness), n.beat, 0.22f, 0.1f, 0.5f);
}

// Percussion stays soft and a little uneven so the loop breathes rather than ticks.
void add_drums(const Song& song, Loop& loop) {
    // One generator serves the whole part, so hits differ while a given seed repeats the same
    // take. Adding a snare shifts the draws of every hit after it.
    Rng rng(song.seed);
    for (double bar = 0; bar < song.loop_beats; bar += 4) {
        for (const double b : song.kicks) loop.add(kick(0.35, 50, 130), bar + b, 0.2f, 0.0f, 0.05f);
        for (const double b : song.snares) {
            loop.add(noise_hit(rng, Biquad::bandpass(1900, 0.8), 0.2, 0.002, 0.045), bar + b, 0.12f, 0.1f, 0.5f);
            loop.add(ping(190, 0.12, 0.002, 0.03), bar + b, 0.08f, 0.1f, 0.2f);
        }
        for (const double b : song.shakers) {
            const bool offbeat = std::fmod(b, 1.0) == 0.5;
            const float level = (offbeat ? 0.09f : 0.05f) * (0.8f + 0.4f * rng.uniform());
            loop.add(noise_hit(rng, Biquad::highpass(7000, 0.7), 0.07, 0.004, 0.016), bar + b, level, 0.3f, 0.3f);
        }
    }
}

}  // namespace

Channels render_song(const Song& song) {
    Loop loop(song);
    add_pads(song, loop);
    add_bass(song, loop);
    add_arpeggio(song, loop);
    add_melody(song, loop);
    add_drums(song, loop);
    return loop.finish();
}

}  // namespace soundgen
