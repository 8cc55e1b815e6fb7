#include "engine/audio/internal/AudioDevice.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/efx.h>

#include <algorithm>
#include <cstdlib>

#include "engine/core/Log.h"

namespace eng::audio {

AudioDevice& AudioDevice::instance() {
  // Never destroyed: clips and sources released during static destruction
  // still find it.
  static auto* device = new AudioDevice;
  return *device;
}

void AudioDevice::useNullBackend() {
  // OpenAL Soft reads its backend list once, at the first device it opens.
  setenv("ALSOFT_DRIVERS", "null", 1);
}

bool AudioDevice::open() {
  if (context_) return true;
  if (failed_) return false;
  auto* device = alcOpenDevice(nullptr);
  if (!device) {
    failed_ = true;
    log::warnOnce("audio-nodevice", "audio: no output device could be opened; the game runs silent");
    return false;
  }
  // No effect sends: nothing uses them, and each of the 256 voices OpenAL
  // Soft sets up would carry their buffers.
  const ALCint attributes[] = {ALC_MAX_AUXILIARY_SENDS, 0, 0};
  auto* context = alcCreateContext(device, attributes);
  if (!context || !alcMakeContextCurrent(context)) {
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
    failed_ = true;
    log::warnOnce("audio-nocontext", "audio: the output device refused a context; the game runs silent");
    return false;
  }
  device_ = device;
  context_ = context;
  ++generation_;
  const ALCchar* name = alcGetString(device, ALC_DEVICE_SPECIFIER);
  log::info("audio: output '{}'", name ? name : "");
  return true;
}

unsigned AudioDevice::createBuffer(int format, const void* data, int bytes, int frequency) {
  if (!open()) return 0;
  ALuint b = 0;
  alGenBuffers(1, &b);
  if (alFailed("alGenBuffers")) return 0;
  alBufferData(b, format, data, bytes, frequency);
  if (alFailed("alBufferData")) {
    alDeleteBuffers(1, &b);
    return 0;
  }
  buffers_.push_back(b);
  return b;
}

void AudioDevice::deleteBuffer(unsigned buffer) {
  auto it = std::find(buffers_.begin(), buffers_.end(), buffer);
  if (it == buffers_.end()) return;
  buffers_.erase(it);
  const ALuint b = buffer;
  alDeleteBuffers(1, &b);
  alFailed("alDeleteBuffers");
}

void AudioDevice::close() {
  if (context_) {
    for (ALuint b : buffers_) alDeleteBuffers(1, &b);
    alFailed("alDeleteBuffers");
    buffers_.clear();
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(static_cast<ALCcontext*>(context_));
    alcCloseDevice(static_cast<ALCdevice*>(device_));
  }
  context_ = nullptr;
  device_ = nullptr;
  failed_ = false;
}

bool alFailed(const char* what) {
  const ALenum e = alGetError();
  if (e == AL_NO_ERROR) return false;
  const ALchar* text = alGetString(e);
  log::errorOnce(std::string("al:") + what, std::string("audio: ") + what + " failed: " + (text ? text : "?"));
  return true;
}

}  // namespace eng::audio
