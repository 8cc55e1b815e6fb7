#pragma once
// The small signal toolkit the instruments are made of: a seeded noise
// source, band-limited oscillators, envelopes, one-pole filters and buffer
// helpers. Everything is deterministic: the same call gives the same samples.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace soundgen {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;
constexpr double kTau = 2.0 * kPi;

using Buffer = std::vector<float>;

size_t samplesFor(double seconds);
double midiToHz(double midi);

// xorshift64*: white noise in [-1, 1] from a seed.
class Noise {
public:
  explicit Noise(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}
  float next();

private:
  uint64_t state_;
};

// Phase-accumulating oscillators with polyBLEP corners (no harsh aliasing).
class Oscillator {
public:
  void setFrequency(double hz) { step_ = hz / kRate; }
  float sine();
  float saw();
  float square(double width = 0.5);
  float triangle();

private:
  void advance();
  double phase_ = 0;
  double step_ = 0;
};

class OnePole {
public:
  explicit OnePole(double cutoffHz = 1000) { setCutoff(cutoffHz); }
  void setCutoff(double hz);
  float lowpass(float x);
  float highpass(float x) { return x - lowpass(x); }

private:
  double a_ = 0;
  double z_ = 0;
};

// Attack, decay to sustain while the gate is held, then release, in seconds.
float adsr(double t, double gate, double attack, double decay, double sustain, double release);
// 1 falling to 0 exponentially with the given time constant.
float decay(double t, double seconds);

void mixInto(Buffer& dst, const Buffer& src, size_t at, float gain);
// Like mixInto, but what runs past the end comes back in at the start, so a
// loop's last notes ring over its first ones.
void mixWrapped(Buffer& dst, const Buffer& src, size_t at, float gain);
void normalize(Buffer& b, float peak);
void fadeEdges(Buffer& b, double inSeconds, double outSeconds);
// Subtracts the average, which keeps a loop seamless.
void removeDc(Buffer& b);
// Gentle saturation for a mix bus.
void softClip(Buffer& b, float drive);
// A feedback echo over a loop: repeats that run past the end come back in at
// the start, so the loop stays seamless. `wet` is the level of the repeats.
void echoLoop(Buffer& b, double delaySeconds, float feedback, float wet);
// Makes `b` loop seamlessly at `length` samples by crossfading what follows
// into its start; `b` must hold at least length + overlap samples.
Buffer crossfadeLoop(const Buffer& b, size_t length, size_t overlap);

}  // namespace soundgen
