/*
 * Renders each sound effect into a fresh buffer, either by mixing instrument notes at set times or
 * by running oscillators and filtered noise sample by sample under an envelope. Times are in
 * seconds and become sample positions through samplesFor. The noise seeds are fixed or derived
 * from the arguments, so an effect comes out the same on every call. Mixing can lengthen a buffer,
 * so the size an effect starts with is a minimum, and the effects that need an exact length resize
 * at the end.
 */
#include "tools/soundgen/Effects.h"

#include <array>
#include <cmath>

#include "tools/soundgen/Instruments.h"
#include "tools/soundgen/Sequencer.h"

namespace soundgen::effects {
namespace {

double hzOf(const char* note) { return midiToHz(noteNumber(note)); }

// A note of `voice` mixed into `out` at `seconds`.
void add(Buffer& out, Voice voice, const char* note, double at, double length, float gain, uint64_t seed = 1) {
  // The voice gets full velocity and `gain` alone sets the level. The note's ring counts towards
  // the length: a bell held for 0.02 s lasts 1.22 s and stretches `out` if it has to.
  mixInto(out, voice(hzOf(note), length, 1.0f, seed), samplesFor(at), gain);
}

// A sine gliding exponentially from `from` to `to` Hz while it fades.
Buffer sweep(double from, double to, double seconds, double fade) {
  Buffer out(samplesFor(seconds));
  double phase = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    // Equal times give equal pitch ratios: 140 to 55 Hz passes about 88 Hz at the halfway point,
    // not 97.5.
    const double hz = from * std::pow(to / from, t / seconds);
    // The phase is summed step by step because the pitch moves; multiplying the current pitch by t
    // would bend the glide away from its target.
    phase += hz / kRate;
    out[i] = static_cast<float>(std::sin(kTau * phase)) * decay(t, fade);
  }
  return out;
}

// White noise darkened by a fixed low-pass and faded exponentially; `fade` is the time constant,
// so at that time the level is down to about 0.37.
Buffer filteredNoise(double seconds, double cutoff, double fade, uint64_t seed) {
  Buffer out(samplesFor(seconds));
  Noise noise(seed);
  OnePole low(cutoff);
  for (size_t i = 0; i < out.size(); ++i)
    out[i] = low.lowpass(noise.next()) * decay(static_cast<double>(i) / kRate, fade);
  return out;
}

}  // namespace

Buffer click(int variant) {
  struct Tap {
    const char* note;
    const char* second;  // a grace note above, or none
    double length;
  };
  static const std::array<Tap, 5> kTaps = {{{"C6", nullptr, 0.09},
                                            {"G5", nullptr, 0.11},
                                            {"E6", "A6", 0.12},
                                            {"A5", "E6", 0.12},
                                            {"D5", nullptr, 0.14}}};
  // Variants count from 1, and 6 comes round to the first tap again.
  const Tap& tap = kTaps[static_cast<size_t>((variant - 1) % 5)];
  Buffer out(samplesFor(tap.length + 0.15));
  Oscillator body;
  body.setFrequency(hzOf(tap.note));
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    // The fade follows the tap's length: 0.12 gives a time constant of 0.048 s, which leaves under
    // half a percent by the end of the 0.27 s buffer.
    out[i] = (0.7f * body.sine() + 0.3f * body.triangle()) * decay(t, tap.length * 0.4);
  }
  if (tap.second) add(out, voice::bell, tap.second, 0.035, 0.02, 0.5f);
  // A tap is over quickly; the bell's long ring is not wanted here.
  out.resize(samplesFor(tap.length + 0.15));
  return out;
}

Buffer hit() {
  // The noise is only 0.04 s long; the bells mixed in next stretch the buffer to 1.22 s, and the
  // resize then cuts it to 0.6 s.
  Buffer out = filteredNoise(0.04, 3000, 0.008, 11);
  add(out, voice::bell, "E5", 0.0, 0.02, 0.8f);
  add(out, voice::bell, "B5", 0.0, 0.01, 0.35f);
  out.resize(samplesFor(0.6), 0.0f);
  return out;
}

Buffer hitGround() {
  Buffer out = sweep(140, 55, 0.35, 0.08);
  mixInto(out, filteredNoise(0.12, 900, 0.03, 12), 0, 0.5f);
  return out;
}

