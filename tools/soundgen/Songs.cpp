/*
 * Builds each music loop from a chord progression, a tempo and a list of tracks. The progression
 * text is the shared source: its word count gives the number of bars, and the tune, bass,
 * arpeggios and held chords are all derived from it, so editing a chord moves every pitched part
 * together. Helpers return plain note lists in beats from the start of the loop, which can be
 * filtered or copied before they become tracks. renderLoop then mixes the tracks and master
 * finishes the result. Track order matters a little, because renderLoop derives each note's seed
 * from it.
 */
#include "tools/soundgen/Songs.h"

#include <sstream>
#include <string>

#include "tools/soundgen/Instruments.h"
#include "tools/soundgen/Melody.h"
#include "tools/soundgen/Sequencer.h"

namespace soundgen::songs {
namespace {

// Beats in a bar. The step texts and beat lists below are written for four, so changing this alone
// would leave gaps or overlaps in them.
constexpr double kBar = 4;

std::vector<std::string> split(std::string_view text) {
  std::istringstream in{std::string(text)};
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// Counts words, so the double spaces that group a progression into fours don't add bars.
int barCount(std::string_view progression) { return static_cast<int>(split(progression).size()); }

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
      // An index past the last tone becomes the root's octave. For C in octave 4 (60, 64, 67)
      // index 3 gives 72, but CM7 has a fourth tone, so there index 3 gives its seventh, 71.
      // Indices must not be negative.
      const int midi = k >= static_cast<int>(tones.size()) ? tones[0] + 12 : tones[static_cast<size_t>(k)];
      // Nothing stretches the steps to the bar: the number of steps times `every` has to come to
      // kBar, as eight steps of 0.5 do. More would run into the next bar's notes.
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
    // Only the root is taken from the chord, so the quality has no effect on the bass.
    const int root = chordTones(bars[b], octave)[0];
    for (size_t i = 0; i < steps.size(); ++i) {
      const char c = steps[i];
      if (c == '-') continue;
      // The fifth is a fixed seven semitones, whatever the chord. With root F2 = 41, F plays 48
      // and O plays 53; a character other than O, F or - falls through to the root.
      const int midi = c == 'O' ? root + 12 : c == 'F' ? root + 7 : root;
      // The note is held for nine tenths of its step, which keeps repeated roots apart.
      out.push_back({b * kBar + i * every, every * 0.9, midi, velocity});
    }
  }
  return out;
}

// The notes that start in bars [first, end).
std::vector<Note> bars(const std::vector<Note>& notes, int first, int end) {
  // Bars count from zero and notes keep their beat, so bars(x, 8, n) leaves a part silent for
  // eight bars and then brings it in where it already was. A note that starts before `end` is kept
  // at full length even if it lasts beyond it.
  std::vector<Note> out;
  for (const Note& n : notes)
    if (n.beat >= first * kBar && n.beat < end * kBar) out.push_back(n);
  return out;
}

// A snare run over the last beat of every eighth bar: the phrase turns.
std::vector<Note> fills(int barsTotal, std::string_view beats) {
  std::vector<Note> out;
  const std::vector<Note> every = pattern(beats, barsTotal, kBar, 1.0f);
  // Only complete groups of eight get a fill: sixteen bars have one in bars 8 and 16, and twenty
  // bars have the same two.
  for (int end = 8; end <= barsTotal; end += 8)
    for (Note n : bars(every, end - 1, end)) {
      // Hits grow louder with their place in the bar, from 0.6 at its start towards 1.0 at its
      // end: beat 2 gives 0.8 and beat 3.5 gives 0.95.
      n.velocity = 0.6f + 0.4f * static_cast<float>((n.beat - (end - 1) * kBar) / kBar);
      out.push_back(n);
    }
  return out;
}

// The same notes an octave up, quieter: a doubling for the second time round.
std::vector<Note> octaveUp(const std::vector<Note>& notes, float velocity) {
  std::vector<Note> out;
  for (Note n : notes) {
    n.midi += 12;
    // `velocity` scales the note's own value rather than replacing it: a tune at 0.8 doubled with
    // 0.8 plays at 0.64.
    n.velocity *= velocity;
    out.push_back(n);
  }
  return out;
}

// Finishes a mix in a fixed order. The echo comes first so that its repeats go through the clipper
// along with the notes, and normalizing comes last because both earlier steps change the peak. The
// buffer is taken by value, so the work is done on the function's own copy.
Buffer master(Buffer mix, double echoSeconds) {
  echoLoop(mix, echoSeconds, 0.3f, 0.22f);
  softClip(mix, 1.2f);
  normalize(mix, 0.7f);
  return mix;
}

}  // namespace

