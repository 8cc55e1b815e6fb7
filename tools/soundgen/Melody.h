#pragma once
// Tunes written from a chord progression: a few hand-written rhythms, pitches
// drawn (seeded) from the key's pentatonic scale with chord tones on the
// strong beats, mostly by step. Phrases answer each other: the third unit of
// each eight-bar phrase replays the first one's shape over its own chords, and
// each phrase ends on a long chord root.
#include <cstdint>
#include <string_view>
#include <vector>

#include "tools/soundgen/Sequencer.h"

namespace soundgen {

struct MelodyPlan {
  std::string_view progression;  // one chord per bar; a multiple of 8 bars
  int keyRoot;                   // MIDI number of the key's tonic, any octave
  bool minor;
  int low, high;                 // MIDI range of the tune
  // Two-bar rhythms as note lengths in beats ("1 0.5 0.5 2 ..."; "r1" rests a
  // beat); each must add up to 8. Units of a phrase take them in turn.
  std::vector<std::string_view> rhythms;
  uint64_t seed;
  float velocity;
};

std::vector<Note> melody(const MelodyPlan& plan);

}  // namespace soundgen
