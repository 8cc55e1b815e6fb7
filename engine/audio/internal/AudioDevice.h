#pragma once
// The sound output: one SDL audio device for the process, opened on first need,
// whose thread pulls blocks from our own mixer. When no device opens the game
// runs silent; that is logged once and every caller checks isOpen(). Buffers
// and voices are the mixer's; a device opened again starts a new generation,
// so names from before are known to be stale.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/internal/SoftwareMixer.h"

namespace eng::audio {

class AudioDevice {
public:
  static AudioDevice& instance();

  // Opens the output unless that already failed since the last close().
  bool open();
  // Later opens use SDL's dummy output (mixed in real time, heard nowhere),
  // whatever the environment says.
  void useSilentOutput();
  bool isOpen() const { return mixer_ != nullptr; }
  // Changes each time a device is opened: names from before are stale.
  uint32_t generation() const { return generation_; }
  // The open output's mixer; only while isOpen().
  SoftwareMixer& mixer() { return *mixer_; }

  // 0 when silent or when the layout is not one the mixer plays (logged once,
  // naming `clipName`).
  unsigned createBuffer(Pcm pcm, const std::string& clipName);
  void deleteBuffer(unsigned buffer);

  // Stops the output and drops every buffer and voice.
  void close();

private:
  AudioDevice() = default;
  static void pull(void* self, uint8_t* stream, int bytes);

  uint32_t device_ = 0;  // SDL_AudioDeviceID
  std::unique_ptr<SoftwareMixer> mixer_;
  bool failed_ = false;
  uint32_t generation_ = 0;
};

}  // namespace eng::audio
