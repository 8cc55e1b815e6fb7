#pragma once
// Notes on a beat grid, written as short texts, rendered into a loop whose
// ringing tails wrap round to its start.
#include <cstdint>
#include <string_view>
#include <vector>

#include "tools/soundgen/Dsp.h"

namespace soundgen {

struct Note {
  double beat;
  double beats;
  int midi;
  float velocity;
};

using Voice = Buffer (*)(double hz, double seconds, float velocity, uint64_t seed);

struct Track {
  Voice voice;
  float gain;
  std::vector<Note> notes;
};

// "C4", "F#5", "Bb2" -> MIDI number.
int noteNumber(std::string_view name);
// "E5:1 G5:0.5 r:0.5 C6:2": notes and rests with lengths in beats, from `start`.
std::vector<Note> phrase(double start, std::string_view text, float velocity);
// The tones of "C", "Am", "Bb", "G7", "FM7", "Dm7", "Gsus4", "Cadd9" rooted in `octave`.
std::vector<int> chordTones(std::string_view chord, int octave);
// One chord per bar ("C Am F G", qualities as chordTones reads them), each tone held
// for the bar, rooted in `octave`.
std::vector<Note> chords(std::string_view text, int octave, double beatsPerBar, float velocity);
// A hit on every listed beat of each bar ("0 2.5"), for `bars` bars.
std::vector<Note> pattern(std::string_view beats, int bars, double beatsPerBar, float velocity);

Buffer renderLoop(double bpm, double totalBeats, const std::vector<Track>& tracks);

}  // namespace soundgen
