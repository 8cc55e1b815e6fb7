#pragma once
// The OpenAL output: one device and context for the process, opened on first
// need. When no device opens the game runs silent; that is logged once and
// every caller checks isOpen(). Buffers are made here so closing the device
// can free the ones still alive.
#include <cstdint>
#include <vector>

namespace eng::audio {

class AudioDevice {
public:
  static AudioDevice& instance();

  // Opens the output unless that already failed since the last close().
  bool open();
  // Later opens use OpenAL Soft's null backend whatever the environment says.
  void useNullBackend();
  bool isOpen() const { return context_ != nullptr; }
  // Changes each time a device is opened: AL names from before are stale.
  uint32_t generation() const { return generation_; }

  // 0 when silent or when OpenAL refuses the data.
  unsigned createBuffer(int format, const void* data, int bytes, int frequency);
  void deleteBuffer(unsigned buffer);

  // Frees the remaining buffers and closes the output. Sources must already
  // be deleted.
  void close();

private:
  AudioDevice() = default;

  void* device_ = nullptr;   // ALCdevice
  void* context_ = nullptr;  // ALCcontext
  bool failed_ = false;
  uint32_t generation_ = 0;
  std::vector<unsigned> buffers_;
};

// Logs the first OpenAL error of each kind of call; true when there was one.
bool alFailed(const char* what);

}  // namespace eng::audio