Buffer title() {
  // Sixteen bars at 92 bpm: 41.7 s.
  const char* progression =
      "CM7 Am7 FM7 G  CM7 Am7 Dm7 G  FM7 Em7 Am7 Dm7  FM7 G Csus4 C";
  const double bpm = 92;
  const int n = barCount(progression);
  const auto tune = melody({progression, 60, false, 67, 86,
                            {"1.5 0.5 1 1 2 2", "1 1 1 1 3 1", "0.5 0.5 1 2 1 1 2", "1 1 2 r1 1 2"}, 11, 0.7f});
  // Built for the whole loop and cut to the second half below, so its steps stay lined up with the
  // chords.
  const auto sparkle = arpeggio(progression, 5, "0 2 1 3 2 1 0 2", 0.5, 0.8f);
  // The echo time is given in beats: three quarters of one, about 0.49 s at 92 bpm. It has to
  // follow bpm to stay in rhythm.
  return master(renderLoop(bpm, n * kBar,
                           {{voice::pad, 0.2f, chords(progression, 3, kBar, 1.0f)},
                            {voice::bass, 0.34f, bassline(progression, 2, "R--F", 1.0, 0.9f)},
                            {voice::keys, 0.28f, arpeggio(progression, 4, "0 1 2 3", 1.0, 0.7f)},
                            {voice::bell, 0.09f, bars(sparkle, 8, n)},
                            {voice::pluck, 0.55f, tune},
                            {voice::hat, 0.04f, bars(pattern("1 3", n, kBar, 1.0f), 8, n)}}),
                60.0 / bpm * 0.75);
}

Buffer play() {
  // Sixteen bars at 124 bpm: 31.0 s.
  const char* progression = "G D Em C  G D C D  Am7 D G Em  Am7 C Dsus4 D";
  const double bpm = 124;
  const int n = barCount(progression);
  const auto tune = melody({progression, 67, false, 67, 88,
                            {"0.5 0.5 1 0.5 0.5 1 2 2", "1 0.5 0.5 1 1 1 2 r1", "0.5 0.5 0.5 0.5 1 1 2 1 1",
                             "1 1 1 1 4"},
                            23, 0.8f});
  // Arpeggio notes pushed half a beat late and cut to a quarter beat, so they land at 0.5, 1.5,
  // 2.5 and 3.5, between the kick and snare on the whole beats. The last still falls inside its
  // own bar.
  std::vector<Note> stabs;
  for (const Note& note : arpeggio(progression, 4, "0 1 2 1", 1.0, 0.8f))
    stabs.push_back({note.beat + 0.5, 0.25, note.midi, note.velocity});
  // Extra hats, the pad and an octave doubling of the tune wait for the ninth bar. The fill starts
  // at 3.25 because the main snare already plays beat 3.
  return master(renderLoop(bpm, n * kBar,
                           {{voice::bass, 0.4f, bassline(progression, 2, "R-RORFOR", 0.5, 0.9f)},
                            {voice::kick, 0.5f, pattern("0 1.5 2 3", n, kBar, 1.0f)},
                            {voice::snare, 0.26f, pattern("1 3", n, kBar, 1.0f)},
                            {voice::snare, 0.2f, fills(n, "3.25 3.5 3.75")},
                            {voice::hat, 0.09f, pattern("0.5 1.5 2.5 3.5", n, kBar, 1.0f)},
                            {voice::hat, 0.05f, bars(pattern("0 1 2 3 3.75", n, kBar, 1.0f), 8, n)},
                            {voice::pluck, 0.32f, stabs},
                            {voice::pad, 0.1f, bars(chords(progression, 4, kBar, 1.0f), 8, n)},
                            {voice::lead, 0.2f, tune},
                            {voice::bell, 0.06f, bars(octaveUp(tune, 0.8f), 8, n)}}),
                60.0 / bpm * 0.75);
}

