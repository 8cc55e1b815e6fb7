#include "engine/audio/internal/VoicePool.h"

#include <AL/al.h>

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/audio/internal/AudioDevice.h"
#include "engine/audio/internal/AudioSystem.h"
#include "engine/core/Transform.h"

namespace eng::audio {

bool VoicePool::hasAl(const Voice& v) const {
  return v.alSource != 0 && v.generation == AudioDevice::instance().generation() && AudioDevice::instance().isOpen();
}

void VoicePool::play(AudioSource& owner, AudioClip& clip, float volumeScale) {
  Voice* pick = nullptr;
  for (Voice& v : voices_)
    if (v.remaining <= 0) {
      pick = &v;
      break;
    }
  if (!pick)
    pick = &*std::min_element(voices_.begin(), voices_.end(),
                              [](const Voice& a, const Voice& b) { return a.started < b.started; });
  Voice& v = *pick;
  v.owner = &owner;
  v.clip = &clip;
  v.volumeScale = std::max(volumeScale, 0.0f);
  v.remaining = clip.length();
  v.started = ++sequence_;

  auto& device = AudioDevice::instance();
  if (!device.open()) return;
  if (!hasAl(v)) {
    ALuint s = 0;
    alGenSources(1, &s);
    if (alFailed("alGenSources")) return;
    v.alSource = s;
    v.generation = device.generation();
  }
  alSourceStop(v.alSource);
  alSourcei(v.alSource, AL_BUFFER, static_cast<ALint>(clip.buffer()));
  alSourcei(v.alSource, AL_LOOPING, AL_FALSE);
  sync(v);
  alSourcePlay(v.alSource);
  alFailed("alSourcePlay");
}

void VoicePool::silence(Voice& v) {
  if (hasAl(v)) alSourceStop(v.alSource);
  v.remaining = 0;
  v.owner.reset();
  v.clip.reset();
}

void VoicePool::stopOwnedBy(const AudioSource& owner) {
  for (Voice& v : voices_)
    if (v.remaining > 0 && v.owner.get() == &owner) silence(v);
}

void VoicePool::sync(Voice& v) {
  if (!hasAl(v)) return;
  const AudioSource* owner = v.owner.get();
  if (!owner) return;
  alSourcef(v.alSource, AL_GAIN, owner->effectiveGain() * v.volumeScale);
  alSourcef(v.alSource, AL_PITCH, owner->effectivePitch());
  alSourcei(v.alSource, AL_SOURCE_RELATIVE, owner->spatial ? AL_FALSE : AL_TRUE);
  const Vec3 at = owner->spatial ? toAl(owner->transform().position()) : Vec3(0, 0, 0);
  alSource3f(v.alSource, AL_POSITION, at.x, at.y, at.z);
}

void VoicePool::step(double seconds) {
  for (Voice& v : voices_) {
    if (v.remaining <= 0) continue;
    const AudioSource* owner = v.owner.get();
    if (!owner || !v.clip) {
      silence(v);
      continue;
    }
    v.remaining -= seconds * owner->effectivePitch();
    if (v.remaining <= 0) {
      // Let OpenAL play out the last few samples it has queued.
      v.remaining = 0;
      v.owner.reset();
      v.clip.reset();
      continue;
    }
    sync(v);
  }
}

void VoicePool::applyGains() {
  for (Voice& v : voices_)
    if (v.remaining > 0) sync(v);
}

void VoicePool::releaseBuffer(unsigned buffer) {
  for (Voice& v : voices_) {
    if (!hasAl(v)) continue;
    ALint held = 0;
    alGetSourcei(v.alSource, AL_BUFFER, &held);
    if (static_cast<unsigned>(held) != buffer) continue;
    silence(v);
    alSourcei(v.alSource, AL_BUFFER, 0);
  }
}

void VoicePool::releaseAl() {
  for (Voice& v : voices_) {
    if (hasAl(v)) {
      alSourceStop(v.alSource);
      alDeleteSources(1, &v.alSource);
    }
    v = Voice{};
  }
}

int VoicePool::busyCount() const {
  return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.remaining > 0; }));
}

int VoicePool::sourceCount() const {
  return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [this](const Voice& v) { return hasAl(v); }));
}

}  // namespace eng::audio
