/*
 * Renders single notes and drum hits by running oscillators, noise and filters one sample at a
 * time under envelopes. The voices share one signature, so a caller can pass any of them to the
 * same code. Pitched voices make room for a tail after the held length, while the drums ignore
 * pitch and length and have fixed sizes. Only pluck, snare and hat draw on the seed. Each call
 * builds its own oscillators and filters, so notes do not affect one another.
 */
#include "tools/soundgen/Instruments.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace soundgen::voice {

Buffer pluck(double hz, double seconds, float velocity, uint64_t seed) {
  // Harmonics that die away faster the higher they are, over a short pick
  // noise: always in tune, unlike a delay line rounded to whole samples.
  constexpr int kHarmonics = 6;
  // The tail equals the 0.6 s release below, so the note reaches silence where the buffer ends.
  const double ring = seconds + 0.6;
  Buffer out(samplesFor(ring));
  Noise noise(seed);
  OnePole pick(hz * 4);
  std::array<Oscillator, kHarmonics> partials;
  for (int k = 0; k < kHarmonics; ++k) partials[static_cast<size_t>(k)].setFrequency(hz * (k + 1));
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    float v = 0;
    for (int k = 0; k < kHarmonics; ++k) {
      // Harmonics above 9922.5 Hz are left out, as they would fold back as false tones near half
      // the rate. At 2093 Hz only the first four sound.
      if (hz * (k + 1) > kRate * 0.45) break;
      v += partials[static_cast<size_t>(k)].sine() * decay(t, 0.9 / (k + 1)) / static_cast<float>(k + 1);
    }
    v += pick.lowpass(noise.next()) * decay(t, 0.004);
    out[i] = 0.6f * v * velocity * adsr(t, seconds, 0.002, 0.05, 1.0, 0.6);
  }
  return out;
}

Buffer bell(double hz, double seconds, float velocity, uint64_t) {
  const double ring = seconds + 1.2;
  Buffer out(samplesFor(ring));
  Oscillator carrier, modulator;
  modulator.setFrequency(hz * 3.5);
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    // The index falls from 2.8 to 0.3, so the carrier swings about 22 percent at the strike and
    // settles near 2.4: bright first, then purer.
    const double index = 2.5 * decay(t, 0.25) + 0.3;
    carrier.setFrequency(hz * (1.0 + index * modulator.sine() * 0.08));
    // The gate is the whole ring, so the release never starts. adsr only adds a 3 ms attack, and
    // the exponential fade shapes the rest; longer notes fade more slowly.
    out[i] = carrier.sine() * velocity * decay(t, 0.35 + 0.25 * seconds) * adsr(t, ring, 0.003, 0.0, 1.0, 0.01);
  }
  return out;
}

Buffer pad(double hz, double seconds, float velocity, uint64_t) {
  const double ring = seconds + 0.8;
  Buffer out(samplesFor(ring));
  Oscillator a, b, c;
  a.setFrequency(hz);
  // The outer saws are 0.4 percent off, which at 440 Hz is 1.76 Hz, giving a slow beating against
  // the middle one.
  b.setFrequency(hz * 1.004);
  c.setFrequency(hz * 0.996);
  OnePole tone(hz * 2.5);
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const float mix = (a.saw() + b.saw() + c.saw()) / 3.0f;
    // The attack takes 0.35 s, so a shorter note never gets to full level and releases from
    // wherever it stands.
    out[i] = tone.lowpass(mix) * velocity * adsr(t, seconds, 0.35, 0.4, 0.8, 0.8);
  }
  return out;
}

Buffer bass(double hz, double seconds, float velocity, uint64_t) {
  const double ring = seconds + 0.08;
  Buffer out(samplesFor(ring));
  Oscillator fundamental, octave;
  fundamental.setFrequency(hz);
  octave.setFrequency(hz * 2);
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const float v = fundamental.sine() + 0.25f * octave.triangle();
    out[i] = v * velocity * adsr(t, seconds, 0.005, 0.15, 0.7, 0.08);
  }
  return out;
}

