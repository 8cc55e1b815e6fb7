#pragma once
// The shared voices that one-shots play on. A voice is busy for its clip's
// length on the engine's real-time clock; when all are busy the one started
// longest ago is taken over.
#include <array>
#include <cstdint>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"

namespace eng {
class AudioSource;
}

namespace eng::audio {

class VoicePool {
public:
  static constexpr int kVoices = 16;

  void play(AudioSource& owner, AudioClip& clip, float volumeScale);
  void stopOwnedBy(const AudioSource& owner);
  // Voices run on by `seconds`; gains follow their owners and the mixer.
  void step(double seconds);
  void applyGains();
  void releaseBuffer(unsigned buffer);
  // The device is going away: forget every output voice.
  void releaseVoices();

  int busyCount() const;
  // Output voices made so far; never more than kVoices.
  int sourceCount() const;

private:
  struct Voice {
    unsigned output = 0;  // the mixer's voice
    uint32_t generation = 0;
    Ref<AudioSource> owner;
    Ref<AudioClip> clip;
    float volumeScale = 1;
    double remaining = 0;  // seconds of the clip still to play
    uint64_t started = 0;
  };
  bool hasOutput(const Voice& v) const;
  void sync(Voice& v);
  void silence(Voice& v);

  std::array<Voice, kVoices> voices_;
  uint64_t sequence_ = 0;
};

}  // namespace eng::audio