Buffer play2() {
  // Sixteen bars at 112 bpm: 34.3 s.
  const char* progression = "F Dm Bb C  F Dm Gm7 C  Bb C Am Dm  Gm7 C F F";
  const double bpm = 112;
  const int n = barCount(progression);
  const auto tune = melody({progression, 65, false, 65, 84,
                            {"1 0.5 0.5 1 1 0.5 0.5 1 2", "0.5 1 0.5 1 1 2 2", "1 1 0.5 0.5 1 1 1 2",
                             "0.5 0.5 1 1 1 4"},
                            37, 0.8f});
  // Bell and pluck share one tune: the bell plays it throughout and the pluck joins in unison from
  // the ninth bar. The main snare enters at the fifth bar, and the echo is half a beat, about 0.27
  // s.
  return master(renderLoop(bpm, n * kBar,
                           {{voice::bass, 0.38f, bassline(progression, 2, "R--FO-F-", 0.5, 0.9f)},
                            {voice::marimba, 0.35f, arpeggio(progression, 4, "0 2 1 2 0 2 1 2", 0.5, 0.8f)},
                            {voice::kick, 0.42f, pattern("0 2.5", n, kBar, 1.0f)},
                            {voice::snare, 0.2f, bars(pattern("1 3", n, kBar, 1.0f), 4, n)},
                            {voice::snare, 0.16f, fills(n, "3.5 3.75")},
                            {voice::hat, 0.07f, pattern("0.5 1.5 2.5 3.5", n, kBar, 1.0f)},
                            {voice::keys, 0.22f, bars(chords(progression, 4, kBar, 0.6f), 8, n)},
                            {voice::bell, 0.2f, tune},
                            {voice::pluck, 0.25f, bars(tune, 8, n)}}),
                60.0 / bpm * 0.5);
}

Buffer boss() {
  // Twenty bars at 150 bpm: 32.0 s.
  const char* progression = "Am F G E  Am F Dm E  Am F G E  Dm Am Bb E  F G Am E";
  const double bpm = 150;
  const int n = barCount(progression);
  const auto tune = melody({progression, 57, true, 64, 84,
                            {"0.5 0.5 0.5 0.5 1 1 0.5 0.5 1 2", "1 0.5 0.5 1 1 1 2 r1", "0.5 0.5 1 0.5 0.5 1 2 2",
                             "1 1 1 1 2 2"},
                            53, 0.85f});
  // No part is held back here; all tracks play from the first bar. The bass has sixteen steps of a
  // quarter beat, 0.1 s each at 150 bpm. The fill leaves out 3 and 3.75 because the main snare has
  // them, and together they make an unbroken run of quarter-beat hits from beat 2.
  return master(renderLoop(bpm, n * kBar,
                           {{voice::bass, 0.4f, bassline(progression, 2, "RRRROORRRRRROORF", 0.25, 0.9f)},
                            {voice::kick, 0.55f, pattern("0 1 2 3", n, kBar, 1.0f)},
                            {voice::snare, 0.32f, pattern("1 3 3.75", n, kBar, 1.0f)},
                            {voice::snare, 0.24f, fills(n, "2 2.25 2.5 2.75 3.25 3.5")},
                            {voice::hat, 0.07f,
                             pattern("0 0.5 1 1.5 2 2.5 3 3.25 3.5", n, kBar, 1.0f)},
                            {voice::pad, 0.14f, chords(progression, 3, kBar, 1.0f)},
                            {voice::pluck, 0.22f, arpeggio(progression, 4, "0 1 2 1 0 1 2 3", 0.5, 0.8f)},
                            {voice::lead, 0.21f, tune}}),
                60.0 / bpm * 0.75);
}

