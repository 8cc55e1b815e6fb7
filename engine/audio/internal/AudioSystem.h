#pragma once
// Keeps the enabled sources and listeners, and once a frame (at the frame's
// end, on real time) moves playheads on, sends their settings to the mixer and
// places the listener. The frame hook exists while anything is enabled.
#include <vector>

#include "engine/audio/internal/VoicePool.h"
#include "engine/core/Math.h"

namespace eng {
class AudioSource;
class AudioListener;
}  // namespace eng

namespace eng::audio {

class AudioSystem {
public:
  static AudioSystem& instance();

  void add(AudioSource& s);
  void remove(AudioSource& s);
  void add(AudioListener& l);
  void remove(AudioListener& l);
  VoicePool& voices() { return voices_; }

  void step(double seconds);
  // Mixer levels changed: every source and voice takes its new gain now.
  void applyGains();
  // Stops and detaches every source holding `buffer`, before it is deleted.
  void releaseBuffer(unsigned buffer);
  // Drops every output voice and buffer and closes the device. Sources keep their
  // settings; the next play() opens a device again.
  void shutdown();

private:
  void updateHook();
  void placeListener();

  std::vector<AudioSource*> sources_;
  std::vector<AudioListener*> listeners_;
  VoicePool voices_;
  int hook_ = 0;
};

}  // namespace eng::audio
