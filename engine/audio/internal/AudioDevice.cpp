#include "engine/audio/internal/AudioDevice.h"

#include <SDL.h>

#include <cstdlib>

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace eng::audio {
namespace {

// About 21 ms a block at 48 kHz: short enough for a click to feel immediate.
constexpr int kBlockFrames = 1024;
constexpr int kPreferredRate = 48000;

}  // namespace

AudioDevice& AudioDevice::instance() {
  // Never destroyed: clips and sources released during static destruction
  // still find it.
  static auto* device = new AudioDevice;
  return *device;
}

void AudioDevice::useSilentOutput() {
  // SDL reads the driver's name when its audio starts, at the first open.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
}

void AudioDevice::pull(void* self, uint8_t* stream, int bytes) {
  const int frames = bytes / static_cast<int>(2 * sizeof(float));
  static_cast<AudioDevice*>(self)->mixer_->mix(reinterpret_cast<float*>(stream), frames);
}

bool AudioDevice::open() {
  if (mixer_) return true;
  if (failed_) return false;
  SDL_AudioSpec want{};
  want.freq = kPreferredRate;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = kBlockFrames;
  want.callback = &AudioDevice::pull;
  want.userdata = this;
  SDL_AudioSpec have{};
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    // SDL converts the format and channels when the device differs; the mixer
    // works at the device's own rate so nothing is resampled twice.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device_ == 0) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  if (device_ == 0) {
    failed_ = true;
    log::warnOnce("audio-nodevice",
                  std::string("audio: no output device could be opened; the game runs silent (") + SDL_GetError() + ")");
    return false;
  }
  mixer_ = std::make_unique<SoftwareMixer>(have.freq);
  ++generation_;
  const char* driver = SDL_GetCurrentAudioDriver();
  log::info("audio: output '{}' at {} Hz", driver ? driver : "", have.freq);
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

unsigned AudioDevice::createBuffer(Pcm pcm, const std::string& clipName) {
  if (!open()) return 0;
  const int channels = pcm.channels, bits = pcm.bits, frequency = pcm.frequency;
  const std::size_t bytes = pcm.bytes.size();
  const unsigned buffer = mixer_->addBuffer(std::move(pcm));
  if (buffer == 0)
    log::errorOnce("audio-buffer:" + clipName,
                   fmt::format("audio: the mixer cannot play the clip '{}' ({} channel(s), {} bits, {} Hz, {} bytes); "
                               "it stays silent",
                               clipName, channels, bits, frequency, bytes));
  return buffer;
}

void AudioDevice::deleteBuffer(unsigned buffer) {
  if (mixer_) mixer_->removeBuffer(buffer);
}

void AudioDevice::close() {
  if (device_ != 0) {
    // Closing waits for the output's thread, so the mixer can go after it.
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    device_ = 0;
  }
  mixer_.reset();
  failed_ = false;
}

}  // namespace eng::audio
