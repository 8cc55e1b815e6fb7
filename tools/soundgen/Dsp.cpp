/*
 * Turns phase counters, a seeded bit mixer and one-pole filter state into samples, then works on
 * whole buffers of them. Each oscillator, noise or filter call returns one sample and moves its
 * object's state on, so the number and order of calls shape the result. The envelope functions
 * hold no state and depend only on the time passed in. The buffer functions edit in place, except
 * crossfadeLoop, which returns a new buffer, and only mixInto can change a buffer's length.
 */
#include "tools/soundgen/Dsp.h"

#include <algorithm>
#include <cmath>

namespace soundgen {
namespace {
// Correction for a jump of height 2 at phase 0, spread over one step on either side: it falls from
// 0 to -1 just after the wrap and climbs from 0 to 1 just before it. A saw at phase 0 thus gives
// -1 - (-1) = 0, the middle of its jump. The phase must lie in 0..1.
double polyBlep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}
}  // namespace

size_t samplesFor(double seconds) { return static_cast<size_t>(std::llround(seconds * kRate)); }

double midiToHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

float Noise::next() {
  state_ ^= state_ >> 12;
  state_ ^= state_ << 25;
  state_ ^= state_ >> 27;
  const uint64_t r = state_ * 0x2545F4914F6CDD1Dull;
  // The top 53 bits over 2^52 span 0 to just under 2, so taking 1 off centres the noise on zero.
  return static_cast<float>(static_cast<double>(r >> 11) / static_cast<double>(1ull << 52) - 1.0);
}

void Oscillator::advance() {
  phase_ += step_;
  phase_ -= std::floor(phase_);
}

float Oscillator::sine() {
  const double v = std::sin(kTau * phase_);
  advance();
  return static_cast<float>(v);
}

float Oscillator::saw() {
  const double v = 2.0 * phase_ - 1.0 - polyBlep(phase_, step_);
  advance();
  return static_cast<float>(v);
}

float Oscillator::square(double width) {
  double v = phase_ < width ? 1.0 : -1.0;
  v += polyBlep(phase_, step_);
  // The falling edge needs its own correction, so the phase is shifted to wrap there: with width
  // 0.25, phase 0.25 becomes 1.0 and then 0.
  double shifted = phase_ + (1.0 - width);
  shifted -= std::floor(shifted);
  v -= polyBlep(shifted, step_);
  // A pulse that is not half high has a DC level; take it off.
  v -= 2.0 * width - 1.0;
  advance();
  return static_cast<float>(v);
}

float Oscillator::triangle() {
  const double v = 1.0 - 4.0 * std::fabs(phase_ - 0.5);
  advance();
  return static_cast<float>(v);
}

// The cutoff is capped at 9922.5 Hz, just under half the rate. 1000 Hz gives a_ of about 0.25. z_
// is kept, so the cutoff may move on every sample without a break in the output.
void OnePole::setCutoff(double hz) { a_ = 1.0 - std::exp(-kTau * std::min(hz, kRate * 0.45) / kRate); }

float OnePole::lowpass(float x) {
  z_ += a_ * (x - z_);
  return static_cast<float>(z_);
}

float adsr(double t, double gate, double attack, double decaySeconds, double sustain, double release) {
  auto held = [&](double u) {
    if (u < attack) return u / attack;
    const double d = u - attack;
    if (d < decaySeconds) return 1.0 - (1.0 - sustain) * d / decaySeconds;
    return sustain;
  };
  if (t < 0) return 0.0f;
  if (t < gate) return static_cast<float>(held(t));
  const double r = (t - gate) / release;
  // Release starts from the level the gate reached, not from sustain: a gate of 0.05 with an
  // attack of 0.1 fades from 0.5, without a jump.
  return r >= 1.0 ? 0.0f : static_cast<float>(held(gate) * (1.0 - r));
}

float decay(double t, double seconds) { return t < 0 ? 0.0f : static_cast<float>(std::exp(-t / seconds)); }

void mixInto(Buffer& dst, const Buffer& src, size_t at, float gain) {
  if (dst.size() < at + src.size()) dst.resize(at + src.size(), 0.0f);
  for (size_t i = 0; i < src.size(); ++i) dst[at + i] += src[i] * gain;
}

void mixWrapped(Buffer& dst, const Buffer& src, size_t at, float gain) {
  if (dst.empty()) return;
  for (size_t i = 0; i < src.size(); ++i) dst[(at + i) % dst.size()] += src[i] * gain;
}

void normalize(Buffer& b, float peak) {
  float top = 0;
  for (float v : b) top = std::max(top, std::fabs(v));
  if (top <= 0) return;
  const float k = peak / top;
  for (float& v : b) v *= k;
}

void fadeEdges(Buffer& b, double inSeconds, double outSeconds) {
  const size_t in = std::min(samplesFor(inSeconds), b.size());
  const size_t out = std::min(samplesFor(outSeconds), b.size());
  for (size_t i = 0; i < in; ++i) b[i] *= static_cast<float>(i) / static_cast<float>(in);
  for (size_t i = 0; i < out; ++i) b[b.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(out);
}

void removeDc(Buffer& b) {
  if (b.empty()) return;
  double sum = 0;
  for (float v : b) sum += v;
  const auto mean = static_cast<float>(sum / static_cast<double>(b.size()));
  for (float& v : b) v -= mean;
}

void softClip(Buffer& b, float drive) {
  // Dividing by tanh(drive) keeps an input of 1 at 1, whatever the drive.
  const float norm = std::tanh(drive);
  for (float& v : b) v = std::tanh(v * drive) / norm;
}

void echoLoop(Buffer& b, double delaySeconds, float feedback, float wet) {
  const size_t n = b.size();
  const size_t delay = samplesFor(delaySeconds);
  if (n == 0 || delay == 0 || delay >= n) return;
  // Two turns round the loop let the repeats settle into their steady state.
  Buffer line(n, 0.0f);
  for (size_t turn = 0; turn < 2 * n; ++turn) {
    const size_t i = turn % n;
    // Adding n keeps the unsigned subtraction from going below zero: with n 10 and delay 3, sample
    // 1 reads from 8.
    const size_t from = (i + n - delay) % n;
    line[i] = b[from] + feedback * line[from];
  }
  for (size_t i = 0; i < n; ++i) b[i] += wet * line[i];
}

Buffer crossfadeLoop(const Buffer& b, size_t length, size_t overlap) {
  Buffer out(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(length));
  for (size_t i = 0; i < overlap; ++i) {
    // Equal power, so the noise keeps its loudness through the seam.
    const double w = static_cast<double>(i) / static_cast<double>(overlap);
    // The first sample out is b[length], the natural successor of the last one, so the wrap is
    // continuous. The overlap may not exceed length.
    out[i] = static_cast<float>(b[i] * std::sin(w * kPi / 2) + b[length + i] * std::cos(w * kPi / 2));
  }
  return out;
}

}  // namespace soundgen