Buffer shatter() {
  // Shards start 0.045 s apart and get softer in turn: the seventh enters at 0.285 s with a gain
  // of 0.17. Their rings run to about 1.5 s, so the end is trimmed to 1.2 s.
  Buffer out = filteredNoise(0.5, 7000, 0.09, 13);
  static const char* const kShards[] = {"E7", "B6", "G#7", "D#7", "F#6", "C#7", "A7"};
  for (size_t i = 0; i < std::size(kShards); ++i)
    add(out, voice::bell, kShards[i], 0.015 + 0.045 * static_cast<double>(i), 0.01, 0.35f - 0.03f * i);
  out.resize(samplesFor(1.2), 0.0f);
  return out;
}

Buffer coin() {
  Buffer out(samplesFor(0.6));
  const std::array<std::pair<const char*, double>, 2> notes = {{{"B5", 0.0}, {"E6", 0.07}}};
  // The first note fades with a time constant of 0.05 s and the second with 0.14 s, so the ear is
  // left with the higher one. The test on `at` picks out the first note by its start time of
  // exactly 0.
  for (const auto& [note, at] : notes) {
    Buffer tone(samplesFor(0.5));
    Oscillator osc;
    osc.setFrequency(hzOf(note));
    for (size_t i = 0; i < tone.size(); ++i)
      tone[i] = osc.square(0.25) * decay(static_cast<double>(i) / kRate, at == 0.0 ? 0.05 : 0.14);
    mixInto(out, tone, samplesFor(at), 0.4f);
  }
  return out;
}

Buffer gem() {
  Buffer out(samplesFor(1.2));
  static const char* const kRun[] = {"C6", "E6", "G6", "C7", "E7"};
  // The notes overlap, as each bell rings for 1.25 s while the next starts after 0.06 s. The last
  // one ends at 1.49 s and so extends the buffer past its first 1.2 s.
  for (size_t i = 0; i < std::size(kRun); ++i) add(out, voice::bell, kRun[i], 0.06 * static_cast<double>(i), 0.05, 0.5f);
  return out;
}

Buffer shoot() {
  Buffer out = sweep(900, 160, 0.4, 0.12);
  Buffer whoosh(samplesFor(0.4));
  Noise noise(14);
  OnePole band(2500);
  for (size_t i = 0; i < whoosh.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    // The noise darkens as it fades, from 3700 Hz down towards 200 Hz. The cutoff is set before
    // the first sample passes, so the value given to the constructor is never heard.
    band.setCutoff(3500 * std::exp(-t / 0.12) + 200);
    whoosh[i] = band.lowpass(noise.next()) * decay(t, 0.1);
  }
  mixInto(out, whoosh, 0, 0.6f);
  return out;
}

Buffer stretch() {
  Buffer out(samplesFor(0.75));
  Oscillator osc, wobble;
  wobble.setFrequency(18);
  OnePole tone(1200);
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    // The pitch climbs two octaves while the gate is open, from 150 Hz to 600 Hz at 0.6 s, and
    // goes on rising through the release. The wobble moves it 1.5 percent either way, 18 times a
    // second.
    osc.setFrequency(150.0 * std::pow(4.0, t / 0.6) * (1.0 + 0.015 * wobble.sine()));
    out[i] = tone.lowpass(osc.saw()) * adsr(t, 0.6, 0.03, 0.1, 0.8, 0.12);
  }
  return out;
}

Buffer clear() {
  Buffer out(samplesFor(2.2));
  static const char* const kFanfare[] = {"C5", "E5", "G5", "C6"};
  // A separate seed for each note, 20 to 23, gives every pluck its own pick noise. The run's last
  // note starts at 0.33 s, ahead of the chord at 0.5 s.
  for (size_t i = 0; i < std::size(kFanfare); ++i)
    add(out, voice::pluck, kFanfare[i], 0.11 * static_cast<double>(i), 0.1, 0.5f, 20 + i);
  for (const char* n : {"C5", "E5", "G5", "C6", "E6"}) add(out, voice::bell, n, 0.5, 0.6, 0.25f);
  add(out, voice::bass, "C3", 0.5, 0.8, 0.4f);
  return out;
}

Buffer fail() {
  Buffer out(samplesFor(2.0));
  static const char* const kFall[] = {"G4", "F#4", "F4", "E4"};
  for (size_t i = 0; i < std::size(kFall); ++i) {
    // The last note is held longer to close the phrase: it starts at 0.9 s and, with its 0.15 s
    // tail, ends at 1.75 s, inside the buffer.
    const double length = i + 1 == std::size(kFall) ? 0.7 : 0.25;
    add(out, voice::lead, kFall[i], 0.3 * static_cast<double>(i), length, 0.5f);
  }
  return out;
}