Buffer lead(double hz, double seconds, float velocity, uint64_t) {
  const double ring = seconds + 0.15;
  Buffer out(samplesFor(ring));
  Oscillator osc, vibrato;
  vibrato.setFrequency(5.5);
  OnePole tone(hz * 4);
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    // The vibrato comes in only on held notes.
    const double depth = 0.006 * std::min(1.0, std::max(0.0, (t - 0.15) / 0.3));
    // Full depth is 0.6 percent, about 2.6 Hz at 440 Hz. It is zero until 0.15 s and complete at
    // 0.45 s.
    osc.setFrequency(hz * (1.0 + depth * vibrato.sine()));
    out[i] = tone.lowpass(osc.square(0.3)) * velocity * adsr(t, seconds, 0.01, 0.1, 0.75, 0.15);
  }
  return out;
}

Buffer keys(double hz, double seconds, float velocity, uint64_t) {
  const double ring = seconds + 0.7;
  Buffer out(samplesFor(ring));
  Oscillator carrier, modulator, tremolo;
  modulator.setFrequency(hz * 2);
  tremolo.setFrequency(4.2);
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double index = 0.9 * decay(t, 0.18) + 0.08;
    carrier.setFrequency(hz * (1.0 + index * modulator.sine() * 0.05));
    const float shimmer = 1.0f + 0.06f * tremolo.sine();
    // Two envelopes multiply: the exponential fades the note even while it is held, and the gate
    // ends it. The release takes 0.5 s of the 0.7 s tail.
    out[i] = carrier.sine() * shimmer * velocity * decay(t, 1.1) * adsr(t, seconds, 0.004, 0.2, 0.75, 0.5);
  }
  return out;
}

Buffer marimba(double hz, double seconds, float velocity, uint64_t) {
  // A bar cannot be sustained, so the held length counts up to 0.4 s only: a 2 s note still lasts
  // 0.9 s.
  const double ring = std::min(seconds, 0.4) + 0.5;
  Buffer out(samplesFor(ring));
  Oscillator fundamental, overtone;
  fundamental.setFrequency(hz);
  overtone.setFrequency(hz * 4);
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const float v = fundamental.sine() * decay(t, 0.28) + 0.35f * overtone.sine() * decay(t, 0.03);
    out[i] = v * velocity * adsr(t, ring, 0.001, 0.0, 1.0, 0.05);
  }
  return out;
}

Buffer kick(double, double, float velocity, uint64_t) {
  Buffer out(samplesFor(0.35));
  double phase = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    // The pitch drops from 155 Hz towards 45 Hz and is near 85 Hz after 0.04 s. That fast fall
    // makes the thump, and summing the phase keeps it smooth.
    const double hz = 45.0 + 110.0 * std::exp(-t / 0.04);
    phase += hz / kRate;
    out[i] = static_cast<float>(std::sin(kTau * phase)) * velocity * decay(t, 0.12);
  }
  return out;
}

Buffer snare(double, double, float velocity, uint64_t seed) {
  Buffer out(samplesFor(0.25));
  Noise noise(seed);
  OnePole body(4500);
  Oscillator tone;
  tone.setFrequency(185);
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    // The noise fades more slowly than the 185 Hz tone, 0.06 against 0.04 s, so the hit ends in a
    // rattle.
    const float n = body.lowpass(noise.next()) * decay(t, 0.06);
    out[i] = (0.8f * n + 0.4f * tone.sine() * decay(t, 0.04)) * velocity;
  }
  return out;
}

Buffer hat(double, double, float velocity, uint64_t seed) {
  Buffer out(samplesFor(0.08));
  Noise noise(seed);
  OnePole bright(6000);
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    // The high-pass is the noise minus its low-passed part, which leaves the hiss. After 0.08 s
    // the fade is down to about one percent, so the buffer can stop there.
    out[i] = bright.highpass(noise.next()) * velocity * decay(t, 0.018);
  }
  return out;
}

}  // namespace soundgen::voice