Buffer bossClear() {
  // Sixteen bars at 104 bpm: 36.9 s.
  const char* progression = "D A Bm G  D A G A  Em A D Bm  G A D D";
  const double bpm = 104;
  const int n = barCount(progression);
  const auto tune = melody({progression, 62, false, 66, 86,
                            {"2 1 1 2 2", "1 1 1 1 3 1", "1.5 0.5 1 1 1.5 0.5 2", "1 1 2 4"}, 71, 0.85f});
  // The main snare starts at the ninth bar, so the fill in bar 8 sounds alone and leads into it.
  // In bar 16 both snare tracks hit beat 3 together.
  return master(renderLoop(bpm, n * kBar,
                           {{voice::pad, 0.22f, chords(progression, 3, kBar, 1.0f)},
                            {voice::bass, 0.36f, bassline(progression, 2, "R-FO", 1.0, 0.9f)},
                            {voice::kick, 0.4f, pattern("0 2", n, kBar, 1.0f)},
                            {voice::snare, 0.2f, bars(pattern("1 3", n, kBar, 1.0f), 8, n)},
                            {voice::snare, 0.18f, fills(n, "3 3.25 3.5 3.75")},
                            {voice::hat, 0.05f, pattern("0.5 1.5 2.5 3.5", n, kBar, 1.0f)},
                            {voice::bell, 0.12f, arpeggio(progression, 5, "0 1 2 3 2 1 0 1", 0.5, 0.9f)},
                            {voice::lead, 0.2f, tune},
                            {voice::keys, 0.16f, bars(octaveUp(tune, 0.7f), 8, n)}}),
                60.0 / bpm * 0.75);
}

Buffer clear() {
  // Sixteen bars at 120 bpm: 32.0 s.
  const char* progression = "Bb F Gm Eb  Bb F Eb F  Cm F Dm Gm  Eb F Bb Bb";
  const double bpm = 120;
  const int n = barCount(progression);
  const auto tune = melody({progression, 58, false, 65, 84,
                            {"0.5 0.5 1 1 1 2 2", "1 0.5 0.5 2 1 1 2", "0.5 0.5 0.5 0.5 1 1 1 1 2",
                             "1 1 2 4"},
                            89, 0.8f});
  // Every chord here is a triad, so index 3 in the bell part is always the octave. Only the
  // off-beat hat waits for the ninth bar.
  return master(renderLoop(bpm, n * kBar,
                           {{voice::bell, 0.12f, arpeggio(progression, 5, "0 1 2 3 0 1 2 3", 0.5, 1.0f)},
                            {voice::bass, 0.35f, bassline(progression, 2, "R-F-", 1.0, 0.9f)},
                            {voice::pad, 0.15f, chords(progression, 3, kBar, 1.0f)},
                            {voice::kick, 0.38f, pattern("0 2", n, kBar, 1.0f)},
                            {voice::snare, 0.18f, pattern("1 3", n, kBar, 1.0f)},
                            {voice::snare, 0.14f, fills(n, "3.5 3.75")},
                            {voice::hat, 0.06f, bars(pattern("0.5 1.5 2.5 3.5", n, kBar, 1.0f), 8, n)},
                            {voice::pluck, 0.55f, tune}}),
                60.0 / bpm * 0.5);
}

}  // namespace soundgen::songs
