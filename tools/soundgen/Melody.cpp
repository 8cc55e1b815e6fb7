/*
 * Composes a tune over a chord progression from a seeded random source. It goes through the bars
 * two at a time, takes a rhythm for each such unit, and chooses a pitch for each step that is not
 * a rest from those the current chord allows. Four units make a phrase: the third echoes the
 * intervals of the first, and the fourth ends on a chord root when its last step is a note. Each
 * choice starts from the previous pitch, and the random draws share one stream, so an added or
 * removed draw changes all that follows.
 */
#include "tools/soundgen/Melody.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>

namespace soundgen {
namespace {

constexpr double kBarBeats = 4;
constexpr int kUnitBars = 2;
constexpr int kPhraseUnits = 4;

// One rhythm word, with its length in beats: "1.5" is a note and "r0.5" a rest.
struct Step {
  double length;
  bool rest;
};

std::vector<Step> readRhythm(std::string_view text) {
  std::istringstream in{std::string(text)};
  std::vector<Step> out;
  for (std::string w; in >> w;) {
    const bool rest = w.front() == 'r';
    out.push_back({std::atof(w.c_str() + (rest ? 1 : 0)), rest});
  }
  return out;
}

std::vector<std::string> bars(std::string_view progression) {
  std::istringstream in{std::string(progression)};
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

bool inClass(int midi, const std::vector<int>& classes) {
  // The double modulo keeps the class in 0..11 for negative numbers too: -1 gives 11.
  return std::find(classes.begin(), classes.end(), ((midi % 12) + 12) % 12) != classes.end();
}

class Picker {
public:
  explicit Picker(const MelodyPlan& plan) : plan_(plan), noise_(plan.seed) {
    // Five-note scales as semitones above the key. With keyRoot 9 and minor set, scale_ holds 9,
    // 0, 2, 4 and 7.
    const std::vector<int> steps = plan.minor ? std::vector<int>{0, 3, 5, 7, 10} : std::vector<int>{0, 2, 4, 7, 9};
    for (int s : steps) scale_.push_back((plan.keyRoot + s) % 12);
  }

  // Allowed pitches under `chord`: chord tones, and on weak beats the scale's
  // other tones too, save those a semitone off a chord tone (they would rub).
  std::vector<int> candidates(const std::string& chord, bool strong) const {
    std::vector<int> tones;
    for (int t : chordTones(chord, 4)) tones.push_back(t % 12);
    const auto rubs = [&tones](int m) {
      return std::any_of(tones.begin(), tones.end(), [m](int t) {
        const int d = ((m - t) % 12 + 12) % 12;
        // A distance of 11 is a semitone below, counted round the octave: class 11 rubs against a
        // chord tone of class 0.
        return d == 1 || d == 11;
      });
    };
    // The range low..high must contain a tone of every chord, because near and nearest both need
    // at least one option.
    std::vector<int> out;
    for (int m = plan_.low; m <= plan_.high; ++m)
      if (inClass(m, tones) || (!strong && inClass(m, scale_) && !rubs(m))) out.push_back(m);
    return out;
  }

  // Near `previous`, leaning in `direction`; leaps get rarer the wider they are.
  int near(const std::vector<int>& options, int previous, int direction) {
    std::vector<double> weights;
    double total = 0;
    for (int m : options) {
      const int d = m - previous;
      // A step of 2 weighs about 0.40, or 0.73 when it goes the wanted way, while a leap of 7 has
      // only 0.04 before that boost. Repeating the note is cut to a fifth.
      double w = std::exp(-std::abs(d) / 2.2);
      if (d == 0) w *= 0.2;
      if (direction != 0 && d * direction > 0) w *= 1.8;
      weights.push_back(w);
      total += w;
    }
    // Picks in proportion to weight: a point on 0..total is drawn, and the option whose share
    // covers it wins.
    double r = (noise_.next() * 0.5 + 0.5) * total;
    for (size_t i = 0; i < options.size(); ++i) {
      r -= weights[i];
      if (r <= 0) return options[i];
    }
    // Reached only if rounding leaves a sliver of r after the last weight.
    return options.back();
  }

  static int nearest(const std::vector<int>& options, int target) {
    // On a tie the first option wins, which is the lower pitch because the lists ascend: 60 and 64
    // around 62 give 60.
    return *std::min_element(options.begin(), options.end(),
                             [target](int a, int b) { return std::abs(a - target) < std::abs(b - target); });
  }

  int direction() { return noise_.next() > 0 ? 1 : -1; }

private:
  // Held by reference, so the plan must outlive the picker.
  const MelodyPlan& plan_;
  Noise noise_;
  std::vector<int> scale_;
};

}  // namespace

std::vector<Note> melody(const MelodyPlan& plan) {
  const std::vector<std::string> chordsPerBar = bars(plan.progression);
  Picker pick(plan);
  std::vector<Note> out;
  int previous = (plan.low + plan.high) / 2;
  std::vector<int> firstShape;  // intervals of the phrase's first unit
  // Whole units only: an odd last bar gets no notes, and an empty progression gives an empty tune.
  const int units = static_cast<int>(chordsPerBar.size()) / kUnitBars;

  for (int u = 0; u < units; ++u) {
    const int inPhrase = u % kPhraseUnits;
    const bool lastOfPhrase = inPhrase == kPhraseUnits - 1;
    const std::vector<Step> rhythm = readRhythm(plan.rhythms[static_cast<size_t>(u) % plan.rhythms.size()]);
    const double unitStart = u * kUnitBars * kBarBeats;
    double at = 0;
    int direction = pick.direction();
    std::vector<int> shape;
    for (size_t i = 0; i < rhythm.size(); ++i) {
      const Step& s = rhythm[i];
      const double beat = unitStart + at;
      // Time moves on before the rest check, so a rest still takes up its beats.
      at += s.length;
      if (s.rest) continue;
      const size_t bar = static_cast<size_t>(beat / kBarBeats);
      // A rhythm longer than its two bars can run past the last chord; the clamp then holds that
      // chord.
      const std::string& chord = chordsPerBar[std::min(bar, chordsPerBar.size() - 1)];
      const double inBar = std::fmod(beat, kBarBeats);
      // Strong means the first or third beat of the bar; these take chord tones only and play
      // louder.
      const bool strong = std::fmod(inBar, 2.0) < 1e-6;
      const bool final = lastOfPhrase && i + 1 == rhythm.size();
      int midi;
      if (final) {
        // The phrase comes home: the chord's root, near where the tune is.
        const int rootClass = chordTones(chord, 4)[0] % 12;
        std::vector<int> roots;
        for (int m = plan.low; m <= plan.high; ++m)
          if (m % 12 == rootClass) roots.push_back(m);
        midi = Picker::nearest(roots.empty() ? pick.candidates(chord, true) : roots, previous);
      } else if (inPhrase == 2 && shape.size() < firstShape.size()) {
        // The answer: the first unit's shape, kept in the chords' tones.
        midi = Picker::nearest(pick.candidates(chord, strong), previous + firstShape[shape.size()]);
      } else {
        // The lean turns round at every fourth step, so the line arches instead of running to the
        // edge of its range.
        if (i % 4 == 3) direction = -direction;
        midi = pick.near(pick.candidates(chord, strong), previous, direction);
      }
      // Intervals are stored, not pitches, so the answer can start from wherever the tune has got
      // to.
      shape.push_back(midi - previous);
      previous = midi;
      // Sounding for 95 percent of the step leaves a small gap before the next note.
      out.push_back({beat, s.length * 0.95, midi, plan.velocity * (strong ? 1.0f : 0.85f)});
    }
    if (inPhrase == 0) firstShape = shape;
  }
  return out;
}

}  // namespace soundgen