Buffer bossHit() {
  Buffer out = sweep(120, 40, 0.6, 0.15);
  mixInto(out, filteredNoise(0.3, 2500, 0.05, 15), 0, 0.7f);
  add(out, voice::bell, "C#5", 0.0, 0.05, 0.35f);
  // Clipping comes after all the layers are in, so they saturate as one sound. A drive of 2 lifts
  // a sample of 0.5 to about 0.79 while 1 stays 1.
  softClip(out, 2.0f);
  out.resize(samplesFor(1.0), 0.0f);
  return out;
}

Buffer explode() {
  Buffer out(samplesFor(2.0));
  Noise noise(16);
  OnePole low(1200), lower(400);
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    low.setCutoff(200 + 2500 * std::exp(-t / 0.25));
    const float n = noise.next();
    // One noise draw feeds both filters, so the bright and the dark layer move together. The last
    // factor ramps up over the first 5 ms to soften the onset.
    out[i] = (0.7f * low.lowpass(n) + 0.6f * lower.lowpass(n)) * decay(t, 0.45) * std::min(1.0f, static_cast<float>(t / 0.005));
  }
  mixInto(out, sweep(90, 30, 1.0, 0.3), 0, 0.8f);
  return out;
}

Buffer elec() {
  Buffer out(samplesFor(0.9));
  Oscillator hum;
  hum.setFrequency(110);
  Noise noise(17);
  OnePole crackleTone(5000);
  float crackle = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    // Sparse bursts of noise over a buzzing hum.
    if (i % 441 == 0) crackle = noise.next() > 0.3f ? 1.0f : 0.15f;
    // The level is drawn anew every 441 samples, or 20 ms, and is loud for about 35 percent of
    // draws. In between it sinks to about 0.8 of its start. The draws share the noise source with
    // the audio, so changing the interval changes all the noise after it.
    crackle *= 0.9995f;
    const float buzz = hum.square(0.1) * 0.5f;
    out[i] = (buzz + crackleTone.lowpass(noise.next()) * crackle) * adsr(t, 0.6, 0.01, 0.2, 0.7, 0.3);
  }
  return out;
}

Buffer rolling() {
  const size_t length = samplesFor(2.0);
  const size_t overlap = samplesFor(0.25);
  // The extra quarter second is what crossfadeLoop blends into the start; without it the blend
  // would read past the end.
  Buffer raw(length + overlap);
  Noise noise(18);
  OnePole rumble(180), body(60);
  Oscillator bump;
  // 6 Hz makes exactly 12 swells in the 2 s loop, so the level meets itself at the seam. A rate
  // without a whole number of cycles would not line up there.
  bump.setFrequency(6.0);
  for (size_t i = 0; i < raw.size(); ++i) {
    const float n = noise.next();
    const float level = 0.75f + 0.25f * bump.sine();
    raw[i] = (rumble.lowpass(n) * 1.5f + body.lowpass(n) * 2.0f) * level;
  }
  return crossfadeLoop(raw, length, overlap);
}

Buffer pay() {
  // Coins dropping into a till: three bright taps, then a chime.
  Buffer out(samplesFor(0.9));
  static const char* const kTaps[] = {"E6", "G6", "B6"};
  for (size_t i = 0; i < std::size(kTaps); ++i) add(out, voice::marimba, kTaps[i], 0.07 * static_cast<double>(i), 0.05, 0.45f);
  add(out, voice::bell, "E7", 0.24, 0.2, 0.3f);
  return out;
}

Buffer noCoin() {
  // Two low, dull blips falling a tone: no, not yet.
  Buffer out(samplesFor(0.5));
  static const std::array<std::pair<const char*, double>, 2> kBlips = {{{"D4", 0.0}, {"C4", 0.16}}};
  for (const auto& [note, at] : kBlips) {
    Buffer tone(samplesFor(0.18));
    Oscillator osc;
    osc.setFrequency(hzOf(note));
    // The oscillator and filter are made anew for each blip, so nothing of the first carries over
    // into the second. The envelope is done at 0.17 s, just inside the 0.18 s tone.
    OnePole dull(900);
    for (size_t i = 0; i < tone.size(); ++i) {
      const double t = static_cast<double>(i) / kRate;
      tone[i] = dull.lowpass(osc.square(0.4)) * adsr(t, 0.12, 0.005, 0.02, 0.8, 0.05);
    }
    mixInto(out, tone, samplesFor(at), 0.6f);
  }
  return out;
}

