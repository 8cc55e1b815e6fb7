#include "tools/soundgen/Songs.h"

#include <sstream>
#include <string>

#include "tools/soundgen/Instruments.h"
#include "tools/soundgen/Sequencer.h"

namespace soundgen::songs {
namespace {

constexpr double kBar = 4;

std::vector<std::string> split(std::string_view text) {
  std::istringstream in{std::string(text)};
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// Broken chords: per bar, `steps` index the chord's tones (3 is the octave
// above the root), one every `every` beats.
std::vector<Note> arpeggio(std::string_view progression, int octave, std::string_view steps, double every,
                           float velocity) {
  std::vector<Note> out;
  const auto bars = split(progression);
  const auto idx = split(steps);
  for (size_t b = 0; b < bars.size(); ++b) {
    const auto tones = chordTones(bars[b], octave);
    for (size_t i = 0; i < idx.size(); ++i) {
      const int k = std::stoi(idx[i]);
      const int midi = k == 3 ? tones[0] + 12 : tones[static_cast<size_t>(k)];
      out.push_back({b * kBar + i * every, every, midi, velocity});
    }
  }
  return out;
}

// Bass on each bar's root: "R" the root, "O" its octave, "F" its fifth, "-" a rest.
std::vector<Note> bassline(std::string_view progression, int octave, std::string_view steps, double every,
                           float velocity) {
  std::vector<Note> out;
  const auto bars = split(progression);
  for (size_t b = 0; b < bars.size(); ++b) {
    const int root = chordTones(bars[b], octave)[0];
    for (size_t i = 0; i < steps.size(); ++i) {
      const char c = steps[i];
      if (c == '-') continue;
      const int midi = c == 'O' ? root + 12 : c == 'F' ? root + 7 : root;
      out.push_back({b * kBar + i * every, every * 0.9, midi, velocity});
    }
  }
  return out;
}

Buffer master(Buffer mix) {
  softClip(mix, 1.3f);
  normalize(mix, 0.7f);
  return mix;
}

}  // namespace

Buffer title() {
  const char* progression = "C G Am F C G F G";
  std::vector<Note> tune = phrase(0,
                                  "E5:1 G5:1 C6:2  B5:1 A5:1 G5:2  A5:1 C6:1 E6:1 D6:1  C6:3 A5:1 "
                                  "G5:1 E5:1 G5:1 C6:1  D6:2 B5:2  C6:1 A5:1 F5:1 A5:1  G5:4",
                                  0.55f);
  return master(renderLoop(
      112, 8 * kBar,
      {{voice::pad, 0.22f, chords(progression, 3, kBar, 1.0f)},
       {voice::bass, 0.35f, bassline(progression, 2, "R-F-", 1.0, 0.9f)},
       {voice::bell, 0.12f, arpeggio(progression, 5, "0 1 2 3 2 1 0 1", 0.5, 1.0f)},
       {voice::pluck, 0.6f, tune},
       {voice::hat, 0.05f, pattern("0.5 1.5 2.5 3.5", 8, kBar, 1.0f)}}));
}

Buffer play() {
  const char* progression = "G D Em C G D C D";
  std::vector<Note> tune = phrase(0,
                                  "D5:0.5 G5:0.5 B5:1 A5:0.5 G5:0.5 D5:1  F#5:0.5 A5:0.5 D6:1 C6:0.5 A5:0.5 F#5:1 "
                                  "G5:0.5 B5:0.5 E6:1 D6:0.5 B5:0.5 G5:1  E5:1 G5:1 C6:1 B5:1 "
                                  "D5:0.5 G5:0.5 B5:1 A5:0.5 G5:0.5 B5:1  A5:0.5 F#5:0.5 A5:1 D6:1.5 C6:0.5 "
                                  "B5:0.5 A5:0.5 G5:1 E5:1 G5:1  F#5:1 A5:1 D6:1 r:1",
                                  0.8f);
  std::vector<Note> stabs;
  for (const Note& n : arpeggio(progression, 4, "0 1 2 1", 1.0, 0.8f)) stabs.push_back({n.beat + 0.5, 0.25, n.midi, n.velocity});
  return master(renderLoop(
      128, 8 * kBar,
      {{voice::bass, 0.4f, bassline(progression, 2, "RRORRROR", 0.5, 0.9f)},
       {voice::kick, 0.55f, pattern("0 2 2.5", 8, kBar, 1.0f)},
       {voice::snare, 0.3f, pattern("1 3", 8, kBar, 1.0f)},
       {voice::hat, 0.12f, pattern("0 0.5 1 1.5 2 2.5 3 3.5", 8, kBar, 1.0f)},
       {voice::pluck, 0.35f, stabs},
       {voice::lead, 0.22f, tune}}));
}

Buffer boss() {
  const char* progression = "Am F G E Am F Dm E";
  std::vector<Note> tune = phrase(0,
                                  "A4:0.5 C5:0.5 E5:0.5 A5:1 G5:0.5 E5:1  F5:0.5 E5:0.5 C5:0.5 A4:1.5 C5:1 "
                                  "D5:0.5 B4:0.5 G4:0.5 D5:1 E5:0.5 F5:1  E5:1 G#5:1 B5:1 G#5:1 "
                                  "A5:0.5 E5:0.5 C5:0.5 A5:1 B5:0.5 C6:1  A5:1 F5:1 C5:1 F5:1 "
                                  "D5:0.5 F5:0.5 A5:1 D6:1 C6:1  B5:1 G#5:1 E5:1 B4:1",
                                  0.8f);
  // E major rather than minor: its G# pulls back home to A.
  return master(renderLoop(
      150, 8 * kBar,
      {{voice::bass, 0.4f, bassline(progression, 2, "RRRROORRRRRROORF", 0.25, 0.9f)},
       {voice::kick, 0.6f, pattern("0 1 2 3", 8, kBar, 1.0f)},
       {voice::snare, 0.35f, pattern("1 3 3.75", 8, kBar, 1.0f)},
       {voice::hat, 0.08f, pattern("0 0.25 0.5 0.75 1 1.25 1.5 1.75 2 2.25 2.5 2.75 3 3.25 3.5 3.75", 8, kBar, 1.0f)},
       {voice::pad, 0.15f, chords(progression, 3, kBar, 1.0f)},
       {voice::lead, 0.22f, tune}}));
}

Buffer clear() {
  const char* progression = "F Bb C F";
  std::vector<Note> tune = phrase(0,
                                  "C5:0.5 F5:0.5 A5:0.5 C6:0.5 A5:1 C6:1  D6:1 C6:0.5 Bb5:0.5 A5:1 F5:1 "
                                  "G5:0.5 A5:0.5 Bb5:0.5 C6:0.5 E5:1 G5:1  F5:2 A5:1 C6:1",
                                  0.7f);
  return master(renderLoop(
      120, 4 * kBar,
      {{voice::bell, 0.14f, arpeggio(progression, 5, "0 1 2 3 0 1 2 3", 0.5, 1.0f)},
       {voice::bass, 0.35f, bassline(progression, 2, "R-F-", 1.0, 0.9f)},
       {voice::pad, 0.15f, chords(progression, 3, kBar, 1.0f)},
       {voice::kick, 0.4f, pattern("0 2", 4, kBar, 1.0f)},
       {voice::snare, 0.18f, pattern("1 3", 4, kBar, 1.0f)},
       {voice::hat, 0.07f, pattern("0.5 1.5 2.5 3.5", 4, kBar, 1.0f)},
       {voice::pluck, 0.6f, tune}}));
}

}  // namespace soundgen::songs
