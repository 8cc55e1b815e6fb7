/*
 * Turns short texts into lists of notes and renders those lists into one loop buffer. The builders
 * split their text on white space and place notes in beats, without knowing the tempo; renderLoop
 * alone converts beats to samples and MIDI numbers to hertz. Chord names go through chordTones,
 * which relies on noteNumber for the root. A bad note letter or an unknown chord quality throws
 * std::invalid_argument.
 */
#include "tools/soundgen/Sequencer.h"

#include <cctype>
#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <string>

namespace soundgen {
namespace {

std::vector<std::string> words(std::string_view text) {
  std::istringstream in{std::string(text)};
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// Semitones above the root for each chord quality the songs use.
std::vector<int> intervals(std::string_view quality) {
  if (quality == "m") return {0, 3, 7};
  if (quality == "7") return {0, 4, 7, 10};
  if (quality == "M7") return {0, 4, 7, 11};
  if (quality == "m7") return {0, 3, 7, 10};
  if (quality == "sus4") return {0, 5, 7};
  if (quality == "add9") return {0, 4, 7, 14};
  if (quality.empty()) return {0, 4, 7};
  throw std::invalid_argument("unknown chord quality " + std::string(quality));
}

}  // namespace

int noteNumber(std::string_view name) {
  // The table runs from A but octave numbers change at C, so A and B sit at the top of their
  // octave. Bb2 is 11 - 1 = 10 above C2, and 12 * (2 + 1) + 10 = 46.
  static const int kSteps[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (name.empty() || name[0] < 'A' || name[0] > 'G') throw std::invalid_argument("bad note " + std::string(name));
  int n = kSteps[name[0] - 'A'];
  size_t i = 1;
  for (; i < name.size() && (name[i] == '#' || name[i] == 'b'); ++i) n += name[i] == '#' ? 1 : -1;
  const int octave = std::atoi(std::string(name.substr(i)).c_str());
  return 12 * (octave + 1) + n;
}

std::vector<Note> phrase(double start, std::string_view text, float velocity) {
  std::vector<Note> out;
  double beat = start;
  for (const std::string& w : words(text)) {
    const size_t colon = w.find(':');
    const double length = std::atof(w.substr(colon + 1).c_str());
    const std::string pitch = w.substr(0, colon);
    if (pitch != "r") out.push_back({beat, length, noteNumber(pitch), velocity});
    // A rest adds no note but still moves the beat on.
    beat += length;
  }
  return out;
}

std::vector<int> chordTones(std::string_view chord, int octave) {
  // Accidentals belong to the root and the remainder is the quality: Bbm7 splits into Bb and m7.
  size_t rootLength = 1;
  while (rootLength < chord.size() && (chord[rootLength] == '#' || chord[rootLength] == 'b')) ++rootLength;
  const int root = noteNumber(std::string(chord.substr(0, rootLength)) + std::to_string(octave));
  std::vector<int> out;
  for (int step : intervals(chord.substr(rootLength))) out.push_back(root + step);
  return out;
}

std::vector<Note> chords(std::string_view text, int octave, double beatsPerBar, float velocity) {
  std::vector<Note> out;
  double beat = 0;
  for (const std::string& w : words(text)) {
    for (int tone : chordTones(w, octave)) out.push_back({beat, beatsPerBar, tone, velocity});
    beat += beatsPerBar;
  }
  return out;
}

std::vector<Note> pattern(std::string_view beats, int bars, double beatsPerBar, float velocity) {
  std::vector<Note> out;
  const auto hits = words(beats);
  for (int bar = 0; bar < bars; ++bar)
    for (const std::string& h : hits) out.push_back({bar * beatsPerBar + std::atof(h.c_str()), 0.25, 0, velocity});
  return out;
}

Buffer renderLoop(double bpm, double totalBeats, const std::vector<Track>& tracks) {
  const double secondsPerBeat = 60.0 / bpm;
  // totalBeats sets the length, not the last note: 64 beats at 120 bpm give 32 s.
  Buffer out(samplesFor(totalBeats * secondsPerBeat), 0.0f);
  for (size_t t = 0; t < tracks.size(); ++t) {
    const Track& track = tracks[t];
    for (size_t n = 0; n < track.notes.size(); ++n) {
      const Note& note = track.notes[n];
      // The seed comes from the track's position and the note's index, so it is the same on every
      // run, but moving a track in the list changes its seeds.
      const uint64_t seed = (t + 1) * 1000003u + n;
      const Buffer sound = track.voice(midiToHz(note.midi), note.beats * secondsPerBeat, note.velocity, seed);
      mixWrapped(out, sound, samplesFor(note.beat * secondsPerBeat), track.gain);
    }
  }
  return out;
}

}  // namespace soundgen