Buffer buy() {
  // A rising sparkle over a warm chord.
  Buffer out(samplesFor(1.4));
  static const char* const kRun[] = {"G5", "B5", "D6", "G6", "B6", "D7"};
  for (size_t i = 0; i < std::size(kRun); ++i) add(out, voice::bell, kRun[i], 0.05 * static_cast<double>(i), 0.05, 0.35f);
  // The chord starts together with the run and lasts 1.2 s; the last bell outlasts it and ends at
  // 1.5 s.
  for (const char* n : {"G4", "B4", "D5"}) add(out, voice::keys, n, 0.0, 0.5, 0.25f);
  return out;
}

Buffer warp() {
  // A whoosh that climbs away, with a shimmer riding on it.
  constexpr double kLength = 1.3;
  Buffer out = sweep(180, 1800, kLength, 0.9);
  Buffer air(samplesFor(kLength));
  Noise noise(31);
  OnePole band(400);
  for (size_t i = 0; i < air.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    band.setCutoff(300 + 5000 * t / kLength);
    // The gate closes 0.3 s before the end so that the 0.3 s release reaches zero right at
    // kLength. Meanwhile the cutoff opens evenly from 300 to 5300 Hz.
    air[i] = band.lowpass(noise.next()) * adsr(t, kLength - 0.3, 0.4, 0.2, 0.8, 0.3);
  }
  mixInto(out, air, 0, 0.8f);
  add(out, voice::bell, "C7", 0.9, 0.2, 0.2f);
  return out;
}

Buffer score() {
  // A light, short ping that can repeat quickly without tiring.
  Buffer out(samplesFor(0.35));
  add(out, voice::marimba, "A6", 0.0, 0.05, 0.5f);
  add(out, voice::bell, "E7", 0.03, 0.03, 0.15f);
  return out;
}

Buffer invinWarn() {
  // Three quick high pings: the power is about to run out.
  Buffer out(samplesFor(0.9));
  // The pings start at 0, 0.22 and 0.44 s, each over the ring of the one before.
  for (int i = 0; i < 3; ++i) add(out, voice::bell, "A6", 0.22 * i, 0.08, 0.45f);
  return out;
}

Buffer invinEnd() {
  // A falling run, the gem run played backwards and lower.
  Buffer out(samplesFor(1.0));
  static const char* const kRun[] = {"E6", "C6", "G5", "E5", "C5"};
  for (size_t i = 0; i < std::size(kRun); ++i) add(out, voice::bell, kRun[i], 0.07 * static_cast<double>(i), 0.06, 0.45f);
  return out;
}

Buffer holeDrop() {
  // A marble swallowed by the hole: a drop in pitch and a soft knock.
  Buffer out = sweep(1200, 220, 0.45, 0.2);
  // The knock enters at 0.35 s, before the 0.45 s sweep is over, and its own ring carries the
  // sound on to 0.93 s.
  add(out, voice::marimba, "C5", 0.35, 0.08, 0.4f);
  return out;
}

Buffer oink(int variant) {
  // A snort is a buzzy pulse bending up then down, darkened like a snout,
  // with a breath of noise; the variants differ by pitch and by how many snorts.
  struct Grunt {
    double hz;
    int snorts;
  };
  static const std::array<Grunt, 3> kGrunts = {{{190, 1}, {230, 2}, {160, 3}}};
  const Grunt g = kGrunts[static_cast<size_t>(variant - 1) % kGrunts.size()];
  constexpr double kSnort = 0.16;
  constexpr double kGap = 0.05;
  // Room for each snort and the gap after it, plus 0.05 s: two snorts take 0.47 s.
  Buffer out(samplesFor(g.snorts * (kSnort + kGap) + 0.05));
  // One source serves all the snorts, so each gets different breath noise; a new one per snort
  // would repeat the same samples.
  Noise breath(static_cast<uint64_t>(variant) + 17);
  for (int n = 0; n < g.snorts; ++n) {
    Buffer snort(samplesFor(kSnort));
    Oscillator osc;
    OnePole snout(1400);
    for (size_t i = 0; i < snort.size(); ++i) {
      const double t = static_cast<double>(i) / kRate;
      // Half a sine cycle over the snort, 0 to 1 and back: at 190 Hz the pitch goes from 161.5 up
      // to 228 and down again.
      const double bend = std::sin(kTau * 0.5 * t / kSnort);
      osc.setFrequency(g.hz * (0.85 + 0.35 * bend));
      const float body = osc.square(0.3) + breath.next() * 0.15f;
      snort[i] = snout.lowpass(body) * adsr(t, kSnort - 0.04, 0.01, 0.03, 0.8, 0.04);
    }
    mixInto(out, snort, samplesFor(n * (kSnort + kGap)), 0.8f);
  }
  return out;
}

}  // namespace soundgen::effects
