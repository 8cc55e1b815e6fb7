#pragma once
// The game's own mixer: clip samples held once, voices that play them with a
// gain, a pitch, looping and an optional place in the world, mixed into
// interleaved stereo floats at the output's rate. The output's thread calls
// mix(); the game's thread changes voices. Everything is behind one lock, held
// for a block of a few milliseconds at most.
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"

namespace eng::audio {

// Interleaved 8-bit unsigned or 16-bit signed little-endian frames, as clips
// hold them: in memory of their own, or in a read-only mapping of the clip's
// file, which costs no private memory.
struct Pcm {
  int channels = 1;
  int bits = 16;
  int frequency = 22050;
  std::span<const uint8_t> bytes;
  std::shared_ptr<const void> owner;  // keeps `bytes` alive

  static Pcm owning(int channels, int bits, int frequency, std::vector<uint8_t> bytes);
  size_t frames() const { return bytes.size() / static_cast<size_t>(channels * bits / 8); }
};

struct VoiceSettings {
  float gain = 1;
  float pitch = 1;
  bool loop = false;
  // Heard from `position` relative to the listener (mono clips only; a stereo
  // clip keeps its own channels); otherwise straight, at full gain.
  bool spatial = false;
  Vec3 position{0};
};

class SoftwareMixer {
public:
  explicit SoftwareMixer(int outputRate);

  // 0 when the layout is not one the mixer plays.
  unsigned addBuffer(Pcm pcm);
  // A voice playing it stops first.
  void removeBuffer(unsigned buffer);

  unsigned addVoice();
  void removeVoice(unsigned voice);
  // From the start of `buffer`; 0 leaves the voice silent.
  void start(unsigned voice, unsigned buffer);
  void stop(unsigned voice);
  void configure(unsigned voice, const VoiceSettings& settings);
  // The buffer the voice holds (playing or not); 0 for none.
  unsigned bufferOf(unsigned voice) const;
  bool playing(unsigned voice) const;

  // Where spatial voices are heard from; `right` is the listener's right.
  void placeListener(Vec3 position, Vec3 right);

  // Fills `frames` stereo frames (2 × frames floats), each within [-1, 1].
  void mix(float* out, int frames);

  int outputRate() const { return rate_; }

private:
  struct Voice {
    std::shared_ptr<const Pcm> pcm;
    unsigned buffer = 0;
    VoiceSettings settings;
    bool playing = false;
    double position = 0;  // in the clip's frames
    // The gains the last block ended on: changes ramp over a block, not click.
    float left = 0, right = 0;
    bool fresh = true;
  };

  static Voice silent(const Voice& v);
  // Left and right gains the voice's settings ask for now.
  glm::vec2 targetGains(const Voice& v) const;
  void mixVoice(Voice& v, float* out, int frames);

  const int rate_;
  mutable std::mutex lock_;
  unsigned nextBuffer_ = 1, nextVoice_ = 1;
  std::unordered_map<unsigned, std::shared_ptr<const Pcm>> buffers_;
  std::unordered_map<unsigned, Voice> voices_;
  Vec3 listener_{0};
  Vec3 listenerRight_{1, 0, 0};
};

}  // namespace eng::audio
